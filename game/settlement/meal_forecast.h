#pragma once
// The coming meal as the feeding will see it: who eats, how much food that takes, what the food
// ledger holds, and how many villagers will get less than their share.
#include "platform/core/language.h"

namespace cb {

class GameManager;

struct MealForecast {
  int villagers = 0;  // those the next feeding feeds
  int foodNeeded = 0;
  int foodOnHand = 0;  // in the ledger, which is what the feeding eats from
  int hungry = 0;      // villagers that would get less than 2 units

  bool operator==(const MealForecast&) const = default;
};

// Worked out the way the feeding eats: every listed villager still on the board, in turn, 2 units
// each from the ledger.
MealForecast ForecastMeal(const GameManager& manager);
// "下一餐需 6 份 · 够吃" or "下一餐需 6 份 · 1 人会挨饿".
ShownText MealForecastText(const MealForecast& forecast);

}  // namespace cb
