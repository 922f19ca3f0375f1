#include "game/board/landing_spots.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/board/board_layers.h"
#include "game/board/bounce_reach.h"
#include "game/board/element.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

constexpr int kVillagerIndex = 0;
constexpr const char* kSellTag = "Sell";
constexpr float kSpacing = 0.8f;        // between spots of one completion
constexpr float kProbeHeight = 50.f;
constexpr float kQueryHeight = 0.5f;    // the height a spot's neighbours are looked for at
constexpr float kWiderRing = 1.5f;      // how much farther out each wider ring lies
constexpr int kWiderRings = 3;

bool OverGround(glm::vec3 ground) {
  RaycastHit hit;
  return Physics::Raycast({{ground.x, kProbeHeight, ground.z}, {0.f, -1.f, 0.f}}, hit, INFINITY, kGroundMask,
                          TriggerInteraction::Ignore);
}

std::vector<Collider*> Around(glm::vec3 ground, float radius) {
  return Physics::OverlapSphere({ground.x, kQueryHeight, ground.z}, radius);
}

bool ClearOfSale(glm::vec3 ground, float clearance) {
  for (Collider* collider : Around(ground, clearance))
    if (const GameObject* object = collider->gameObject(); object && object->CompareTag(kSellTag)) return false;
  return true;
}

bool ClearOfVillagers(glm::vec3 ground) {
  for (Collider* collider : Around(ground, kVillagerReach)) {
    const GameObject* object = collider->gameObject();
    const Element* element = object ? object->GetComponent<Element>() : nullptr;
    if (element && element->elementIndex == kVillagerIndex) return false;
  }
  return true;
}

bool FreeGround(glm::vec3 ground, float radius) {
  for (Collider* collider : Around(ground, radius)) {
    const GameObject* object = collider->gameObject();
    if (!collider->isTrigger && object && object->GetComponent<Element>()) return false;
  }
  return true;
}

bool NearSale(glm::vec3 ground, const LandingNeeds& needs) {
  return !ClearOfSale(ground, needs.clearance + needs.throwReach);
}

// Neither the bounce nor a throw off another piece can carry a piece from here into a sell volume.
bool SafeFromSale(glm::vec3 ground, const LandingNeeds& needs) {
  const float clearance = std::max(kVillagerReach, needs.clearance);
  return ClearOfSale(ground, clearance) && (!NearSale(ground, needs) || FreeGround(ground, clearance));
}

}  // namespace

LandingNeeds LandingNeedsOf(const GameObject& piece, float spawnHeight, bool bounced) {
  const BounceFlight flight = FlightOf(piece, spawnHeight, bounced);
  const float drift = bounced ? BounceReach(flight) : 0.f;
  return {std::max(kVillagerReach, FootprintRadius(piece) + drift + kSettlingAllowance), ThrowReach(flight)};
}

bool IsClearLandingSpot(glm::vec3 ground, const LandingNeeds& needs) {
  return ClearOfVillagers(ground) && SafeFromSale(ground, needs);
}

LandingRing::LandingRing(glm::vec3 center, float radius)
    : center_(center.x, 0.f, center.z), radius_(radius),
      angle_(Random::Range(0.f, 2.f * std::numbers::pi_v<float>)) {}

glm::vec3 LandingRing::Next(const LandingNeeds& needs) {
  constexpr float kStep = 2.f * std::numbers::pi_v<float> / kTries;
  auto spotAt = [this](float radius, float angle) {
    return center_ + glm::vec3(std::cos(angle) * radius, 0.f, std::sin(angle) * radius);
  };
  auto apart = [this, &needs](glm::vec3 spot) {
    // Two pieces falling side by side by the volcano must not meet on the way down.
    const float spacing = NearSale(spot, needs) ? std::max(kSpacing, 2.f * needs.clearance) : kSpacing;
    for (const glm::vec3& t : taken_)
      if (glm::distance(t, spot) < spacing) return false;
    return true;
  };
  // A pile by the board's edge keeps its results on the board; a board without ground (a test's)
  // takes every spot as over it.
  const bool groundUnderPile = OverGround(center_);
  auto onBoard = [groundUnderPile](glm::vec3 spot) { return !groundUnderPile || OverGround(spot); };
  auto choose = [this](glm::vec3 spot) {
    taken_.push_back(spot);
    return spot;
  };
  for (int i = 0; i < kTries; ++i) {
    const float angle = angle_ + kStep * static_cast<float>(i);
    const glm::vec3 spot = spotAt(radius_, angle);
    if (apart(spot) && IsClearLandingSpot(spot, needs) && onBoard(spot)) {
      angle_ = angle + kStep;
      return choose(spot);
    }
  }
  // Crowded: on a worker or next to another result is better than sold. A pile right by the
  // volcano may need a wider ring for that.
  for (int ring = 0; ring <= kWiderRings; ++ring)
    for (int i = 0; i < kTries; ++i) {
      const glm::vec3 spot = spotAt(radius_ + kWiderRing * static_cast<float>(ring), angle_ + kStep * static_cast<float>(i));
      if (SafeFromSale(spot, needs) && onBoard(spot)) return choose(spot);
    }
  return choose(spotAt(radius_, angle_));
}

}  // namespace cb
