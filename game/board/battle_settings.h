#pragma once
// The battle manager's numbers, copied into every new battle.

namespace cb {

struct BattleSettings {
  float battleRadius = 3.0f;
  float attackInterval = 2.0f;       // seconds of game time between strikes
  float chanceAnimalAttacks = 0.3f;  // 0..1
  int damageToHuman = 1;             // at least 1
  int damageFromOneHuman = 1;        // at least 1
};

}  // namespace cb
