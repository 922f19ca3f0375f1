/*
 * Caches the main camera at start and gives the object that camera's view direction; without a
 * camera the rotation is left alone.
 */
#include "game/presentation/billboard.h"

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace cb {

void Billboard::OnStart() {
  Camera* camera = Camera::main();
  cam = camera ? camera->gameObject() : nullptr;
  FaceCamera();
}

void Billboard::OnLateUpdate() {
  if (alwaysUpdate) FaceCamera();
}

void Billboard::FaceCamera() {
  GameObject* camera = cam.Get();
  if (!camera) return;
  Transform& t = transform();
  // The target lies along the camera's forward, so the camera's own position has no effect.
  t.LookAt(t.Position() + camera->transform().Forward());
}

}  // namespace cb
