#pragma once
// One running fight: the two sides, where it started, the numbers it was started with, its bar and
// the routine that currently runs it. Owned by BattleManager::activeBattles.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class Animal;
class GameObject;
class Human;
class Slider;

struct BattleProcess {
  std::vector<Ref<Animal>> animals;  // may go stale; test before use
  std::vector<Ref<Human>> humans;
  glm::vec3 centerPosition{0.0f};
  float attackInterval = 2.0f;  // seconds of game time
  float chanceAnimalAttacks = 0.3f;
  int damageToHuman = 1;
  int damageFromOneHuman = 1;
  Ref<GameObject> sliderGO;
  Ref<Slider> slider;
  RoutineHandle fightRoutine;
};

}  // namespace cb
