// BattleManager: starting, running and ending battles.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/board/element.h"
#include "game/creatures/animal.h"
#include "game/creatures/battle_manager.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

constexpr float kSliderLift = 2.0f;
constexpr const char* kSliderName = "Battle Progress";
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// A stale or empty reference counts as dead, just like health at 0 or below, so this one test is
// enough before a participant is used.
template <class T>
bool Living(const Ref<T>& participant) {
  const T* p = participant.Get();
  return p && p->health > 0;
}

// The result is a snapshot of raw pointers: someone who falls later stays in it, so a loop that
// deals damage has to read health again.
template <class T>
std::vector<T*> LivingMembers(const std::vector<Ref<T>>& list) {
  std::vector<T*> living;
  for (const Ref<T>& r : list)
    if (Living(r)) living.push_back(r.Get());
  return living;
}

// The list must not be empty; the drawn index is used without a check.
template <class T>
T* AnyOf(const std::vector<T*>& list) {
  return list[static_cast<size_t>(Random::Range(0, static_cast<int>(list.size())))];
}

// Level: nobody tilts towards an opponent at another height. The models face away from their
// forward axis, hence the half turn.
void TurnTowards(Transform& t, glm::vec3 from, glm::vec3 to) {
  const glm::vec3 target(to.x, from.y, to.z);
  if (glm::length(target - from) < 1e-6f) return;  // same spot: no direction to face
  t.LookAt(target, kUp);
  t.SetRotation(t.Rotation() * glm::angleAxis(glm::pi<float>(), kUp));
}

// Shows how much of the interval has passed: 0.5 of 2 seconds gives 0.25. The last frame may
// overshoot the interval, hence the clamp, and an interval of 0 shows a full bar instead of
// dividing by zero.
void SetProgress(const BattleProcess& bp, float timer) {
  Slider* slider = bp.slider.Get();
  if (!slider) return;
  slider->SetValue(bp.attackInterval > 0.0f ? std::clamp(timer / bp.attackInterval, 0.0f, 1.0f) : 1.0f);
}

}  // namespace

// Compares addresses only and never reads through bp, so it can be asked about a battle that has
// already been destroyed. The routine relies on this after each wait.
bool BattleManager::IsActive(const BattleProcess* bp) const {
  return std::any_of(activeBattles.begin(), activeBattles.end(), [bp](const auto& p) { return p.get() == bp; });
}

bool BattleManager::HasLiving(const std::vector<Ref<Animal>>& animals) {
  return std::any_of(animals.begin(), animals.end(), [](const Ref<Animal>& a) { return Living(a); });
}

bool BattleManager::HasLiving(const std::vector<Ref<Human>>& humans) {
  return std::any_of(humans.begin(), humans.end(), [](const Ref<Human>& h) { return Living(h); });
}

// Drops stale references together with the fallen. The working and battle flags of those dropped
// are not touched.
void BattleManager::RemoveDead(BattleProcess& bp) {
  std::erase_if(bp.animals, [](const Ref<Animal>& a) { return !Living(a); });
  std::erase_if(bp.humans, [](const Ref<Human>& h) { return !Living(h); });
}

