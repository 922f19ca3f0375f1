/*
 * Ties a board piece to its colliders, the food stock and its physics body. Creation marks the
 * piece's colliders so ElementOf can skip the component search. Start adds a food kind's power to
 * the stock and may request a save; removal takes the same amount back out.
 */
#include "game/board/element.h"

#include <glm/glm.hpp>

#include "game/board/save_hook.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace cb {

int FoodPower(int elementIndex) {
  switch (elementIndex) {
    case 6: return 1;
    case 17: return 3;
    case 22: return 2;
    case 33: return 3;
    default: return 0;
  }
}

Element* ElementOf(const Collider& collider) {
  // The cast is unchecked, so storing any other component type in piece would break it.
  if (Component* piece = collider.piece.Get()) return static_cast<Element*>(piece);  // only an Element sets it
  return collider.gameObject() ? collider.gameObject()->GetComponent<Element>() : nullptr;
}

void Element::OnCreate() {
  rb = gameObject()->GetComponent<Rigidbody>();
  // Colliders added later are found the slow way (ElementOf).
  for (Collider* collider : gameObject()->GetComponents<Collider>()) collider->piece = this;
  if (!rb) Log::Error("Element on " + gameObject()->name + " has no Rigidbody! Please add a Rigidbody component.");
}

void Element::OnStart() {
  if (GameObject* manager = FindObject("Manager")) gameManager = manager->GetComponent<GameManager>();
  // Replaces any count set before the start; one that must last has to be set afterwards.
  usesLeft = maxUses;
  if (int power = FoodPower(elementIndex); power > 0 && gameManager) {
    gameManager->AddBerries(power, gameObject());
    // Recorded only when the stock was raised, so a piece that found no manager withdraws nothing.
    registeredFood_ = power;
  }
  // A load recreates its elements and clears the flag before they start, so those save too.
  if (HasSaveManager() && !SaveIsLoading()) SaveGameDelayed();
}

void Element::OnRemove() {
  if (registeredFood_ > 0 && gameManager) {
    gameManager->AddBerries(-registeredFood_, gameObject(), true);
  }
  registeredFood_ = 0;
}

void Element::Bounce() {
  Rigidbody* body = rb.Get();
  if (!body) {
    Log::Error("Cannot apply force: " + gameObject()->name + " has no Rigidbody!");
    return;
  }
  const float x = Random::Range(-horizontalRandomness, horizontalRandomness);
  const float z = Random::Range(-horizontalRandomness, horizontalRandomness);
  glm::vec3 direction(x, 50.0f, z);
  const float length = glm::length(direction);
  // Normalising keeps the whole impulse at jumpForce: with both draws at 1 the length is about
  // 50.02, and about 2.8% goes sideways.
  direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
  body->AddForce(direction * jumpForce, ForceMode::Impulse);
}

}  // namespace cb
