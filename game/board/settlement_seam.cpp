#include "game/board/settlement_seam.h"

#include "platform/core/game_object.h"
#include "platform/render/animator.h"

namespace cb {

void AddBerries(GameObject* manager, int amount, GameObject* berry, bool isRemoval) {
  if (!manager || !SettlementSeam::addBerries.Get()) return;
  SettlementSeam::addBerries.Get()(amount, berry, isRemoval);
}

float GameSpeed() { return SettlementSeam::gameSpeed; }

void SetVillagerInCombination(GameObject& villager, bool value) {
  // Without Human there is no battle state to combine with: working is being in a combination.
  if (Animator* animator = villager.GetComponentInChildren<Animator>(true)) {
    animator->SetBool(Animator::kIsWorking, value);
  }
}

}  // namespace cb
