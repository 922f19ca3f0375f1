// ElementCombiner: running, completing and cancelling combinations.
#include <algorithm>

#include "game/board/element.h"
#include "game/board/landing_spots.h"
#include "game/board/save_hook.h"
#include "game/board/weighted_result.h"
#include "game/crafting/combination_completed.h"
#include "game/crafting/crafting_hooks.h"
#include "game/crafting/element_combiner.h"
#include "game/crafting/produced_tasks.h"
#include "game/creatures/human.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace cb {
namespace {

constexpr int kVillagerIndex = 0;
// An index into the recipe book's templates, so the book needs at least 25 elements for a
// blueprint to appear.
constexpr int kBlueprintIndex = 24;
constexpr float kResultHeight = 2.0f;
constexpr float kSliderLift = 3.0f;
constexpr float kBlueprintLift = 1.0f;

// One missing ingredient is enough to end a process, so this is asked before each step of progress
// and again before completion.
bool AllIngredientsExist(const CombinationProcess& process) {
  return std::all_of(process.ingredients.begin(), process.ingredients.end(),
                     [](const Ref<Element>& e) { return static_cast<bool>(e); });
}

// A villager carries the mark twice, on its Element and on its Human; changing both here keeps
// them from disagreeing.
void SetTaken(Element& element, bool taken) {
  element.isBeingCombined = taken;
  if (element.elementIndex != kVillagerIndex) return;
  if (Human* villager = element.gameObject()->GetComponent<Human>()) villager->SetInCombination(taken);
}

// Passes over ingredients that are already gone, so it also works after some were used up. A
// second call only sets the same flags again.
void FreeIngredients(const CombinationProcess& process) {
  for (const Ref<Element>& e : process.ingredients)
    if (Element* element = e.Get()) SetTaken(*element, false);
}

// The clamp matters on the last frame, when elapsed usually runs past the recipe's time. A process
// without a slider runs just the same.
void SetProgress(const CombinationProcess& process, float value) {
  if (Slider* slider = process.slider.Get()) slider->SetValue(std::clamp(value, 0.0f, 1.0f));
}

}  // namespace

// Compares addresses and never reads the process, so it can be asked about one that may already
// have been freed.
bool ElementCombiner::IsActive(const CombinationProcess* process) const {
  return std::any_of(activeCombinations.begin(), activeCombinations.end(),
                     [process](const auto& p) { return p.get() == process; });
}

// The list owns its processes, so this frees the process; pointers and references to it must not
// be used afterwards.
void ElementCombiner::RemoveFromActive(const CombinationProcess* process) {
  std::erase_if(activeCombinations, [process](const auto& p) { return p.get() == process; });
}

void ElementCombiner::StartCombinationProcess(const std::vector<Element*>& usedElements, int recipeIndex,
                                              glm::vec3 combineCenter) {
  // A refusal leaves the list as it was, which is how ResumeCombinationProcess notices it.
  if (!recipeBook || recipeIndex < 0 || recipeIndex >= static_cast<int>(recipeBook->recipes.size())) return;
  const Recipe& recipe = recipeBook->recipes[static_cast<size_t>(recipeIndex)];

  auto process = std::make_unique<CombinationProcess>();
  if (const GameObject* tmpl = sliderTemplate.Get()) {
    GameObject* sliderObject = Clone(*tmpl, combineCenter + glm::vec3(0.0f, kSliderLift, 0.0f),
                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f), sliderParent.Get());
    process->sliderGO = sliderObject;
    process->slider = sliderObject->GetComponentInChildren<Slider>(true);
  }
  for (Element* e : usedElements) {
    SetTaken(*e, true);
    process->ingredients.emplace_back(e);
  }
  process->recipeIndex = recipeIndex;
  // The ingredients' own height is dropped: results start from a fixed 2.0 above the ground.
  process->centerPosition = glm::vec3(combineCenter.x, kResultHeight, combineCenter.z);
  process->timeToMake = recipe.timeToMake;
  if (GameObject* sliderObject = process->sliderGO.Get()) {
    if (Camera* camera = Camera::main()) sliderObject->transform().LookAt(camera->transform().Position());
  }
  // Listed before its first cycle runs, so a cycle that ends at once still finds its process.
  CombinationProcess* raw = process.get();
  activeCombinations.push_back(std::move(process));
  StartCycle(raw);
}

