#include "game/chronicle/chronicle_keeper.h"

#include <algorithm>
#include <cstdlib>

#include "game/board/element.h"
#include "game/chronicle/chronicle_store.h"
#include "game/chronicle/run_seed.h"
#include "game/crafting/element_combiner.h"
#include "game/creatures/human.h"
#include "game/goals/blueprint.h"
#include "game/goals/task_manager.h"
#include "game/settlement/game_manager.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/store/player_prefs.h"

namespace cb {
namespace {

constexpr int kHouseIndex = 11;
constexpr int kFoodPerVillager = 2;

}  // namespace

void ChronicleKeeper::OnCreate() {
  Instance = this;
  generation_ = ChronicleStore::generation;
  chronicle_ = ReadStoredChronicle();
  if (!chronicle_.seed) chronicle_.seed = TakeRunSeed();
  // Creation steps run before any start step, and nothing draws a random number while it is
  // created: every draw of the scene comes after this.
  Random::Seed(RandomSeedForDay(*chronicle_.seed, PlayerPrefs::GetInt("Day", 1)));
  Subscribe();
}

void ChronicleKeeper::OnStart() {
  Ref<ChronicleKeeper> self(this);
  if ((combiner_ = ElementCombiner::Instance))
    producedToken_ = combiner_->OnElementProduced.Add([self](int index) {
      if (self) self->NoteProduced(index);
    });
  if ((taskManager_ = TaskManager::Instance))
    taskToken_ = taskManager_->OnTaskUpdated.Add([self](Task_& task) {
      if (self) self->NoteTask(task);
    });
}

void ChronicleKeeper::Subscribe() {
  GameManager* gm = gameManager.Get();
  if (!gm) return;
  Ref<ChronicleKeeper> self(this);
  auto when = [self](auto note) {
    return [self, note](auto... args) {
      if (ChronicleKeeper* keeper = self.Get(); keeper && keeper->IsCounting()) note(*keeper, args...);
    };
  };
  SettlementEvents& events = gm->events;
  foodAddedToken_ = events.foodAdded.Add(when([](ChronicleKeeper& k, int units) { k.chronicle_.today.foodMade += units; }));
  foodWithdrawnToken_ =
      events.foodWithdrawn.Add(when([](ChronicleKeeper& k, int units) { k.chronicle_.today.foodGone += units; }));
  coinsToken_ = events.coinsChanged.Add(when([](ChronicleKeeper& k, int delta) {
    (delta >= 0 ? k.chronicle_.today.coinsEarned : k.chronicle_.today.coinsSpent) += std::abs(delta);
  }));
  joinedToken_ = events.villagerJoined.Add(when([](ChronicleKeeper& k) {
    ++k.chronicle_.today.born;
    k.NoteVillagers();
  }));
  // Hunger deaths come at the meal, which sorts them out of these.
  diedToken_ = events.villagerDied.Add(when([](ChronicleKeeper& k) { ++k.chronicle_.today.diedInBattle; }));
  mealToken_ = events.mealServed.Add(when([](ChronicleKeeper& k, const MealServed& meal) { k.CloseDay(meal); }));
}

void ChronicleKeeper::Unsubscribe() {
  if (GameManager* gm = gameManager.Get()) {
    SettlementEvents& events = gm->events;
    events.foodAdded.Remove(foodAddedToken_);
    events.foodWithdrawn.Remove(foodWithdrawnToken_);
    events.coinsChanged.Remove(coinsToken_);
    events.villagerJoined.Remove(joinedToken_);
    events.villagerDied.Remove(diedToken_);
    events.mealServed.Remove(mealToken_);
  }
  if (ElementCombiner* combiner = combiner_.Get()) combiner->OnElementProduced.Remove(producedToken_);
  if (TaskManager* tasks = taskManager_.Get()) tasks->OnTaskUpdated.Remove(taskToken_);
}

bool ChronicleKeeper::IsCounting() const { return open_ && !gameObject()->IsRemoving(); }

void ChronicleKeeper::OnUpdate() {
  // The first frame starts the scene and restores a saved board; its removals land at its end.
  if (!open_ && ++updates_ >= 2) Open();
  if (open_) NoteDiscoveries();
}

void ChronicleKeeper::Open() {
  open_ = true;
  const int day = GameManager::day;
  if (chronicle_.today.firstDay != day || chronicle_.today.lastDay != day) {
    // The stored day in progress is not this one (a record from before a crash at a meal): the
    // day starts here.
    chronicle_.today = DayRecord{};
    chronicle_.today.firstDay = chronicle_.today.lastDay = day;
  }
  NoteVillagers();
  discovered_ = Blueprint::discoveredBlueprints.Get();
  finishedTasks_.clear();
  if (TaskManager* tasks = taskManager_.Get(); tasks && tasks->taskList)
    for (const Task_& task : tasks->taskList->tasks)
      if (task.IsCompleted()) finishedTasks_.insert(task.taskName);
  Write();
}

void ChronicleKeeper::NoteVillagers() {
  chronicle_.today.peakVillagers = std::max(chronicle_.today.peakVillagers, Human::count.Get());
}

void ChronicleKeeper::NoteProduced(int elementIndex) {
  if (!IsCounting() || elementIndex != kHouseIndex || chronicle_.HasMoment(MomentKind::FirstHouse)) return;
  chronicle_.Mark({GameManager::day, MomentKind::FirstHouse, 0});
}

void ChronicleKeeper::NoteTask(const Task_& task) {
  if (IsCounting() && task.IsCompleted() && finishedTasks_.insert(task.taskName).second)
    ++chronicle_.today.tasksFinished;
}

void ChronicleKeeper::NoteDiscoveries() {
  const std::set<int>& now = Blueprint::discoveredBlueprints.Get();
  if (now.size() == discovered_.size()) return;
  for (int recipe : now) {
    if (discovered_.count(recipe)) continue;
    ++chronicle_.today.recipesDiscovered;
    chronicle_.Mark({GameManager::day, MomentKind::Blueprint, recipe});
  }
  discovered_ = now;
}

void ChronicleKeeper::CloseDay(const MealServed& meal) {
  // The clock has moved to the next day before the meal is served.
  const int closing = GameManager::day - 1;
  DayRecord closed = chronicle_.today;
  closed.firstDay = closed.lastDay = closing;
  closed.foodEaten = meal.eaten;
  closed.foodNeeded = kFoodPerVillager * meal.eaters;
  closed.hungry = meal.hungry;
  closed.diedOfHunger = meal.dead;
  closed.diedInBattle = std::max(0, closed.diedInBattle - meal.dead);
  closed.villagers = meal.eaters;
  closed.peakVillagers = std::max(closed.peakVillagers, meal.eaters);
  if (GameManager* gm = gameManager.Get()) {
    closed.foodLeft = gm->totalBerryFeedPower;
    closed.coins = gm->coins;
  }
  // Food eaten up this frame is already leaving, and is not counted.
  closed.pieces = static_cast<int>(App::Current().FindObjectsOfType<Element>().size());
  chronicle_.KeepDay(closed);

  chronicle_.today = DayRecord{};
  chronicle_.today.firstDay = chronicle_.today.lastDay = GameManager::day;
  // The starved are still counted until the end of this frame.
  chronicle_.today.peakVillagers = std::max(0, meal.eaters - meal.dead);
  Write();
  PlayerPrefs::Save();
}

Chronicle ChronicleKeeper::Snapshot() const {
  Chronicle now = chronicle_;
  if (GameManager* gm = gameManager.Get()) {
    now.today.foodLeft = gm->totalBerryFeedPower;
    now.today.coins = gm->coins;
  }
  now.today.villagers = Human::count;
  now.today.foodNeeded = kFoodPerVillager * Human::count;
  now.today.pieces = static_cast<int>(App::Current().FindObjectsOfType<Element>().size());
  return now;
}

void ChronicleKeeper::Write() { StoreChronicle(chronicle_, generation_); }

void ChronicleKeeper::OnRemove() {
  Unsubscribe();
  // The day in progress goes with the record, so a continued game picks it up.
  if (open_) Write();
  if (Instance.Get() == this) Instance.Reset();
}

}  // namespace cb