// Copies the manager's numbers into the battle, so changing them later affects only battles
// started afterwards. Only two empty lists are refused; with one side empty the battle is
// registered and the routine's first check ends it.
void BattleManager::StartBattleProcess(const std::vector<Animal*>& newAnimals, const std::vector<Human*>& newHumans,
                                       glm::vec3 center) {
  if (newAnimals.empty() && newHumans.empty()) return;
  auto bp = std::make_unique<BattleProcess>();
  for (Animal* a : newAnimals) bp->animals.emplace_back(a);
  for (Human* h : newHumans) bp->humans.emplace_back(h);
  bp->centerPosition = center;
  bp->attackInterval = attackInterval;
  bp->chanceAnimalAttacks = chanceAnimalAttacks;
  // A hit of 0 would never end a battle.
  bp->damageToHuman = std::max(1, damageToHuman);
  bp->damageFromOneHuman = std::max(1, damageFromOneHuman);

  for (Animal* a : newAnimals) a->SetIsWorking(true);
  for (Human* h : newHumans) h->SetInBattle(true);

  const GameObject* tmpl = sliderTemplate.Get();
  GameObject* parent = sliderParent.Get();
  // The bar is optional: without a template or a parent both slider references stay empty, and
  // SetProgress and EndBattle pass over them.
  if (tmpl && parent) {
    GameObject* bar = Clone(*tmpl, center + glm::vec3(0.0f, kSliderLift, 0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), parent);
    bar->name = kSliderName;
    bp->sliderGO = bar;
    bp->slider = bar->GetComponentInChildren<Slider>(true);
    if (Slider* slider = bp->slider.Get()) slider->SetValue(0.0f);
    if (Camera* camera = Camera::main()) bar->transform().LookAt(camera->transform().Position());
  }

  // The list holds unique_ptrs, so this address stays valid when the vector grows. The battle has
  // to be listed before its routine starts, because EndBattle ignores one that is not.
  BattleProcess* raw = bp.get();
  activeBattles.push_back(std::move(bp));
  FaceAllOpponents(*raw);
  // The battle may already be over and destroyed when this returns, so raw must not be used after
  // it.
  RestartRoutine(raw);
}

// The new routine counts from zero, so a restart also throws away the part of the interval already
// waited.
void BattleManager::RestartRoutine(BattleProcess* bp) {
  if (bp->fightRoutine) StopRoutine(bp->fightRoutine);
  bp->fightRoutine = {};
  // The first step runs inside this call and may already end the battle.
  RoutineHandle handle = StartRoutine(BattleRoutine(bp));
  // If the first step ended the battle, bp points at freed memory; storing the handle is allowed
  // only while the battle is still listed.
  if (IsActive(bp)) bp->fightRoutine = handle;
}

// Each cycle waits out the interval, clears away the dead, turns the sides to each other and lets
// one side strike. EndBattle destroys *bp, so every path through it leaves the coroutine at once.
Routine BattleManager::BattleRoutine(BattleProcess* bp) {
  while (true) {
    if (!HasLiving(bp->animals) || !HasLiving(bp->humans)) {
      EndBattle(*bp);
      co_return;
    }
    // At least one frame per cycle, so even a zero interval cannot fight a whole battle in one frame.
    float timer = 0.0f;
    do {
      // Scaled by game speed: an interval of 2 at speed 2 passes in about one second of deltaTime.
      timer += Time::deltaTime * GameManager::gameSpeed;
      SetProgress(*bp, timer);
      co_await NextFrame();
      // The battle may have ended while the routine was suspended. This must come before the loop
      // condition, which reads bp again.
      if (!IsActive(bp)) co_return;
    } while (timer < bp->attackInterval);

    RemoveDead(*bp);
    // Participants can die or vanish during the wait, so the check at the top of the cycle no
    // longer holds here.
    if (!HasLiving(bp->animals) || !HasLiving(bp->humans)) {
      EndBattle(*bp);
      co_return;
    }
    FaceAllOpponents(*bp);
    Strike(*bp);
  }
}

// Targets are drawn among the opponents still standing: one who fell earlier in the same strike is
// not hit again (a second death would drop a second set of spoils).
void BattleManager::Strike(BattleProcess& bp) {
  // One draw picks the side for the whole strike, and then each living member of that side hits
  // once. A chance of 0.3 gives the animals about three strikes in ten and the humans the rest.
  if (Random::Value() < bp.chanceAnimalAttacks) {
    for (Animal* animal : LivingMembers(bp.animals)) {
      if (animal->health <= 0) continue;
      const std::vector<Human*> targets = LivingMembers(bp.humans);
      // AnyOf needs a non-empty list. Ending the battle is left to the routine, whose next check
      // finds the empty side.
      if (targets.empty()) return;
      Human* target = AnyOf(targets);
      FacePair(*animal->gameObject(), *target->gameObject());
      // The damage is at least 1, so health really falls: a villager at 10 hit for 1 drops to 9
      // and dies on the tenth such hit.
      target->ChangeHealth(-bp.damageToHuman);
    }
  } else {
    for (Human* human : LivingMembers(bp.humans)) {
      if (human->health <= 0) continue;
      const std::vector<Animal*> targets = LivingMembers(bp.animals);
      if (targets.empty()) return;
      Animal* target = AnyOf(targets);
      FacePair(*human->gameObject(), *target->gameObject());
      target->ChangeHealth(-bp.damageFromOneHuman);
    }
  }
}

