// The goals in the real game scene: the shipped tasks, the panels' buttons, crafting's and the run
// reset's hooks reaching the real task manager.
#include <gtest/gtest.h>

#include "content/content_service.h"
#include "content/game_setup.h"
#include "game/crafting/crafting_hooks.h"
#include "game/goals/blueprint.h"
#include "game/goals/task_manager.h"
#include "platform/core/app.h"
#include "platform/core/scene.h"
#include "platform/publisher/fake_publisher.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_queries.h"

namespace cb {
namespace {

// Installs the whole game on an in-memory preference store, a fake publisher and a fixed seed,
// then drives it by clicking buttons by name and stepping frames. The tests read results back from
// the scene's objects and from the publisher's call counts. Each test gets a new app, so progress,
// discovered cards and counts do not come from another test's objects.
class GoalsSceneTest : public ::testing::Test {
 protected:
  GoalsSceneTest() {
    GameOptions options;
    options.prefsStore = MakeMemoryPreferenceStore();
    auto publisherOwned = std::make_unique<FakePublisher>();
    // Taken before the move below empties the unique_ptr; ownership goes to the game, and this
    // pointer is just for looking.
    publisher = publisherOwned.get();
    options.publisher = std::move(publisherOwned);
    options.seed = 7;
    InstallGame(app, std::move(options));
    EXPECT_TRUE(app.LoadSceneNow("CityBuilder"));
    Step(2);
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }
  // False means either not found or not active, so a wrong name looks like a hidden panel. The
  // tests therefore also expect true for each name at some point.
  bool Active(const std::string& name) {
    GameObject* o = app.Find(name);
    return o && o->ActiveInHierarchy();
  }
  std::vector<std::string> RowTexts() {
    std::vector<std::string> texts;
    // Rows already marked for removal are skipped, so a rebuilt list is not counted twice. The
    // lookup is used unchecked: call this with the task panel open.
    for (GameObject* row : app.Find("Task Content")->Children())
      if (!row->IsRemoving()) texts.push_back(row->GetComponentInChildren<Text>(true)->text());
    return texts;
  }

  App app;
  FakePublisher* publisher = nullptr;
};

TEST_F(GoalsSceneTest, TheTaskPanelOpensListsTheShippedTasksAndFollowsCrafting) {
  ASSERT_TRUE(TaskManager::Instance);
  EXPECT_FALSE(Active("Task Panel"));
  // An empty string from Click is taken as success.
  ASSERT_EQ(UiQueries::Click("Tasks Button"), "");
  Step();
  EXPECT_TRUE(Active("Task Panel"));
  std::vector<std::string> rows = RowTexts();
  ASSERT_EQ(rows.size(), TaskManager::Instance->taskList->tasks.size());
  EXPECT_EQ(rows[1], "获得 5 块木头: 0/5");
  // The rows are read with no frame in between, so the hook must reach the manager and rewrite the
  // text within this call, from 0/5 to 1/5.
  UpdateTaskProgress("get 5 wood", 1);  // what a combination producing wood reports
  EXPECT_EQ(RowTexts()[1], "获得 5 块木头: 1/5");
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(RowTexts()[1], "Get 5 wood: 1/5") << "a switch rewrites the rows at once";
  ASSERT_EQ(UiQueries::Click("Close Task Panel Button"), "");
  Step();
  EXPECT_FALSE(Active("Task Panel"));
  // Counted since the fixture was built, over one opening and one closing of the panel.
  EXPECT_EQ(publisher->CallCount("ShowInterstitial"), 2);
}

TEST_F(GoalsSceneTest, TheBlueprintPanelOpensAndShowsADiscoveredRecipe) {
  EXPECT_FALSE(Active("Blueprint Panel"));
  ASSERT_EQ(UiQueries::Click("Blueprints Button"), "");
  Step();
  EXPECT_TRUE(Active("Blueprint Panel"));
  EXPECT_TRUE(Active("No Blueprints Text"));
  const GameObject* tmpl = ContentService::Current()->recipeBook()->Template(24);
  ASSERT_NE(tmpl, nullptr);
  auto* blueprint = Clone(*tmpl, {12, 1, 12}, glm::quat(1, 0, 0, 0))->GetComponent<Blueprint>();
  ASSERT_NE(blueprint, nullptr);
  // Set before the next frame runs, so that the frame already sees which recipe this blueprint
  // stands for.
  blueprint->recipeIndex = 0;
  Step();
  EXPECT_FALSE(Active("No Blueprints Text"));
  GameObject* cards = app.Find("Blueprint Cards");
  ASSERT_EQ(cards->Children().size(), 1u);
  EXPECT_FALSE(cards->Children()[0]->GetComponentInChildren<Text>()->text().empty());
  EXPECT_NE(blueprint->blueprintText->text().find("蓝图"), std::string::npos);
  // Open, it covers the board's notices and buttons, under the pause menus and the meal screen.
  auto order = [&](const std::string& name) {
    RectTransform* rt = nullptr;  // shown or not
    for (const auto& o : app.ActiveScene().Objects())
      if (o->name == name) rt = o->GetComponent<RectTransform>();
    // The -100 marks a name without a canvas to compare.
    return rt && rt->RootCanvas() ? rt->RootCanvas()->sortingOrder : -100;
  };
  // A higher sortingOrder is drawn in front.
  EXPECT_GT(order("Blueprint Panel"), order("Blueprint Tutorial"));
  EXPECT_LT(order("Blueprint Panel"), order("Hunger Panel"));
  EXPECT_LT(order("Task Panel"), order("Pause Menu"));
  ASSERT_EQ(UiQueries::Click("Close Blueprint Panel Button"), "");
  Step();
  EXPECT_FALSE(Active("Blueprint Panel"));
}

}  // namespace
}  // namespace cb
