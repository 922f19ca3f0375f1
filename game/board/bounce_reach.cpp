#include "game/board/bounce_reach.h"

#include <algorithm>
#include <cmath>

#include "game/board/element.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

constexpr float kUpwardShare = 50.f;  // the bounce's vertical component before normalising
constexpr int kSidewaysSamples = 32;  // sideways shares tried between none and the largest

// Height above the start and sideways distance at time t of a flight that starts at (0, 0) with
// speeds (up, side), pulled down by g and slowed by linear damping k (speed lost in proportion to
// speed, as the physics damps a body).
struct Flight {
  float up, side, g, k;
  float Height(float t) const {
    if (k <= 0.f) return up * t - 0.5f * g * t * t;
    const float decay = -std::expm1(-k * t) / k;  // (1 - e^-kt) / k
    return (up + g / k) * decay - g / k * t;
  }
  float Side(float t) const { return k <= 0.f ? side * t : side * -std::expm1(-k * t) / k; }
  float Speed(float t) const {
    const float fall = k <= 0.f ? up - g * t : (up + g / k) * std::exp(-k * t) - g / k;
    const float sideways = k <= 0.f ? side : side * std::exp(-k * t);
    return std::sqrt(fall * fall + sideways * sideways);
  }
};

// The time the flight is `drop` below its start on the way down.
float LandingTime(const Flight& f, float drop) {
  float low = 0.f, high = 1.f;
  for (int i = 0; i < 64 && f.Height(high) > -drop; ++i) high *= 2.f;
  for (int i = 0; i < 60; ++i) {
    const float mid = 0.5f * (low + high);
    if (f.Height(mid) > -drop) low = mid;  // not yet down
    else high = mid;
  }
  return high;
}

}  // namespace

BounceLanding Land(const BounceFlight& flight) {
  if (!(flight.gravity > 0.f) || !(flight.mass > 0.f) || flight.drag >= 1.f) return {};
  const float speed = std::abs(flight.jumpForce) / flight.mass;
  const float k = flight.drag > 0.f ? -std::log1p(-flight.drag) : 0.f;
  const float widest = std::abs(flight.horizontalRandomness) * std::sqrt(2.f);
  // A wider sideways share also means a lower, shorter flight: take the farthest of the shares.
  BounceLanding landing;
  for (int i = 0; i <= kSidewaysSamples; ++i) {
    const float sideways = widest * static_cast<float>(i) / kSidewaysSamples;
    const float length = std::sqrt(sideways * sideways + kUpwardShare * kUpwardShare);
    const Flight f{speed * kUpwardShare / length, speed * sideways / length, flight.gravity, k};
    const float t = LandingTime(f, std::max(0.f, flight.dropHeight));
    landing.drift = std::max(landing.drift, f.Side(t));
    landing.speed = std::max(landing.speed, f.Speed(t));
  }
  return landing;
}

float BounceReach(const BounceFlight& flight) { return Land(flight).drift; }

BounceFlight FlightOf(const GameObject& piece, float spawnHeight, bool bounced) {
  const Element* element = piece.GetComponent<Element>();
  const Rigidbody* body = piece.GetComponent<Rigidbody>();
  BounceFlight flight;
  if (!element || !body) {
    flight.gravity = 0.f;  // nothing moves it
    return flight;
  }
  flight.jumpForce = bounced ? element->jumpForce : 0.f;
  flight.horizontalRandomness = element->horizontalRandomness;
  flight.mass = body->mass;
  flight.drag = std::clamp(body->drag, 0.f, 1.f);
  // From the spawn point down to the ground: a little more than to its resting height, so never short.
  flight.dropHeight = spawnHeight;
  flight.gravity = body->useGravity ? -Physics::gravity().y : 0.f;
  return flight;
}

float BounceReach(const GameObject& piece, float spawnHeight) { return BounceReach(FlightOf(piece, spawnHeight)); }

float ThrowReach(const BounceFlight& flight) {
  const float speed = Land(flight).speed;
  return speed > 0.f ? kSlideOff + kThrowPerSpeedSquared * speed * speed : 0.f;
}

float FootprintRadius(const GameObject& piece) {
  const Collider* collider = piece.GetComponent<Collider>();
  if (!collider) return 0.f;
  const glm::vec3 scale = glm::abs(piece.transform().LocalScale());
  const ShapeDesc shape = collider->Shape();
  glm::vec3 half{0.f};  // the shape's bounding box, in the object's units
  switch (shape.kind) {
    case ShapeKind::Box: half = glm::abs(shape.size) * 0.5f; break;
    case ShapeKind::Sphere: half = glm::vec3(shape.radius); break;
    case ShapeKind::Capsule:
      half = glm::vec3(shape.radius);
      half[shape.direction] = std::max(shape.radius, shape.height * 0.5f);
      break;
  }
  const glm::vec3 reach = (glm::abs(collider->center) + half) * scale;
  return glm::length(glm::vec2(reach.x, reach.z));
}

}  // namespace cb