void ElementCombiner::ResumeCombinationProcess(const std::vector<Element*>& usedElements, int recipeIndex,
                                               float elapsed) {
  if (usedElements.empty()) return;
  // All elements are checked before the first is marked, so a refusal leaves none of them half
  // taken.
  for (Element* e : usedElements)
    if (e->isBeingCombined) return;  // already at work elsewhere
  glm::vec3 centre(0.0f);
  for (Element* e : usedElements) centre += e->transform().Position();
  centre /= static_cast<float>(usedElements.size());
  const size_t before = activeCombinations.size();
  StartCombinationProcess(usedElements, recipeIndex, centre);
  // If the list did not grow, its last entry is some other process, or there is none, and must not
  // be given this elapsed time.
  if (activeCombinations.size() <= before) return;
  CombinationProcess& process = *activeCombinations.back();
  // Written after the start because a cycle begins by setting elapsed to zero. A saved 6 of a time
  // of 10 puts the slider at 0.6.
  process.elapsed = std::max(0.0f, elapsed);
  SetProgress(process, process.timeToMake > 0.0f ? process.elapsed / process.timeToMake : 1.0f);
}

// The routine's first step can cancel the process and free it, so the handle is stored only if the
// process is still listed.
void ElementCombiner::StartCycle(CombinationProcess* process) {
  RoutineHandle handle = StartRoutine(CombinationRoutine(process));
  if (IsActive(process)) process->routine = handle;
}

Routine ElementCombiner::CombinationRoutine(CombinationProcess* process) {
  process->elapsed = 0.0f;
  SetProgress(*process, 0.0f);
  // At least one frame per cycle, even for a zero time: a repeating cycle must never complete
  // inside its own start.
  do {
    if (!AllIngredientsExist(*process)) {
      // Frees the process, so the routine has to return without touching it again.
      CancelCombination(*process, true);
      co_return;
    }
    // Progress follows the game speed: at 2 the slider fills twice as fast, at 0 it stands still.
    process->elapsed += Time::deltaTime * GameManager::gameSpeed;
    SetProgress(*process, process->timeToMake > 0.0f ? process->elapsed / process->timeToMake : 1.0f);
    co_await NextFrame();
  } while (process->elapsed < process->timeToMake);

  if (!AllIngredientsExist(*process)) {
    CancelCombination(*process, true);
    co_return;
  }
  // May end the process and free it: nothing here touches it afterwards.
  CompleteCombination(*process);
}

