/*
 * Shows one tutorial panel at a time, in the order added. Each late update works out the current
 * step afresh from the delay, the modal screens, the steps set aside and their done tests, then
 * switches panels and the set-aside button to match.
 */
#include "game/settlement/tutorial_sequence.h"

#include "platform/core/game_object.h"
#include "platform/core/time.h"

namespace cb {

void TutorialSequence::Add(GameObject* panel, std::function<bool()> done) {
  if (!panel) return;
  steps.push_back({panel, std::move(done)});
}

bool TutorialSequence::ModalScreenShown() const {
  const GameObject* screens = modalScreens.Get();
  if (!screens || !screens->ActiveInHierarchy()) return false;
  for (const GameObject* screen : screens->Children())
    if (screen->activeSelf()) return true;
  return false;
}

int TutorialSequence::CurrentIndex() const {
  if (waited_ < firstShowDelay || ModalScreenShown()) return -1;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (!steps[i].panel) continue;
    if (i < setAside_.size() && setAside_[i]) continue;
    // The result is not remembered, so a step returns if its test turns false again. A step
    // without a test stays until set aside.
    if (steps[i].done && steps[i].done()) continue;
    return static_cast<int>(i);
  }
  return -1;
}

GameObject* TutorialSequence::Current() const {
  int i = CurrentIndex();
  return i < 0 ? nullptr : steps[static_cast<size_t>(i)].panel.Get();
}

void TutorialSequence::SetAsideCurrent() {
  int i = CurrentIndex();
  if (i < 0) return;
  // Marks go by index, so steps may be appended later but not reordered.
  setAside_.resize(steps.size(), false);
  setAside_[static_cast<size_t>(i)] = true;
  Apply();
}

void TutorialSequence::Apply() {
  int current = CurrentIndex();
  for (size_t i = 0; i < steps.size(); ++i)
    if (GameObject* panel = steps[i].panel.Get()) {
      bool show = static_cast<int>(i) == current;
      if (panel->activeSelf() != show) panel->SetActive(show);
    }
  if (GameObject* button = setAsideButton.Get(); button && button->activeSelf() != (current >= 0))
    button->SetActive(current >= 0);
}

void TutorialSequence::OnLateUpdate() {
  // Unscaled, so the delay also runs while the time scale is 0.
  waited_ += Time::unscaledDeltaTime;
  Apply();
}

}  // namespace cb
