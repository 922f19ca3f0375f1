#pragma once
// What the settlement tells whoever keeps track of it (the chronicle): food coming onto the board
// and leaving it, the end-of-day meal, coins and villagers, each as it happens. Raised by the
// GameManager (and by a villager's death); nobody needs to listen.
#include "platform/core/event.h"

namespace cb {

struct MealServed {
  int eaten = 0;   // food units eaten
  int eaters = 0;  // villagers who came to the meal
  int hungry = 0;
  int dead = 0;    // starved at this meal
};

struct SettlementEvents {
  Event<int> foodAdded;      // units a food element brought when it arrived
  Event<int> foodWithdrawn;  // units a food element took with it when it left uneaten
  Event<const MealServed&> mealServed;
  Event<int> coinsChanged;   // by how much, either sign
  Event<> villagerJoined;
  Event<> villagerDied;      // once for each villager, when its death is asked for
};

}  // namespace cb
