#pragma once
// A scene with a task manager over a small task list, a recorder on the shop-level hook, and the
// services the goals' panels reach (a fake publisher, a silent audio system).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/goals/goals_hooks.h"
#include "game/goals/shop_level_hook.h"
#include "game/goals/task_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/app.h"
#include "platform/core/log.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/publisher/publisher_service.h"

namespace cb::testing {

inline Task_ MakeTask(const std::string& name, int required, int current = 0) {
  Task_ t;
  t.taskName = name;
  t.requiredAmount = required;
  t.currentAmount = current;
  return t;
}

class GoalsTest : public ::testing::Test {
 protected:
  GoalsTest() {
    auto publisherOwned = std::make_unique<FakePublisher>();
    publisher = publisherOwned.get();
    app.AddService(std::make_unique<PublisherService>(std::move(publisherOwned)));
    app.AddService(std::make_unique<AudioSystem>(std::make_unique<NullAudioBackend>()));
    InstallGoalsHooks();
    ShopLevelHook::setButtonLevel = [this](int level) { shopLevels.push_back(level); };
    app.RegisterScene("CityBuilder", [this](Scene& s) {
      if (withTaskManager) {
        GameObject* o = s.Create("Task Manager");
        manager = o->AddComponent<TaskManager>();
        if (withAsset) manager->taskListAsset = asset;
      }
      if (extraBuild) extraBuild(s);
    });
  }

  // Builds the scene (creation steps only); Step() runs frames and so the start-up steps.
  void Load() { ASSERT_TRUE(app.LoadSceneNow("CityBuilder")); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }

  // Records every OnTaskUpdated event by task name.
  void Listen() {
    manager->OnTaskUpdated.Add([this](Task_& t) { events.push_back(t.taskName); });
  }
  std::vector<int> Amounts() const {
    std::vector<int> amounts;
    for (const Task_& t : manager->taskList->tasks) amounts.push_back(t.currentAmount);
    return amounts;
  }

  App app;
  FakePublisher* publisher = nullptr;
  std::shared_ptr<TaskList> asset = std::make_shared<TaskList>();
  bool withTaskManager = true;
  bool withAsset = true;
  std::function<void(Scene&)> extraBuild;
  TaskManager* manager = nullptr;
  std::vector<int> shopLevels;
  std::vector<std::string> events;
};

}  // namespace cb::testing
