#pragma once
// Keeps an object turned the way the camera looks (labels and bars above board objects). Turned
// once at start, and again late in every frame when alwaysUpdate is set.
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Billboard : public Behaviour<Billboard> {
 public:
  bool alwaysUpdate = false;
  Ref<GameObject> cam;

  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void FaceCamera();
};

}  // namespace cb
