#pragma once
// Keeps the village's chronicle while the game scene runs: it listens to the settlement (food in and
// out, the meal, coins, villagers), to crafting (what combinations make) and to the tasks, closes
// each day at its meal, and writes the record beside the saved board. It also settles the run's seed
// and seeds the random numbers with it before anything in the scene draws one.
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "game/chronicle/chronicle.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace cb {

class ElementCombiner;
class GameManager;
class TaskManager;
struct MealServed;
struct Task_;

class ChronicleKeeper : public Behaviour<ChronicleKeeper> {
 public:
  static inline Ref<ChronicleKeeper> Instance;

  Ref<GameManager> gameManager;  // the scene's settlement

  const Chronicle& chronicle() const { return chronicle_; }
  // The record with the day in progress brought up to date (its stock, villagers, coins, pieces
  // as they are now): what the charts and the automation driver show.
  Chronicle Snapshot() const;
  std::optional<std::uint32_t> Seed() const { return chronicle_.seed; }
  // Counting starts once the scene's own start (a restored board included) has settled: the food
  // and villagers it brings are the day's opening stock, not food made or villagers born.
  bool IsCounting() const;

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnRemove() override;

 private:
  void Open();
  void Subscribe();
  void Unsubscribe();
  void CloseDay(const MealServed& meal);
  void NoteProduced(int elementIndex);
  void NoteTask(const Task_& task);
  void NoteDiscoveries();
  void NoteVillagers();
  void Write();

  Chronicle chronicle_;
  int generation_ = 0;
  int updates_ = 0;
  bool open_ = false;
  std::set<int> discovered_;
  std::set<std::string> finishedTasks_;

  Ref<ElementCombiner> combiner_;
  Ref<TaskManager> taskManager_;
  int foodAddedToken_ = 0, foodWithdrawnToken_ = 0, mealToken_ = 0, coinsToken_ = 0;
  int joinedToken_ = 0, diedToken_ = 0, producedToken_ = 0, taskToken_ = 0;
};

}  // namespace cb
