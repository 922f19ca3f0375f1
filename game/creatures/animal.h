#pragma once
// A wandering board animal: walks in straight stretches, stands still while carried, farmed or
// fighting, keeps to the floor, and leaves its death spawns behind when its health runs out. One
// boxed in on every side stands and waits a while before it looks for a way out again; one with a
// piece lying on it stands until the piece is gone.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class Animator;
class DraggableObject;
class GameObject;
class Slider;

class Animal : public Behaviour<Animal> {
 public:
  static constexpr const char* kFarmTag = "Animal Farm";
  static constexpr const char* kFloorTag = "Floor";
  static constexpr const char* kHealthBarName = "Health Bar";

  Ref<Slider> healthSlider;
  int maxHealth = 10;
  int health = 10;
  int deathSpawnAmount = 1;
  std::vector<Ref<GameObject>> deathSpawnObjects;  // templates
  float moveSpeed = 2.0f;
  float directionChangeInterval = 3.0f;
  float directionChangeTimer = 0.0f;
  glm::vec3 moveDirection{0.0f};
  float rotationOffset = 180.0f;  // degrees between the heading and the model's facing
  bool ignoreCollisions = false;
  bool isInFarm = false;
  Ref<DraggableObject> draggable;
  Ref<Animator> animator;
  bool isFighting = false;
  // Height of the object's origin when it stands on the floor: 0 for a model whose origin is at its
  // feet, half its height for one centred on its collider.
  float standHeight = 0.0f;
  // An animal that got no further than boxedInReach in boxedInSeconds of walking is boxed in (it only
  // shuffles about in a pocket of the crowd); it then stands for about restSeconds (half to one and a
  // half times) before it tries again.
  // Standing, its body comes to rest like any piece: a crowd of thousands costs nothing for the
  // animals buried in it.
  float boxedInSeconds = 1.0f;
  float boxedInReach = 0.3f;
  float restSeconds = 10.0f;

  int GetHealth() const { return health; }
  void ChangeHealth(int amount);
  void SetIsWorking(bool isWorking);
  void ChooseNewDirection();

  // Not carried, not farmed, not fighting.
  bool IsFree() const;
  // Its death has run; the object goes at the end of the frame.
  bool IsDead() const { return dead_; }
  // Boxed in, it stands and waits.
  bool IsResting() const { return restLeft_ > 0.0f; }
  // Something lies on it (a contact from above in the last physics step): it stands under it, its
  // body still, so that it comes to rest with the pile it is buried in.
  bool IsBuried() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnCollisionStay(const Collision& collision) override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Die();
  void StandOnFloor();
  glm::vec3 StepAroundWhatItTouches(glm::vec3 step) const;
  void WatchForBoxedIn(float dt);

  bool dead_ = false;
  glm::vec3 tryFrom_{0.0f};  // where this stretch of walking began
  float tryLeft_ = 0.0f;     // of this stretch; a new one begins at 0
  float restLeft_ = 0.0f;
  double buriedUntil_ = -1.0;  // scaled time up to which the last contact from above holds it down
  double buriedSince_ = 0.0;
  int farmsInside_ = 0;  // overlapping farms: leaving one of two keeps the animal farmed
  // Which way the pieces it touched in the last step push back (level, unit length): it walks
  // around them rather than into them.
  std::vector<glm::vec3> touching_;
};

}  // namespace cb
