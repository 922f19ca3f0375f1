#pragma once
// A component belongs to one game object. Behaviours override the callbacks they need; the frame
// loop calls them in the order written down in app.h.
#include <memory>
#include <type_traits>

#include "platform/core/object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class GameObject;
class Transform;
class Collider;
struct Collision;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override;

  GameObject* gameObject() const { return owner_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on an object active in the hierarchy, not yet removed.
  bool IsActiveAndEnabled() const;

  // Copies this component's fields for a clone of its object.
  virtual std::unique_ptr<Component> CloneComponent() const = 0;

  // Which contact callbacks this component overrides, so that the contact dispatch can pass over the
  // rest of a crowded board. Behaviour<> works it out; anything else is sent everything.
  enum ContactInterest : unsigned { kHearsCollisions = 1, kHearsTriggers = 2 };
  virtual unsigned ContactInterests() const { return kHearsCollisions | kHearsTriggers; }

  // Which per-frame callbacks this component overrides, so that the frame loop walks only the
  // components that do something in each step. Behaviour<> works it out; anything else gets all.
  enum FrameStep : unsigned { kUpdates = 1, kLateUpdates = 2, kPhysicsSteps = 4 };
  virtual unsigned FrameSteps() const { return kUpdates | kLateUpdates | kPhysicsSteps; }

  // Lifecycle. OnCreate runs when the object is made (inside Clone, before the caller sees it; for a
  // scene being built, after the whole scene exists). OnStart runs once before the first update.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnPhysicsStep() {}
  virtual void OnRemove() {}

  // Physics callbacks, dispatched after each physics step.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}

  // Pointer on this object's collider (board objects; the interface has its own events).
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseOver() {}
  virtual void OnMouseExit() {}

  // Routines run up to their first wait at once; they end when stopped or when this component goes.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  bool HasStarted() const { return started_; }

 private:
  friend class GameObject;
  friend class App;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool ranRoutines_ = false;  // some routine was started for it: its removal has routines to stop
};

// Base for concrete behaviours: supplies the copy used by Clone.
//   class Bounce : public Behaviour<Bounce> { ... };
template <class Derived, class Base = Component>
class Behaviour : public Base {
 public:
  std::unique_ptr<Component> CloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
  unsigned ContactInterests() const override {
    // A callback Derived (or a base between) does not override still names Component's own.
    using C = Component;
    constexpr bool collisions = !std::is_same_v<decltype(&Derived::OnCollisionEnter), void (C::*)(const Collision&)> ||
                                !std::is_same_v<decltype(&Derived::OnCollisionStay), void (C::*)(const Collision&)> ||
                                !std::is_same_v<decltype(&Derived::OnCollisionExit), void (C::*)(const Collision&)>;
    constexpr bool triggers = !std::is_same_v<decltype(&Derived::OnTriggerEnter), void (C::*)(Collider&)> ||
                              !std::is_same_v<decltype(&Derived::OnTriggerStay), void (C::*)(Collider&)> ||
                              !std::is_same_v<decltype(&Derived::OnTriggerExit), void (C::*)(Collider&)>;
    return (collisions ? C::kHearsCollisions : 0u) | (triggers ? C::kHearsTriggers : 0u);
  }
  unsigned FrameSteps() const override {
    using C = Component;
    using Step = void (C::*)();
    constexpr bool updates = !std::is_same_v<decltype(&Derived::OnUpdate), Step>;
    constexpr bool lateUpdates = !std::is_same_v<decltype(&Derived::OnLateUpdate), Step>;
    constexpr bool physicsSteps = !std::is_same_v<decltype(&Derived::OnPhysicsStep), Step>;
    return (updates ? C::kUpdates : 0u) | (lateUpdates ? C::kLateUpdates : 0u) | (physicsSteps ? C::kPhysicsSteps : 0u);
  }
};

}  // namespace cb
