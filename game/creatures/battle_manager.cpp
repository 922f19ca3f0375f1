/*
 * Finds the living animals and humans around a drop, leaves out those already fighting, and sends
 * the rest into a running battle within reach or a new one. The manager that holds Instance
 * installs the drag hooks and subscribes to pickups; a second one removes itself. These callbacks
 * hold a Ref and test it on each call, and removal withdraws them. Joining marks the newcomers as
 * fighting, turns the opponents to face each other and restarts the battle's routine.
 */
#include "game/creatures/battle_manager.h"

#include <algorithm>

#include "game/board/drag_hooks.h"
#include "game/board/element_picked_up.h"
#include "game/creatures/animal.h"
#include "game/creatures/human.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/physics/physics.h"

namespace cb {
namespace {

// Compares ids, so list entries are never dereferenced; participant is, and must not be null.
template <class T>
bool Lists(const std::vector<Ref<T>>& list, const T* participant) {
  return std::any_of(list.begin(), list.end(), [participant](const Ref<T>& r) { return r.Id() == participant->Id(); });
}

// Participants on the objects the sphere touches, each once, in the order the query reports them.
template <class T>
std::vector<T*> Gather(glm::vec3 center, float radius) {
  std::vector<T*> found;
  // Triggers count too: an animal with ignoreCollisions has its collider made a trigger and would
  // otherwise be missed.
  for (Collider* collider : Physics::OverlapSphere(center, radius, kAllLayers, TriggerInteraction::Collide)) {
    T* participant = collider->gameObject()->GetComponent<T>();
    if (!participant || participant->health <= 0) continue;
    // An object with several colliders in the sphere comes up once for each of them.
    if (std::find(found.begin(), found.end(), participant) != found.end()) continue;
    found.push_back(participant);
  }
  return found;
}

// Checks against every active battle, not just those near the drop, so nobody ends up in two at
// once.
template <class T>
std::vector<T*> NotFighting(const BattleManager& manager, const std::vector<T*>& all) {
  std::vector<T*> newcomers;
  for (T* p : all)
    if (!manager.IsInOngoingBattle(p)) newcomers.push_back(p);
  return newcomers;
}

}  // namespace

void BattleManager::ApplySettings(const BattleSettings& settings) {
  battleRadius = settings.battleRadius;
  attackInterval = settings.attackInterval;
  chanceAnimalAttacks = settings.chanceAnimalAttacks;
  damageToHuman = settings.damageToHuman;
  damageFromOneHuman = settings.damageFromOneHuman;
}

void BattleManager::OnCreate() {
  // Returns before the hooks are set, so they stay bound to the first manager.
  if (Instance && Instance.Get() != this) {
    Remove(gameObject());
    return;
  }
  Instance = this;
  DragHooks::tryStartBattle = [self = Ref<BattleManager>(this)](glm::vec3 position, float radius) {
    if (self) self->TryStartBattle(position, radius);
  };
  // A villager dropped on a living animal fights it, and an animal dropped on a villager.
  DragHooks::wouldFight = [](GameObject& carried, GameObject& target) {
    auto alive = [](auto* p) { return p && p->health > 0; };
    return (alive(carried.GetComponent<Human>()) && alive(target.GetComponent<Animal>())) ||
           (alive(carried.GetComponent<Animal>()) && alive(target.GetComponent<Human>()));
  };
}

void BattleManager::OnEnable() {
  // A zero token means not subscribed. The test keeps a repeated enable from adding a second
  // handler, and a duplicate awaiting removal from adding one at all.
  if (Instance.Get() != this || pickedUpToken_ != 0) return;
  pickedUpToken_ = OnElementPickedUp.Add([self = Ref<BattleManager>(this)](Element* picked) {
    if (self) self->HandleElementPickedUp(picked);
  });
}

void BattleManager::OnDisable() { Unsubscribe(); }

void BattleManager::OnRemove() {
  Unsubscribe();
  // A duplicate being removed must not take away the hooks of the manager in charge.
  if (Instance.Get() != this) return;
  Instance.Reset();
  DragHooks::tryStartBattle = nullptr;
  DragHooks::wouldFight = nullptr;
}

void BattleManager::Unsubscribe() {
  // Disabling and removal both come through here; the zeroed token makes the second call do
  // nothing.
  if (pickedUpToken_ == 0) return;
  OnElementPickedUp.Remove(pickedUpToken_);
  pickedUpToken_ = 0;
}

bool BattleManager::IsInOngoingBattle(const Animal* animal) const {
  return animal && std::any_of(activeBattles.begin(), activeBattles.end(),
                               [animal](const auto& bp) { return Lists(bp->animals, animal); });
}

bool BattleManager::IsInOngoingBattle(const Human* human) const {
  return human && std::any_of(activeBattles.begin(), activeBattles.end(),
                              [human](const auto& bp) { return Lists(bp->humans, human); });
}

std::vector<Animal*> BattleManager::GetNearbyAnimals(glm::vec3 center, float radius) const {
  return Gather<Animal>(center, radius);
}

std::vector<Human*> BattleManager::GetNearbyHumans(glm::vec3 center, float radius) const {
  return Gather<Human>(center, radius);
}

void BattleManager::TryStartBattle(glm::vec3 position, float radius) {
  const std::vector<Animal*> animals = GetNearbyAnimals(position, radius);
  const std::vector<Human*> humans = GetNearbyHumans(position, radius);
  if (animals.empty() && humans.empty()) return;
  const std::vector<Animal*> newAnimals = NotFighting(*this, animals);
  const std::vector<Human*> newHumans = NotFighting(*this, humans);
  // One empty side is no reason to stop: a lone animal or human may still reinforce a battle
  // nearby.
  if (newAnimals.empty() && newHumans.empty()) return;

  // With a radius of 3 the reach is 6: a drop 5.5 from a battle's centre joins it, one 6.5 away
  // starts its own. The first battle in list order within reach is taken, not the nearest.
  const float joinDistance = 2.0f * battleRadius;
  for (const auto& battle : activeBattles) {
    if (glm::distance(battle->centerPosition, position) <= joinDistance) {
      // May end the battle and free it: the walk stops here.
      AddParticipantsToBattle(*battle, newAnimals, newHumans);
      return;
    }
  }
  StartBattleProcess(newAnimals, newHumans, position);
}

void BattleManager::AddParticipantsToBattle(BattleProcess& battle, const std::vector<Animal*>& newAnimals,
                                            const std::vector<Human*>& newHumans) {
  bool joined = false;
  for (Animal* animal : newAnimals) {
    if (Lists(battle.animals, animal)) continue;
    battle.animals.emplace_back(animal);
    // Sets isFighting, so IsFree turns false and the animal stops walking.
    animal->SetIsWorking(true);
    joined = true;
  }
  for (Human* human : newHumans) {
    if (Lists(battle.humans, human)) continue;
    battle.humans.emplace_back(human);
    human->SetInBattle(true);
    joined = true;
  }
  // With nobody added the routine runs on undisturbed; a restart would reset its wait between
  // strikes.
  if (!joined) return;
  if (battle.fightRoutine) StopRoutine(battle.fightRoutine);
  // The stopped routine's handle is cleared so that RestartRoutine does not find it again. Facing
  // comes before the restart because the battle may be gone afterwards, so nothing may touch it
  // after that call.
  battle.fightRoutine = {};
  FaceAllOpponents(battle);
  RestartRoutine(&battle);
}

}  // namespace cb
