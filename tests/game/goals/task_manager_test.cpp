/*
 * Reports progress to the task manager, directly and through the crafting and run-reset hooks, and
 * checks the amounts, the events and the shop level that follow. A report is matched to tasks by
 * name, raises their amounts up to the requirement, sends one event per task changed, and then
 * runs the check whether everything is done, which logs its result and sets the shop to level 2 on
 * success. The manager works on the fixture's asset records themselves. The first such check
 * belongs to start-up, so it needs a frame after the load.
 */
#include <climits>

#include "game/crafting/crafting_hooks.h"
#include "game/settlement/run_reset_hooks.h"
#include "goals_fixture.h"

namespace cb::testing {
namespace {

// The two results of the all-done check, as the manager logs them; tests use them to tell that the
// check ran even when nothing changed.
const char* const kAllDone = "+++++++++++++++++++++++++++++++++All done.";
const char* const kNotDone = "---------------------NOT DONE -------------------------------------";

class TaskManagerTest : public GoalsTest {
 protected:
  void LoadWith(std::vector<Task_> tasks) {
    asset->tasks = std::move(tasks);
    Load();
    Step();
    // Comes last because it needs the manager that Load() creates, and so that events holds only
    // what the test itself causes.
    Listen();
  }
};

TEST_F(TaskManagerTest, NamesMatchTrimmedAndIgnoringCaseOnly) {
  struct Case {
    const char* reported;
    bool advances;
  } cases[] = {
      {"Buy an item", true},   {" BUY AN ITEM ", true}, {"\tbuy an item\n", true},
      {"Buy an ite", false},   {"Buy  an item", false}, {"Buy an items", false},
      {"", false},
  };
  // Three of the cases advance the task, so a requirement of 10 keeps the cap from ever hiding a
  // match.
  asset->tasks = {MakeTask("Buy an item", 10)};
  Load();
  for (const Case& c : cases) {
    int before = manager->taskList->tasks[0].currentAmount;
    manager->UpdateTaskProgress(c.reported, 1);
    EXPECT_EQ(manager->taskList->tasks[0].currentAmount - before, c.advances ? 1 : 0) << '"' << c.reported << '"';
  }
}

TEST_F(TaskManagerTest, ProgressIsCappedAtTheRequirementWithOneEvent) {
  LoadWith({MakeTask("Get 5 wood", 5, 4)});
  // 4 + 3 would be 7, so the amount stops at 5; the one report sends one event however many steps
  // it covers.
  manager->UpdateTaskProgress("Get 5 wood", 3);
  EXPECT_EQ(Amounts(), std::vector<int>{5});
  EXPECT_EQ(events, std::vector<std::string>{"Get 5 wood"});
}

TEST_F(TaskManagerTest, AHugeReportCapsInsteadOfWrappingAround) {
  LoadWith({MakeTask("Get 5 wood", 5, 4)});
  // 4 + INT_MAX does not fit in an int, and signed overflow is undefined, so the cap has to be
  // found without forming that sum, for example from the 1 still missing.
  manager->UpdateTaskProgress("Get 5 wood", INT_MAX);
  EXPECT_EQ(Amounts(), std::vector<int>{5});
}

TEST_F(TaskManagerTest, ACompleteTaskIgnoresReportsButTheAllDoneCheckStillRuns) {
  LoadWith({MakeTask("Buy an item", 1, 1), MakeTask("Get 5 wood", 5)});
  // Opened after LoadWith, whose start-up check logs the same line, so what is found below comes
  // from the report.
  LogCapture log;
  manager->UpdateTaskProgress("Buy an item", 1);
  EXPECT_EQ(Amounts(), (std::vector<int>{1, 0}));
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNotDone));
}

TEST_F(TaskManagerTest, EveryTaskOfTheNameAdvancesWithItsOwnEvent) {
  LoadWith({MakeTask("Get 5 wood", 5), MakeTask("Build A House", 1), MakeTask("get 5 wood ", 5)});
  manager->UpdateTaskProgress("Get 5 wood", 1);
  EXPECT_EQ(Amounts(), (std::vector<int>{1, 0, 1}));
  // The event carries the task's own authored name, trailing space included, and not the name that
  // was reported.
  EXPECT_EQ(events, (std::vector<std::string>{"Get 5 wood", "get 5 wood "}));
}

TEST_F(TaskManagerTest, AnUnknownNameChangesNothingAndStillChecks) {
  LoadWith({MakeTask("Get 5 wood", 5)});
  LogCapture log;
  manager->UpdateTaskProgress("Get 6 wood", 1);
  EXPECT_EQ(Amounts(), std::vector<int>{0});
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNotDone));
}

TEST_F(TaskManagerTest, TheLastTaskDoneRaisesTheShopToLevelTwoAndRecordsShareTheAuthoredList) {
  LoadWith({MakeTask("Buy an item", 1), MakeTask("Build A House", 1)});
  // The start-up check has already run, but found unfinished tasks and so left the shop alone.
  EXPECT_TRUE(shopLevels.empty());
  manager->UpdateTaskProgress("Buy an item", 1);
  EXPECT_TRUE(shopLevels.empty());
  EXPECT_FALSE(manager->AreAllTasksCompleted());
  LogCapture log;
  manager->UpdateTaskProgress("Build A House", 1);
  EXPECT_TRUE(manager->AreAllTasksCompleted());
  EXPECT_TRUE(log.Contains(LogLevel::Info, kAllDone));
  EXPECT_EQ(shopLevels, std::vector<int>{2});
  EXPECT_EQ(asset->tasks[1].currentAmount, 1) << "progress is written into the authored records";
}

