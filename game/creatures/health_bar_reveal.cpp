#include "game/creatures/health_bar_reveal.h"

#include "game/board/draggable_object.h"
#include "game/creatures/animal.h"
#include "game/creatures/human.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/ui/slider.h"

namespace cb {

bool HealthBarWanted(const CreatureBarState& state) {
  return state.health < state.fullHealth || state.fighting || state.carried || state.hovered;
}

void HealthBarReveal::OnCreate() {
  // A clone's references still name its template's parts, so every clone looks for its own.
  bar = gameObject()->FindChild(Human::kHealthBarName);
  slider_ = bar ? bar->GetComponentInChildren<Slider>(true) : nullptr;
  human_ = gameObject()->GetComponent<Human>();
  animal_ = gameObject()->GetComponent<Animal>();
  draggable_ = gameObject()->GetComponent<DraggableObject>();
  pointerOn_ = false;
}

CreatureBarState HealthBarReveal::State() const {
  CreatureBarState state;
  // The bar mirrors the health between none and full: what it shows is what counts as hurt.
  if (const Slider* s = slider_.Get()) {
    state.health = s->value();
    state.fullHealth = s->maxValue();
  }
  const Human* human = human_.Get();
  const Animal* animal = animal_.Get();
  state.fighting = (human && human->isInBattle) || (animal && animal->isFighting);
  const DraggableObject* drag = draggable_.Get();
  state.carried = drag && drag->isDragging;
  state.hovered = pointerOn_ && !Input::pointerIsTouch();
  return state;
}

void HealthBarReveal::Refresh() {
  GameObject* canvas = bar.Get();
  if (!canvas) return;
  const bool wanted = HealthBarWanted(State());
  if (canvas->activeSelf() != wanted) canvas->SetActive(wanted);
}

// Late, after the pointer, the drag, the battles and the meals have had their say this frame.
void HealthBarReveal::OnLateUpdate() { Refresh(); }

void HealthBarReveal::OnMouseEnter() { pointerOn_ = true; }

void HealthBarReveal::OnMouseExit() { pointerOn_ = false; }

}  // namespace cb