// Finishes one cycle in a fixed order: wear down the ingredients, spawn the results, raise the
// event, drop a blueprint if one is due, ask for a save, then either start the next cycle or end
// the process.
void ElementCombiner::CompleteCombination(CombinationProcess& process) {
  if (!IsActive(&process)) return;
  if (!AllIngredientsExist(process)) {
    CancelCombination(process, true);
    return;
  }
  bool repeat = true;
  // The loop goes on after an ingredient is used up, so each destructible one pays for this cycle.
  // With 3 and 1 uses left, they end at 2 and 0, the second is removed and the process does not
  // repeat. Ingredients that are not destructible never stop it.
  for (const Ref<Element>& ref : process.ingredients) {
    Element& e = *ref;
    if (!e.isDestructable) continue;
    --e.usesLeft;
    if (e.usesLeft <= 0) {
      Remove(e.gameObject());
      repeat = false;
    }
  }

  const SharedRecipeBook book = recipeBook;
  // Stands in when there is no book: with no templates and no recipes, the checks below spawn
  // nothing.
  const RecipeBook empty;
  const RecipeBook& catalogue = book ? *book : empty;
  const int templateCount = static_cast<int>(catalogue.possibleElements.size());
  const glm::quat noRotation(1.0f, 0.0f, 0.0f, 0.0f);
  // Around the pile, not on it: the workers stay visible and the results stay out of its next match.
  LandingRing ring(process.centerPosition);
  // Each call asks the same ring for its next spot, and the blueprint below does so too. Tasks and
  // listeners hear of an element only if it had a template to clone.
  auto spawn = [&](int e) {
    const GameObject* tmpl = catalogue.Template(e);
    if (!tmpl) return;
    const float height = process.centerPosition.y;
    const glm::vec3 spot = ring.Next(LandingNeedsOf(*tmpl, height)) + glm::vec3(0.0f, height, 0.0f);
    GameObject* result = Clone(*tmpl, spot, noRotation);
    if (Element* element = result->GetComponent<Element>()) element->Bounce();
    CheckForTaskUpdates(e);
    OnElementProduced.Raise(e);
  };
  if (process.recipeIndex >= 0 && process.recipeIndex < static_cast<int>(catalogue.recipes.size())) {
    const Recipe& recipe = catalogue.recipes[static_cast<size_t>(process.recipeIndex)];
    // Such a recipe yields every listed result with a valid index, and bad indexes are passed over
    // silently. Otherwise one result is drawn by weight, and a bad index is logged.
    if (recipe.spawnAllResults) {
      for (int e : recipe.resultIndexes)
        if (e >= 0 && e < templateCount) spawn(e);
    } else {
      const int e = GetWeightedResultIndex(recipe);
      if (e < 0 || e >= templateCount) {
        Log::Warning("No valid result or out-of-bounds index selected for this recipe!");
      } else {
        spawn(e);
      }
    }
  }

  OnCombinationCompleted->Raise(glm::vec3(process.centerPosition.x, 0.f, process.centerPosition.z));

  // Completing a recipe whose blueprint is not yet discovered drops that blueprint, marked with
  // the recipe's index so that it stands for this recipe.
  if (!IsBlueprintDiscovered(process.recipeIndex)) {
    if (const GameObject* tmpl = templateCount > kBlueprintIndex ? catalogue.Template(kBlueprintIndex) : nullptr) {
      // Not bounced: it only falls, so its own width is all it drifts.
      const float height = process.centerPosition.y + kBlueprintLift;
      const glm::vec3 spot = ring.Next(LandingNeedsOf(*tmpl, height, false)) + glm::vec3(0.0f, height, 0.0f);
      GameObject* blueprint = Clone(*tmpl, spot, noRotation);
      MarkAccidentalBlueprint(*blueprint, process.recipeIndex);
    } else {
      Log::Warning("Blueprint template index 24 is not valid!");
    }
  }

  if (HasSaveManager()) SaveGameDelayed();

  // The next cycle reuses the process, its slider and its ingredients, which stay marked as taken
  // in between.
  if (repeat) {
    StartCycle(&process);
    return;
  }
  FreeIngredients(process);
  // Called with false so that the process is still alive on return; the removal that frees it
  // comes last.
  CancelCombination(process, false);
  RemoveFromActive(&process);
}

// With removeFromList true the process is freed before this returns, so the caller's reference is
// dead.
void ElementCombiner::CancelCombination(CombinationProcess& process, bool removeFromList) {
  // Stopped before the process can be freed, because a waiting routine would otherwise resume with
  // a pointer to it.
  if (process.routine) StopRoutine(process.routine);
  process.routine = {};
  if (GameObject* sliderObject = process.sliderGO.Get()) Remove(sliderObject);
  FreeIngredients(process);
  if (removeFromList) RemoveFromActive(&process);
}

void ElementCombiner::HandleElementPickedUp(Element* pickedElement) {
  if (!pickedElement) return;
  // Collected first, since cancelling erases from activeCombinations and would upset the loop over
  // it. IsActive is asked again because an earlier cancel may have changed the list.
  std::vector<CombinationProcess*> holding;
  for (const auto& p : activeCombinations) {
    for (const Ref<Element>& e : p->ingredients) {
      if (e == pickedElement) {
        holding.push_back(p.get());
        break;
      }
    }
  }
  for (CombinationProcess* p : holding)
    if (IsActive(p)) CancelCombination(*p, true);
}

void ElementCombiner::CheckForTaskUpdates(int producedIndex) {
  if (!HasTaskManager()) return;
  // Runs once for each element spawned, so a recipe that yields three of a kind advances its tasks
  // by three.
  for (const char* task : TasksAdvancedByProducing(producedIndex)) UpdateTaskProgress(task, 1);
}

int ElementCombiner::GetWeightedResultIndex(const Recipe& recipe) { return PickWeightedResult(recipe); }

}  // namespace cb
