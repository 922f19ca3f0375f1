#include "game/creatures/animal.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kTurnRate = 5.0f;
constexpr float kBlockedShare = 0.25f;  // a step cut below this share of the wanted one counts as blocked
constexpr float kRestingTremble = 0.3f;  // units per second: a standing body's own jitter, not a push
constexpr float kFromAbove = 0.3f;  // a contact whose normal points down at least this much lies on it
// A contact from above holds an animal down for this many physics steps: a frame without a step in
// it must not let a buried animal take a stride.
constexpr float kBuriedSteps = 2.5f;
// A standing animal pressed off the floor by the crowd by more than a hair (a put-back that short
// leaves its body at rest) and less than this stays where the crowd holds it: putting it back every
// step would keep its body, and the pile on it, awake.
constexpr float kStandingHair = 0.005f;
constexpr float kStandingSlack = 0.05f;

}  // namespace

void Animal::OnCreate() {
  health = maxHealth;
  draggable = gameObject()->GetComponent<DraggableObject>();
  // A clone's references still name its template's parts, so a clone takes its own bar and animator.
  if (!healthSlider || healthSlider->gameObject()->scene() != gameObject()->scene()) {
    if (GameObject* bar = gameObject()->FindChild(kHealthBarName)) healthSlider = bar->GetComponentInChildren<Slider>(true);
  }
  if (!animator || animator->gameObject()->scene() != gameObject()->scene()) {
    animator = gameObject()->GetComponent<Animator>();
    if (!animator) animator = gameObject()->GetComponentInChildren<Animator>(true);
  }
  if (Collider* collider = gameObject()->GetComponent<Collider>()) collider->isTrigger = ignoreCollisions;
  if (Rigidbody* body = gameObject()->GetComponent<Rigidbody>()) {
    body->SetUseGravity(!ignoreCollisions);
    body->SetKinematic(ignoreCollisions);
  }
}

void Animal::OnStart() {
  // One loaded as the crowd held it, a little off its feet, stays so: a board comes back as it was saved.
  if (std::abs(transform().Position().y - standHeight) > kStandingSlack) StandOnFloor();
  if (Slider* bar = healthSlider.Get()) {
    // The range first: a bar still at its authored range would clamp a larger health.
    bar->SetMaxValue(static_cast<float>(maxHealth));
    bar->SetValue(static_cast<float>(health));
  }
  animator = gameObject()->GetComponent<Animator>();
  if (!animator) animator = gameObject()->GetComponentInChildren<Animator>(true);
  ChooseNewDirection();
}

bool Animal::IsBuried() const { return Time::time < buriedUntil_; }

bool Animal::IsFree() const {
  const DraggableObject* drag = draggable.Get();
  return !(drag && drag->isDragging) && !isInFarm && !isFighting;
}

void Animal::OnUpdate() {
  const float dt = Time::deltaTime;
  const bool free = IsFree();
  if (!free) {
    restLeft_ = tryLeft_ = 0.0f;  // carried, farmed or fighting: it sets off afresh afterwards
  } else if (IsResting()) {
    restLeft_ = std::max(restLeft_ - dt, 0.0f);
  } else if (IsBuried()) {
    tryLeft_ = 0.0f;  // uncovered, it sets off afresh
  } else {
    WatchForBoxedIn(dt);
    const glm::vec3 wanted = glm::vec3(moveDirection.x, 0.0f, moveDirection.z) * moveSpeed * dt;
    const glm::vec3 step = StepAroundWhatItTouches(wanted);
    transform().Translate(step, Space::World);
    // Boxed in on this side: it turns away instead of shoving, and stands still until it can go.
    const bool blocked = glm::dot(step, step) < kBlockedShare * kBlockedShare * glm::dot(wanted, wanted);
    if (blocked) directionChangeTimer = directionChangeInterval;
    const bool walking = !blocked && glm::dot(step, step) > 0.0f;  // not with time stopped either
    if (walking && glm::dot(moveDirection, moveDirection) >= 1e-10f) {
      const glm::quat facing = glm::quatLookAtLH(moveDirection, kUp) *
                               glm::angleAxis(glm::radians(rotationOffset), kUp);
      transform().SetRotation(glm::slerp(transform().Rotation(), facing, std::clamp(dt * kTurnRate, 0.0f, 1.0f)));
    }
    directionChangeTimer += dt;
    if (directionChangeTimer >= directionChangeInterval) {
      directionChangeTimer = 0.0f;
      ChooseNewDirection();
    }
  }
  touching_.clear();
  if (Animator* a = animator.Get()) a->SetBool(Animator::kWalk, free && !IsResting() && !IsBuried());
}