// Opponents are drawn at random and FacePair turns both partners, so a later pair can turn someone
// away from an earlier one; the last pairing counts.
void BattleManager::FaceAllOpponents(BattleProcess& bp) {
  RemoveDead(bp);
  if (!HasLiving(bp.animals) || !HasLiving(bp.humans)) return;
  const std::vector<Animal*> animals = LivingMembers(bp.animals);
  const std::vector<Human*> humans = LivingMembers(bp.humans);
  for (Animal* a : animals) FacePair(*a->gameObject(), *AnyOf(humans)->gameObject());
  for (Human* h : humans) FacePair(*h->gameObject(), *AnyOf(animals)->gameObject());
}

void BattleManager::FacePair(GameObject& a, GameObject& b) {
  const glm::vec3 pa = a.transform().Position();
  const glm::vec3 pb = b.transform().Position();
  TurnTowards(a.transform(), pa, pb);
  TurnTowards(b.transform(), pb, pa);
}

// Destroys the battle, so callers must not touch bp afterwards. It does not stop the routine: the
// routine calls it itself and then returns, while others go through CancelBattle. A battle no
// longer listed is left alone.
void BattleManager::EndBattle(BattleProcess& bp) {
  if (!IsActive(&bp)) return;
  for (Animal* a : LivingMembers(bp.animals)) a->SetIsWorking(false);
  for (Human* h : LivingMembers(bp.humans)) h->SetInBattle(false);
  if (GameObject* bar = bp.sliderGO.Get()) Remove(bar);
  const BattleProcess* ended = &bp;
  std::erase_if(activeBattles, [ended](const auto& p) { return p.get() == ended; });
}

// For ending a battle from outside its routine: the routine is stopped first, since it holds a
// plain pointer to the battle that EndBattle destroys.
void BattleManager::CancelBattle(BattleProcess& bp) {
  if (bp.fightRoutine) StopRoutine(bp.fightRoutine);
  bp.fightRoutine = {};
  EndBattle(bp);
}

// Takes a lifted creature out of the first battle that lists it. With two humans against one
// animal, lifting one human restarts the fight with the other, while lifting the animal cancels
// it.
void BattleManager::HandleElementPickedUp(Element* pickedElement) {
  if (!pickedElement) return;
  GameObject* object = pickedElement->gameObject();
  Animal* animal = object->GetComponent<Animal>();
  Human* human = object->GetComponent<Human>();
  if (!animal && !human) return;

  BattleProcess* battle = nullptr;
  for (const auto& bp : activeBattles) {
    const bool listsAnimal = animal && std::any_of(bp->animals.begin(), bp->animals.end(),
                                                   [animal](const Ref<Animal>& a) { return a.Id() == animal->Id(); });
    const bool listsHuman = human && std::any_of(bp->humans.begin(), bp->humans.end(),
                                                 [human](const Ref<Human>& h) { return h.Id() == human->Id(); });
    if (listsAnimal || listsHuman) {
      battle = bp.get();
      break;
    }
  }
  if (!battle) return;

  if (animal) {
    std::erase_if(battle->animals, [animal](const Ref<Animal>& a) { return a.Id() == animal->Id(); });
    // Cleared here because the creature has just left the list, and EndBattle resets only those
    // still on it.
    animal->SetIsWorking(false);
  }
  if (human) {
    std::erase_if(battle->humans, [human](const Ref<Human>& h) { return h.Id() == human->Id(); });
    human->SetInBattle(false);
  }
  RemoveDead(*battle);
  if (HasLiving(battle->animals) && HasLiving(battle->humans)) {
    RestartRoutine(battle);
  } else {
    CancelBattle(*battle);
  }
}

}  // namespace cb
