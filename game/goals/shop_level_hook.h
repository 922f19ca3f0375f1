#pragma once
// The shop's level lives with the shop (GetNewItem::buttonLevel). The goals only ever raise it, so
// they reach it through this hook, which the shop fills; empty while the game has no shop.
#include <functional>

#include "platform/core/process_wide.h"

namespace cb {

struct ShopLevelHook {
  // GetNewItem::buttonLevel = level.
  static inline ProcessWide<std::function<void(int level)>> setButtonLevel{nullptr};
};

// The level every task unlocks once all of them are complete.
inline constexpr int kAllTasksShopLevel = 2;

}  // namespace cb