TEST_F(TaskManagerTest, StartUpChecksOnce) {
  struct Case {
    std::vector<Task_> tasks;
    bool allDone;
  } cases[] = {
      {{}, true},  // an empty list counts as done
      {{MakeTask("Buy an item", 1, 1)}, true},
      {{MakeTask("Buy an item", 1, 1), MakeTask("Get 5 wood", 5, 4)}, false},
  };
  for (Case& c : cases) {
    // The same asset object is refilled and handed to the new manager on each load. The shop
    // levels and the log start afresh too, so that one case's result cannot pass for the next
    // one's.
    asset->tasks = c.tasks;
    shopLevels.clear();
    LogCapture log;
    Load();
    EXPECT_TRUE(shopLevels.empty()) << "not at creation";
    Step();
    EXPECT_EQ(log.Contains(LogLevel::Info, kAllDone), c.allDone);
    EXPECT_EQ(log.Contains(LogLevel::Info, kNotDone), !c.allDone);
    EXPECT_EQ(shopLevels, c.allDone ? std::vector<int>{2} : std::vector<int>{});
  }
}

TEST_F(TaskManagerTest, ResetZeroesEveryTaskWithOneEventEachAndLeavesTheShopLevel) {
  LoadWith({MakeTask("Buy an item", 1, 1), MakeTask("Get 5 wood", 5, 3), MakeTask("Build A House", 1)});
  shopLevels.clear();
  LogCapture log;
  manager->ResetTasks();
  EXPECT_EQ(Amounts(), (std::vector<int>{0, 0, 0}));
  // The third task was already at 0 and still gets its event: a reset reports every task, not just
  // those it changed.
  EXPECT_EQ(events, (std::vector<std::string>{"Buy an item", "Get 5 wood", "Build A House"}));
  EXPECT_TRUE(shopLevels.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "All tasks have been reset."));
}

TEST_F(TaskManagerTest, WithoutAnAuthoredListEveryOperationFallsBack) {
  // Must come before Load(), because the scene's build step decides there whether to assign the
  // asset.
  withAsset = false;
  LogCapture log;
  Load();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskList asset not assigned in TaskManager!"));
  Step();
  // A missing list counts as not done, unlike an empty one, so the shop level is not raised.
  EXPECT_TRUE(log.Contains(LogLevel::Info, kNotDone));
  // Emptied so that the next check sees only what the report logs.
  log.Clear();
  manager->UpdateTaskProgress("Buy an item", 1);
  EXPECT_TRUE(log.Lines().empty()) << "a report is silent";
  EXPECT_FALSE(manager->AreAllTasksCompleted());
  manager->ResetTasks();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskList is null! Make sure it is assigned."));
  EXPECT_TRUE(shopLevels.empty());
}

TEST_F(TaskManagerTest, ASecondManagerRemovesItselfAndTheFirstStaysInstance) {
  TaskManager* second = nullptr;
  // Runs inside Load(), after the fixture's own manager has been created, so that one is first to
  // claim Instance. The local captured by reference is still alive then.
  extraBuild = [&](Scene& s) {
    GameObject* o = s.Create("Second Task Manager");
    second = o->AddComponent<TaskManager>();
    second->taskListAsset = std::make_shared<TaskList>();
  };
  asset->tasks = {MakeTask("Buy an item", 1)};
  Load();
  // The removal takes effect only in the Step() below, so second may still be followed here;
  // afterwards only the Ref may be asked.
  Ref<GameObject> secondObject(second->gameObject());
  EXPECT_EQ(TaskManager::Instance.Get(), manager);
  Step();
  EXPECT_FALSE(secondObject);
  EXPECT_EQ(TaskManager::Instance.Get(), manager);
  EXPECT_TRUE(HasTaskManager()) << "the second's removal leaves the first's hooks";
}

TEST_F(TaskManagerTest, CraftingAndTheRunResetReachTheLiveManagerOnly) {
  LoadWith({MakeTask("Get 5 wood", 5)});
  ASSERT_TRUE(HasTaskManager());
  UpdateTaskProgress("Get 5 wood", 2);
  EXPECT_EQ(Amounts(), std::vector<int>{2});
  ASSERT_TRUE(RunResetHooks::resetTasks.Get());
  EXPECT_TRUE(RunResetHooks::resetTasks.Get()());
  EXPECT_EQ(Amounts(), std::vector<int>{0});

  Remove(manager->gameObject());
  Step();
  EXPECT_FALSE(TaskManager::Instance);
  EXPECT_FALSE(HasTaskManager());
  UpdateTaskProgress("Get 5 wood", 1);  // nobody to tell; nothing happens
  // The fixture shares ownership of the asset, so the records can still be read after their
  // manager is gone.
  EXPECT_EQ(asset->tasks[0].currentAmount, 0);
  // Either outcome will do without a manager: the hook is empty, or it is set and returns false
  // because there was nothing to reset.
  EXPECT_FALSE(RunResetHooks::resetTasks.Get() && RunResetHooks::resetTasks.Get()());
}

}  // namespace
}  // namespace cb::testing
