#include "game/board/settlement_seam.h"

#include "game/creatures/human.h"
#include "platform/core/game_object.h"
#include "platform/render/animator.h"

namespace cb {

void AddBerries(GameObject* manager, int amount, GameObject* berry, bool isRemoval) {
  if (!manager || !SettlementSeam::addBerries.Get()) return;
  SettlementSeam::addBerries.Get()(amount, berry, isRemoval);
}

float GameSpeed() { return SettlementSeam::gameSpeed; }

void SetVillagerInCombination(GameObject& villager, bool value) {
  // Through Human, so a villager both combining and fighting keeps working until both end.
  if (Human* human = villager.GetComponent<Human>()) {
    human->SetInCombination(value);
    return;
  }
  // Without Human there is no battle state to combine with: working is being in a combination.
  if (Animator* animator = villager.GetComponentInChildren<Animator>(true)) {
    animator->SetBool(Animator::kIsWorking, value);
  }
}

}  // namespace cb
