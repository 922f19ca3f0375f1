/*
 * Turns enable changes into callbacks and passes routine calls to the current App's scheduler,
 * keyed by the component's Id.
 */
#include "platform/core/component.h"

#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace cb {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already stored, so before creation or on an inactive object it changes without a
  // callback.
  if (!created_ || !owner_ || !owner_->ActiveInHierarchy()) return;
  if (enabled) {
    // OnEnable may destroy this component, so the reference is tested before `this` is used again.
    Ref<Component> self(this);
    OnEnable();
    // A component that was disabled at its start pass starts on the next one.
    if (self && App::HasCurrent()) App::Current().QueueStart(*this);
  } else {
    OnDisable();
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && !owner_->IsRemoving() && owner_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Set before Start, which already runs the routine up to its first wait.
  ranRoutines_ = true;
  return App::Current().Routines().Start(Id(), std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
  if (App::HasCurrent()) App::Current().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (App::HasCurrent()) App::Current().Routines().StopOwnedBy(Id());
}

}  // namespace cb
