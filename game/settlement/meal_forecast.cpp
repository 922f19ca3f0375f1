#include "game/settlement/meal_forecast.h"

#include <string>

#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/game_object.h"

namespace cb {
namespace {
constexpr int kShare = 2;  // what each villager eats at a meal
}

MealForecast ForecastMeal(const GameManager& manager) {
  MealForecast f;
  for (const Ref<Human>& ref : manager.humans) {
    const Human* human = ref.Get();
    // A villager on its way out (starved, fallen, removed) is gone by the time of the meal.
    if (human && !human->IsDying() && !human->gameObject()->IsRemoving()) ++f.villagers;
  }
  f.foodOnHand = manager.berryList.FeedPower();
  f.foodNeeded = kShare * f.villagers;
  const int fed = f.foodOnHand / kShare;  // whole shares: a villager with 1 unit is still hungry
  f.hungry = fed >= f.villagers ? 0 : f.villagers - fed;
  return f;
}

ShownText MealForecastText(const MealForecast& f) {
  if (f.villagers == 0) return {"下一餐: 没有村民要吃饭", "Nobody to feed"};
  const std::string need = std::to_string(f.foodNeeded);
  if (f.hungry == 0) return {"下一餐需 " + need + " 份 · 够吃", "Needs " + need + " food · enough"};
  const std::string hungry = std::to_string(f.hungry);
  return {"下一餐需 " + need + " 份 · " + hungry + " 人会挨饿",
          "Needs " + need + " food · " + hungry + (f.hungry == 1 ? " goes" : " go") + " hungry"};
}

}  // namespace cb
