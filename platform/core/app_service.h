#pragma once
// An engine service the frame loop calls at fixed points (input, physics, pointer, rendering).
// Services are added to the App once at start-up and live as long as it does.

#include <vector>

namespace cb {

class GameObject;

class AppService {
 public:
  virtual ~AppService() = default;
  // Step 2: the backend's input becomes this frame's state.
  virtual void ReadInput() {}
  // Step 4, once per fixed step after the components' OnPhysicsStep: simulate, then dispatch contacts.
  virtual void PhysicsStep(float /*fixedDelta*/) {}
  // Step 5: interface first, then board objects (services run in the order they were added).
  virtual void DispatchPointer() {}
  // Step 10 and each slice of a scene taken down: these objects and their children are about to be
  // removed, in this order (their removal steps still run one by one afterwards).
  virtual void BeforeRemovals(const std::vector<GameObject*>& /*leaving*/) {}
  // After a new scene has been built.
  virtual void OnSceneLoaded() {}
  // Step 11: read the scene, change nothing.
  virtual void Render() {}
};

}  // namespace cb
