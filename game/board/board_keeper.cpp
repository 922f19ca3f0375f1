#include "game/board/board_keeper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace cb {
namespace {

constexpr float kProbeHeight = 200.f;  // above any pile
constexpr float kGap = 0.05f;          // a returned piece comes down from just above what it lands on

bool IsPartOf(const GameObject* object, const GameObject& piece) {
  for (; object; object = object->Parent())
    if (object == &piece) return true;
  return false;
}

// The top of what lies under this point, the piece itself not counted; the floor's top when nothing does.
float TopAt(float x, float z, const GameObject& piece) {
  for (const RaycastHit& hit : Physics::RaycastAll({{x, kProbeHeight, z}, {0.f, -1.f, 0.f}}, INFINITY,
                                                   kDefaultRaycastLayers, TriggerInteraction::Ignore))
    if (!IsPartOf(hit.gameObject(), piece)) return hit.point.y;
  return 0.f;
}

}  // namespace

void BoardKeeper::OnEnable() {
  PhysicsWorld* world = App::Current().Service<PhysicsWorld>();
  if (!world) return;
  const float reach = halfSize + outBy;
  world->SetPlayArea({-reach, -outBy, -reach}, {reach, INFINITY, reach},
                     [keeper = Ref<BoardKeeper>(this)](const PhysicsWorld::Stray& stray) {
                       if (const BoardKeeper* k = keeper.Get()) k->PutBack(stray);
                     });
}

void BoardKeeper::OnDisable() {
  if (PhysicsWorld* world = App::Current().Service<PhysicsWorld>()) world->ClearPlayArea();
}

glm::vec3 BoardKeeper::ReturnSpot(const GameObject& piece, glm::vec3 low, glm::vec3 high) const {
  const glm::vec3 at = piece.transform().Position();
  const glm::vec3 half = (high - low) * 0.5f;
  // Its whole footprint inside the edge (a piece wider than the board's inner square sits in the middle).
  const float limitX = std::max(halfSize - inset - half.x, 0.f);
  const float limitZ = std::max(halfSize - inset - half.z, 0.f);
  const float x = std::clamp(at.x, -limitX, limitX);
  const float z = std::clamp(at.z, -limitZ, limitZ);
  // On the highest thing under its footprint, so that it does not come down inside a neighbour.
  float top = TopAt(x, z, piece);
  for (const float dx : {-half.x, half.x})
    for (const float dz : {-half.z, half.z}) top = std::max(top, TopAt(x + dx, z + dz, piece));
  return {x, top + (at.y - low.y) + kGap, z};
}

void BoardKeeper::PutBack(const PhysicsWorld::Stray& stray) const {
  GameObject* piece = stray.body->gameObject();
  if (!piece) return;
  piece->transform().SetPosition(ReturnSpot(*piece, stray.low, stray.high));
  stray.body->SetVelocity(glm::vec3(0.f));
  stray.body->SetAngularVelocity(glm::vec3(0.f));
}

}  // namespace cb
