#pragma once
// The behaviour on every board object: its kind, the settings crafting and selling read, the flag of
// a running combination, and the small kick new elements get. Food kinds count in the settlement's
// food stock while they exist.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Collider;
class Element;
class GameObject;
class GameManager;
class Rigidbody;

// The Element of the piece a collider belongs to (on the collider's own object), if any.
Element* ElementOf(const Collider& collider);

// Feed power of an element kind while it lies on the board; 0 for everything that is not food.
int FoodPower(int elementIndex);

class Element : public Behaviour<Element> {
 public:
  int elementIndex = 0;
  bool isDestructable = false;
  int maxUses = 1;  // 1 or less: the first completed combination uses it up
  int usesLeft = 0;
  int price = 0;
  bool unsellable = false;
  bool isBeingCombined = false;
  float jumpForce = 5.0f;
  float horizontalRandomness = 1.0f;
  Ref<Rigidbody> rb;
  Ref<GameManager> gameManager;  // on the "Manager" object; keeps the food stock

  int GetElementIndex() const { return elementIndex; }
  bool IsDestructable() const { return isDestructable; }
  // A random, almost vertical impulse of jumpForce.
  void Bounce();

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

 private:
  int registeredFood_ = 0;  // what OnStart added, so removal withdraws exactly that
};

}  // namespace cb
