#pragma once
// The board's and crafting's calls into the settlement state, in one place until GameManager and
// Human are merged: the food ledger, the game speed, and a villager's working state.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

class GameObject;

struct SettlementSeam {
  // Stands in for GameManager::AddBerries(amount, berryGO, isRemoval).
  static inline ProcessWide<std::function<void(int amount, GameObject* berry, bool isRemoval)>> addBerries{nullptr};
  // Stands in for the process-wide GameManager::gameSpeed.
  static inline ProcessWide<float> gameSpeed{1.0f};
};

// GameManager::AddBerries on the "Manager" object's manager; nothing when there is none.
void AddBerries(GameObject* manager, int amount, GameObject* berry, bool isRemoval = false);
float GameSpeed();
// Human::isInCombination = value, then UpdateWorkingState(): the "isWorking" animation.
void SetVillagerInCombination(GameObject& villager, bool value);

}  // namespace cb
