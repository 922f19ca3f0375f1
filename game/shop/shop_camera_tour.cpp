// GetNewItem: the camera's visit to a bought item. It moves only as far as needed to show where the
// item lands, keeps its angle (the board never turns), waits for the item to come to rest and goes
// back home, unless the player has moved the view meanwhile. Quick purchases share one home.
#include "game/shop/camera_glide.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace cb {
namespace {

constexpr float kMinimumLook = 0.5f;  // seconds the item stays in view, even if it lands at once
constexpr float kLongestLook = 3.f;   // an item that keeps rolling does not hold the camera

bool HasLanded(const GameObject* item) {
  if (!item) return true;
  const Rigidbody* body = item->GetComponent<Rigidbody>();
  PhysicsWorld* physics = App::Current().Service<PhysicsWorld>();
  return !body || !physics || physics->IsSettled(*body);
}

}  // namespace

void GetNewItem::ShowPurchase(GameObject& bought, glm::vec3 landing) {
  const Camera* camera = Camera::main();
  if (!camera) return;
  if (touring_) {
    StopRoutine(cameraTour_);
  } else {
    tourHome_ = camera->transform().Position();
  }
  touring_ = true;
  cameraTour_ = StartRoutine(CameraTour(Ref<GameObject>(&bought), landing));
}

Routine GetNewItem::CameraTour(Ref<GameObject> item, glm::vec3 landing) {
  Camera* main = Camera::main();
  if (!main) {
    touring_ = false;
    co_return;
  }
  // The camera may go between frames (a scene change); hold it by handle.
  Ref<GameObject> camera(main->gameObject());
  const glm::quat rotation = main->transform().Rotation();
  const glm::vec3 showing = PositionShowing(*main, tourHome_, {landing.x, 0.f, landing.z}, cameraFramingShare);

  auto glide = [&](glm::vec3 to) {
    return CameraGlidePath{camera->transform().Position(), rotation, to, rotation, cameraTransitionTime};
  };
  const CameraGlidePath out = glide(showing);
  for (float elapsed = 0.f; elapsed < out.duration;) {
    if (!camera) co_return;
    elapsed += Time::deltaTime;
    camera->transform().SetPositionAndRotation(out.PositionAt(elapsed), out.RotationAt(elapsed));
    co_await NextFrame();
  }

  for (float looked = 0.f; looked < kLongestLook && (looked < kMinimumLook || !HasLanded(item.Get()));) {
    looked += Time::deltaTime;
    co_await NextFrame();
  }
  // A player who moved the view meanwhile keeps it where they put it.
  if (!camera || camera->transform().Position() != showing) {
    touring_ = false;
    co_return;
  }

  const CameraGlidePath back = glide(tourHome_);
  for (float elapsed = 0.f; elapsed < back.duration;) {
    if (!camera) co_return;
    elapsed += Time::deltaTime;
    camera->transform().SetPositionAndRotation(back.PositionAt(elapsed), back.RotationAt(elapsed));
    co_await NextFrame();
  }
  touring_ = false;
}

}  // namespace cb
