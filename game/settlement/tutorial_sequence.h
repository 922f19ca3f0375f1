#pragma once
// One tutorial at a time: the panels are steps in teaching order, and only the first step that is
// neither done nor set aside by the player shows. Each panel keeps its own rule for when it is
// done (its owner hides it and stores that); this only decides which one is on screen, late in
// every frame, after everything that shows or hides a panel has run. Not at once: the first panel
// comes a moment after the scene starts, once the starting or loaded board has registered its
// food (the eat tutorial is done at a food update while it shows), so the scene builds them hidden.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;

class TutorialSequence : public Behaviour<TutorialSequence> {
 public:
  struct Step {
    Ref<GameObject> panel;
    std::function<bool()> done;
  };

  std::vector<Step> steps;
  // Shown with the current panel: the button that sets it aside for this run; may be absent.
  Ref<GameObject> setAsideButton;
  float firstShowDelay = 1.f;  // seconds of unscaled time after the scene starts
  // The parent of the screens that stop play (the meal, game over, the pause menus): while any of
  // its children shows, no tutorial does, and the current one comes back when they have all closed.
  // May be absent.
  Ref<GameObject> modalScreens;

  void Add(GameObject* panel, std::function<bool()> done);
  // The panel on screen, or nullptr when every step is done or set aside or a modal screen is up.
  GameObject* Current() const;
  // The player has read the current panel and wants the next one: it stays away for this run
  // (its rule still applies, so it comes back in a later run until done).
  void SetAsideCurrent();
  // Shows the current panel and hides the others.
  void Apply();

  void OnLateUpdate() override;

 private:
  int CurrentIndex() const;
  bool ModalScreenShown() const;
  std::vector<bool> setAside_;
  float waited_ = 0.f;
};

}  // namespace cb
