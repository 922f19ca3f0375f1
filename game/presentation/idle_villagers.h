#pragma once
// Villagers with nothing to do: a small mark floats over each one, the HUD counts them, and its
// button glides the camera to them one after another.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class GameObject;
class Human;
class Text;

// Free to be given work: in no combination and no battle, alive, and not in the player's hand.
bool IsIdleVillager(const Human& human);

class IdleVillagers : public Behaviour<IdleVillagers> {
 public:
  static constexpr const char* kMarkName = "Idle Mark";

  Ref<Text> countText;           // the HUD's count; may be absent
  Ref<GameObject> markTemplate;  // cloned under each villager the first time it is seen; may be absent
  float markAboveBar = 0.42f;    // how far above the villager's health bar the mark floats
  float glideSeconds = 0.35f;    // unscaled, so the camera moves while the game is stopped too

  // The idle villagers in the order they joined the board.
  std::vector<Human*> Idle() const;
  // Glides the camera to the idle villager after the one it went to last (the first one after the
  // last, or when that one is busy now); nothing when nobody is idle.
  void FocusNext();
  Human* Focused() const;

  void OnLateUpdate() override;

 private:
  void ShowMark(Human& human, bool idle);
  void GlideCamera();

  Ref<Human> focused_;
  int shownCount_ = -1;
  bool gliding_ = false;
  float glideElapsed_ = 0.f;
  glm::vec3 glideFrom_{0.f}, glideTo_{0.f};
};

}  // namespace cb