// Each stretch of walking ends with a look at how far it got: one that only shuffled about in a
// pocket of the crowd stands and waits instead of pressing against the pieces round it.
void Animal::WatchForBoxedIn(float dt) {
  const glm::vec3 at = transform().Position();
  if (tryLeft_ <= 0.0f) {
    tryFrom_ = at;
    tryLeft_ = boxedInSeconds;
  }
  tryLeft_ -= dt;
  if (tryLeft_ > 0.0f) return;
  const glm::vec2 got(at.x - tryFrom_.x, at.z - tryFrom_.z);
  // How long it waits varies, so that a crowd's animals do not all try again at once.
  if (glm::dot(got, got) < boxedInReach * boxedInReach) restLeft_ = restSeconds * Random::Range(0.5f, 1.5f);
}

// An animal walks along the pieces in its way instead of pushing into them: a settled pile stays at
// rest around it, and a crowd is not shoved about by every animal in it.
glm::vec3 Animal::StepAroundWhatItTouches(glm::vec3 step) const {
  for (const glm::vec3& away : touching_) {
    const float into = glm::dot(step, away);
    if (into < 0.0f) step -= into * away;
  }
  return step;
}

void Animal::ChooseNewDirection() {
  const float angle = glm::radians(Random::Range(0.0f, 360.0f));
  const glm::vec3 direction(std::cos(angle), 0.0f, std::sin(angle));
  moveDirection = glm::length(direction) > 1e-5f ? glm::normalize(direction) : glm::vec3(0.0f);
}

void Animal::OnCollisionStay(const Collision& collision) {
  if (const DraggableObject* drag = draggable.Get(); drag && drag->isDragging) return;
  if (!collision.gameObject) return;
  if (!collision.gameObject->CompareTag(kFloorTag)) {
    if (collision.normal.y < -kFromAbove) {
      if (!IsBuried()) buriedSince_ = Time::time;
      buriedUntil_ = Time::time + kBuriedSteps * Time::fixedDeltaTime;
    }
    const glm::vec3 level(collision.normal.x, 0.0f, collision.normal.z);
    if (glm::dot(level, level) > 1e-6f) touching_.push_back(glm::normalize(level));
    return;
  }
  // Held down since an earlier frame: one just covered (or just loaded under a pile) is put on its
  // feet first.
  const bool standing = IsResting() || (IsBuried() && buriedSince_ < Time::time);
  const float off = std::abs(transform().Position().y - standHeight);
  if (!standing || off < kStandingHair || off > kStandingSlack) StandOnFloor();
  // Only when it has some: setting a body's speed wakes it, and a standing animal may rest. One
  // waiting in a crowd or under a pile keeps the tremble of a body on the floor; only a real push
  // is stopped.
  Rigidbody* body = gameObject()->GetComponent<Rigidbody>();
  if (!body) return;
  const glm::vec3 v = body->velocity();
  const float stopAbove = standing ? kRestingTremble : 0.0f;
  if (glm::dot(v, v) > stopAbove * stopAbove) body->SetVelocity(glm::vec3(0.0f));
}

void Animal::OnTriggerEnter(Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(kFarmTag)) return;
  ++farmsInside_;
  isInFarm = true;
}

void Animal::OnTriggerExit(Collider& other) {
  if (!other.gameObject() || !other.gameObject()->CompareTag(kFarmTag)) return;
  farmsInside_ = std::max(0, farmsInside_ - 1);
  isInFarm = farmsInside_ > 0;
}

void Animal::StandOnFloor() {
  const glm::vec3 p = transform().Position();
  transform().SetPosition({p.x, standHeight, p.z});
}

void Animal::ChangeHealth(int amount) {
  health += amount;
  if (Slider* bar = healthSlider.Get()) bar->SetValue(static_cast<float>(health));
  if (health <= 0) Die();
}

void Animal::SetIsWorking(bool isWorking) {
  isFighting = isWorking;
  if (Animator* a = animator.Get()) a->SetBool(Animator::kIsWorking, isWorking);
}

void Animal::Die() {
  // One set of spawns per animal: further hits before the removal takes effect leave nothing more.
  if (dead_) return;
  dead_ = true;
  if (!deathSpawnObjects.empty() && deathSpawnAmount >= 1) {
    const glm::vec3 at = transform().Position();
    const int pool = static_cast<int>(deathSpawnObjects.size());
    for (int i = 0; i < deathSpawnAmount; ++i) {
      const GameObject* tmpl = deathSpawnObjects[static_cast<size_t>(Random::Range(0, pool))].Get();
      if (!tmpl) continue;
      GameObject* spawn = Clone(*tmpl, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
      if (Element* element = spawn->GetComponent<Element>()) element->Bounce();
    }
  }
  Remove(gameObject());
}

}  // namespace cb
