// The end-of-day meal: every villager eats 2 units, oldest food first.
#include <algorithm>

#include "game/board/save_hook.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace cb {
namespace {
constexpr int kDailyNeed = 2;
constexpr int kDamageAfterOneUnit = -2;
constexpr int kDamageAfterNothing = -4;
}  // namespace

std::pair<int, int> GameManager::FeedPeople() {
  int hungryCount = 0;
  int deadCount = 0;
  const int stockBefore = totalBerryFeedPower;

  // A villager destroyed some other way stays listed but eats nothing.
  std::vector<Ref<Human>> eaters;
  for (const Ref<Human>& h : humans)
    if (h) eaters.push_back(h);

  for (const Ref<Human>& ref : eaters) {
    Human* human = ref.Get();
    if (!human) continue;
    int need = kDailyNeed;
    int eaten = 0;
    while (need > 0 && !berryList.empty()) {
      // An entry eaten up goes before its element, so the element's own withdrawal finds nothing.
      Ref<GameObject> eatenUp;
      const int bite = berryList.BiteOldest(need, eatenUp);
      totalBerryFeedPower -= bite;
      if (GameObject* piece = eatenUp.Get()) Remove(piece);
      need -= bite;
      eaten += bite;
    }
    if (eaten < kDailyNeed) {
      human->ChangeHealth(eaten == 1 ? kDamageAfterOneUnit : kDamageAfterNothing);
      ++hungryCount;
    }
    if (human->health <= 0) {
      human->Die();
      ++deadCount;
      std::erase(humans, ref);
    }
  }

  SetDayText(day);
  UpdateFoodText();
  // What the meal ate and who starved are gone for good: a game loaded after this meal must not find
  // them on the board again beside the new day. A village that died out is not stored as a board
  // without villagers: the game-over screen takes it from here.
  const bool someoneLeft =
      std::any_of(humans.begin(), humans.end(), [](const Ref<Human>& h) { return static_cast<bool>(h); });
  if ((totalBerryFeedPower != stockBefore || deadCount > 0) && someoneLeft) SaveGameDelayed();
  events.mealServed.Raise({stockBefore - totalBerryFeedPower, static_cast<int>(eaters.size()), hungryCount, deadCount});
  return {hungryCount, deadCount};
}

}  // namespace cb
