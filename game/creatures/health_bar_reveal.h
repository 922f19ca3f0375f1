#pragma once
// When a creature's health bar shows. A thriving village keeps hundreds of villagers and animals at
// full health, and their bars would cover the board: a bar shows only while its creature is hurt
// (below its full health, dying included), fighting, carried, or under the mouse. On a touch screen
// there is no hover: a creature's bar shows while it is held, which is carrying it.
// Hidden, the bar still follows the health: the rules and the automation read its value.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Animal;
class DraggableObject;
class GameObject;
class Human;
class Slider;

// What decides whether a creature's bar shows.
struct CreatureBarState {
  float health = 0.f;
  float fullHealth = 0.f;
  bool fighting = false;
  bool carried = false;
  bool hovered = false;  // by the mouse; a touch's pointer left on a piece is no hover
};
bool HealthBarWanted(const CreatureBarState& state);

class HealthBarReveal : public Behaviour<HealthBarReveal> {
 public:
  // The bar canvas, "Health Bar" below the creature; found again on every clone.
  Ref<GameObject> bar;

  CreatureBarState State() const;
  // Shows or hides the bar as its creature's state asks; it only changes when the state does.
  void Refresh();

  void OnCreate() override;
  void OnLateUpdate() override;
  void OnMouseEnter() override;
  void OnMouseExit() override;

 private:
  Ref<Slider> slider_;
  Ref<Human> human_;
  Ref<Animal> animal_;
  Ref<DraggableObject> draggable_;
  bool pointerOn_ = false;
};

}  // namespace cb
