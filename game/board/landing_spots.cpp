#include "game/board/landing_spots.h"

#include <cmath>
#include <numbers>

#include "game/board/board_layers.h"
#include "game/board/element.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

constexpr int kVillagerIndex = 0;
constexpr const char* kSellTag = "Sell";
constexpr float kReach = 1.0f;  // how close to a villager or the volcano a piece may land
constexpr float kSpacing = 0.8f;        // between spots of one completion
constexpr float kProbeHeight = 50.f;

bool OverGround(glm::vec3 ground) {
  RaycastHit hit;
  return Physics::Raycast({{ground.x, kProbeHeight, ground.z}, {0.f, -1.f, 0.f}}, hit, INFINITY, kGroundMask,
                          TriggerInteraction::Ignore);
}

}  // namespace

bool IsClearLandingSpot(glm::vec3 ground) {
  for (Collider* collider : Physics::OverlapSphere({ground.x, 0.5f, ground.z}, kReach)) {
    const GameObject* object = collider->gameObject();
    if (!object) continue;
    if (object->CompareTag(kSellTag)) return false;
    const Element* element = object->GetComponent<Element>();
    if (element && element->elementIndex == kVillagerIndex) return false;
  }
  return true;
}

LandingRing::LandingRing(glm::vec3 center, float radius)
    : center_(center.x, 0.f, center.z), radius_(radius),
      angle_(Random::Range(0.f, 2.f * std::numbers::pi_v<float>)) {}

glm::vec3 LandingRing::Next() {
  constexpr float kStep = 2.f * std::numbers::pi_v<float> / kTries;
  auto spotAt = [this](float angle) {
    return center_ + glm::vec3(std::cos(angle) * radius_, 0.f, std::sin(angle) * radius_);
  };
  auto apart = [this](glm::vec3 spot) {
    for (const glm::vec3& t : taken_)
      if (glm::distance(t, spot) < kSpacing) return false;
    return true;
  };
  // A pile by the board's edge keeps its results on the board; a board without ground (a test's)
  // takes every spot as over it.
  const bool groundUnderPile = OverGround(center_);
  glm::vec3 chosen = spotAt(angle_);
  for (int i = 0; i < kTries; ++i) {
    const float angle = angle_ + kStep * static_cast<float>(i);
    const glm::vec3 spot = spotAt(angle);
    if (apart(spot) && IsClearLandingSpot(spot) && (!groundUnderPile || OverGround(spot))) {
      chosen = spot;
      angle_ = angle + kStep;
      break;
    }
  }
  taken_.push_back(chosen);
  return chosen;
}

}  // namespace cb
