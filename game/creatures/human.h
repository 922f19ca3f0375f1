#pragma once
// A villager: health, the health bar, the "working" animation and death. Also keeps the
// process-wide number of villager objects that the settlement reads.
#include "platform/core/component.h"
#include "platform/core/process_wide.h"
#include "platform/core/ref.h"

namespace cb {

class Slider;
class Animator;
class Text;
class GameManager;
class GameOverManager;

class Human : public Behaviour<Human> {
 public:
  // Villager objects in existence; lowered when a removal takes effect, never below 0.
  static inline ProcessWide<int> count{0};
  static constexpr const char* kHealthBarName = "Health Bar";

  int health = 10;
  Ref<Slider> healthSlider;
  Ref<Animator> anim;
  Ref<GameManager> gameManager;
  bool isInCombination = false;
  bool isInBattle = false;
  Ref<Text> component;  // the people label
  Ref<GameOverManager> gameOverManager;

  void ChangeHealth(int amount);
  void Die();
  void SetInCombination(bool value);
  void SetInBattle(bool value);
  void UpdateWorkingState();
  void UpdatePeopleCount();

  // Its death has been requested; the object goes at the end of the frame.
  bool IsDying() const { return dying_; }

  void OnCreate() override;
  void OnStart() override;
  void OnRemove() override;

 private:
  bool dying_ = false;
};

}  // namespace cb
