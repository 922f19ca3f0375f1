#pragma once
// The scene's battle coordinator. A drop gathers the living animals and villagers around it that are
// not fighting yet; they join a running battle close by or start a new one, fought in timed strikes
// by game time until one side is gone. Picking a participant up takes it out of its battle.
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "game/board/battle_settings.h"
#include "game/creatures/battle_process.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class Animal;
class Element;
class GameObject;
class Human;

class BattleManager : public Behaviour<BattleManager> {
 public:
  using BattleProcess = cb::BattleProcess;

  static inline Ref<BattleManager> Instance;

  float battleRadius = 3.0f;  // a battle within twice this of a drop takes the newcomers
  float attackInterval = 2.0f;
  float chanceAnimalAttacks = 0.3f;
  int damageToHuman = 1;
  int damageFromOneHuman = 1;
  Ref<GameObject> sliderTemplate;
  Ref<GameObject> sliderParent;
  // Boxed so a battle's routine can hold it across frames while the list changes.
  std::vector<std::unique_ptr<BattleProcess>> activeBattles;

  BattleManager() = default;
  // A copy runs nothing: running battles belong to the manager that started them.
  BattleManager(const BattleManager& other)
      : Behaviour(other), battleRadius(other.battleRadius), attackInterval(other.attackInterval),
        chanceAnimalAttacks(other.chanceAnimalAttacks), damageToHuman(other.damageToHuman),
        damageFromOneHuman(other.damageFromOneHuman), sliderTemplate(other.sliderTemplate),
        sliderParent(other.sliderParent) {}

  void ApplySettings(const BattleSettings& settings);

  // Detection (battle_manager.cpp).
  void TryStartBattle(glm::vec3 position, float radius);
  bool IsInOngoingBattle(const Animal* animal) const;
  bool IsInOngoingBattle(const Human* human) const;
  std::vector<Animal*> GetNearbyAnimals(glm::vec3 center, float radius) const;
  std::vector<Human*> GetNearbyHumans(glm::vec3 center, float radius) const;
  void AddParticipantsToBattle(BattleProcess& battle, const std::vector<Animal*>& newAnimals,
                               const std::vector<Human*>& newHumans);

  // The fight (battle_routine.cpp).
  void StartBattleProcess(const std::vector<Animal*>& newAnimals, const std::vector<Human*>& newHumans,
                          glm::vec3 center);
  Routine BattleRoutine(BattleProcess* bp);
  void FaceAllOpponents(BattleProcess& bp);
  static void FacePair(GameObject& a, GameObject& b);
  static void RemoveDead(BattleProcess& bp);
  static bool HasLiving(const std::vector<Ref<Animal>>& animals);
  static bool HasLiving(const std::vector<Ref<Human>>& humans);
  void EndBattle(BattleProcess& bp);
  void CancelBattle(BattleProcess& bp);
  void HandleElementPickedUp(Element* pickedElement);

  bool IsActive(const BattleProcess* bp) const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRemove() override;

 private:
  void Unsubscribe();
  // Stops the battle's routine if it has one and runs a new one from a zero wait.
  void RestartRoutine(BattleProcess* bp);
  void Strike(BattleProcess& bp);
  int pickedUpToken_ = 0;
};

}  // namespace cb
