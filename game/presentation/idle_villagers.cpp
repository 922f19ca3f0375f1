/*
 * Every late update tests each villager found, shows or hides its mark, refreshes the count and
 * then advances any camera glide. FocusNext only picks the villager and sets up the glide's two
 * ends; GlideCamera does the moving over the following frames.
 */
#include "game/presentation/idle_villagers.h"

#include <algorithm>
#include <string>

#include "game/board/draggable_object.h"
#include "game/board/element.h"
#include "game/creatures/human.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

// Where the camera looks at the ground (y = 0); its own position when it does not look down.
glm::vec3 LookedAtGround(const Transform& camera) {
  const glm::vec3 p = camera.Position(), f = camera.Forward();
  // Guards the division below against a level or upward view.
  if (f.y > -1e-3f) return p;
  return p + f * (-p.y / f.y);
}

float SmoothStep(float t) { return t * t * (3.f - 2.f * t); }

}  // namespace

bool IsIdleVillager(const Human& human) {
  const GameObject* o = human.gameObject();
  if (human.health <= 0 || human.IsDying() || o->IsRemoving() || !o->ActiveInHierarchy()) return false;
  if (human.isInCombination || human.isInBattle) return false;
  // A villager without an Element or DraggableObject is not ruled out by these two checks.
  if (const auto* element = o->GetComponent<Element>(); element && element->isBeingCombined) return false;
  if (const auto* drag = o->GetComponent<DraggableObject>(); drag && drag->isDragging) return false;
  return true;
}

std::vector<Human*> IdleVillagers::Idle() const {
  std::vector<Human*> idle;
  for (Human* human : App::Current().FindObjectsOfType<Human>())
    if (IsIdleVillager(*human)) idle.push_back(human);
  return idle;
}

Human* IdleVillagers::Focused() const { return focused_.Get(); }

void IdleVillagers::FocusNext() {
  const std::vector<Human*> idle = Idle();
  Camera* camera = Camera::main();
  if (idle.empty() || !camera) return;
  // With A, B and C idle, B leads to C and C back to A. A last one that is gone or busy is not
  // found, which also leads to the first.
  auto last = std::find(idle.begin(), idle.end(), focused_.Get());
  Human* next = last == idle.end() || last + 1 == idle.end() ? idle.front() : *(last + 1);
  focused_ = next;
  Transform& t = camera->transform();
  glm::vec3 ground = next->transform().Position();
  ground.y = 0.f;
  // Taken from where the camera is now, so a new request during a glide carries on without a jump.
  glideFrom_ = t.Position();
  // Shifts the camera by the gap on the ground: looking at x = 2 with the villager at x = 7, it
  // moves +5 in x. While it looks down, its height and angle stay the same.
  glideTo_ = glideFrom_ + (ground - LookedAtGround(t));
  glideElapsed_ = 0.f;
  gliding_ = true;
}

void IdleVillagers::GlideCamera() {
  Camera* camera = Camera::main();
  if (!gliding_ || !camera) return;
  glideElapsed_ += Time::unscaledDeltaTime;
  const float t = glideSeconds > 0.f ? std::clamp(glideElapsed_ / glideSeconds, 0.f, 1.f) : 1.f;
  // Sets an absolute position, so other camera moves made during a glide are overwritten.
  camera->transform().SetPosition(glm::mix(glideFrom_, glideTo_, SmoothStep(t)));
  gliding_ = t < 1.f;
}

void IdleVillagers::OnLateUpdate() {
  int count = 0;
  for (Human* human : App::Current().FindObjectsOfType<Human>()) {
    const bool idle = IsIdleVillager(*human);
    count += idle ? 1 : 0;
    ShowMark(*human, idle);
  }
  // shownCount_ starts at -1, so the first count is written even when it is 0; after that the text
  // changes only with the number.
  if (Text* label = countText.Get(); label && count != shownCount_) {
    label->SetText(std::to_string(count));
    shownCount_ = count;
  }
  GlideCamera();
}

void IdleVillagers::ShowMark(Human& human, bool idle) {
  GameObject* villager = human.gameObject();
  GameObject* mark = villager->FindChild(kMarkName);
  if (!mark && markTemplate && idle) {
    float lift = 2.f;
    // The health bar's local height places the mark; without a bar, 2 is used.
    if (const GameObject* bar = villager->FindChild(Human::kHealthBarName)) lift = bar->transform().LocalPosition().y;
    mark = Clone(*markTemplate, villager->transform().Position(), glm::quat(1.f, 0.f, 0.f, 0.f), villager);
    // The name is how FindChild recognises the mark next frame; without it, an idle villager would
    // gain another clone every frame.
    mark->name = kMarkName;
    mark->transform().SetLocalPosition({0.f, lift + markAboveBar, 0.f});
  }
  // The mark is hidden and not removed when the villager gets busy, ready to be shown again.
  if (mark && mark->activeSelf() != idle) mark->SetActive(idle);
}

}  // namespace cb
