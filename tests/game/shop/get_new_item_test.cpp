#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/shop/camera_glide.h"
#include "game/goals/shop_level_hook.h"
#include "game/goals/task_manager.h"
#include "game/shop/shop_fixture.h"

namespace cb {
namespace {

const char* kCaption = "使用 1 枚硬币购买新物品";

TEST_F(ShopFixture, StartHidesTheLevelHintAndShowsThePrice) {
  levelText->gameObject()->SetActive(true);
  Frame();
  EXPECT_FALSE(levelText->gameObject()->activeSelf());
  EXPECT_EQ(caption->text(), kCaption);
  EXPECT_EQ(shop->nextPrice, 1);
  EXPECT_EQ(shop->nextElement, 6);
  EXPECT_EQ(shop->gameManager.Get(), manager);

  shop->ShowButtonLevel();
  EXPECT_TRUE(levelText->gameObject()->activeSelf());
  EXPECT_EQ(levelText->text(), "等级 1\r\n（完成所有任务以升级按钮）");
  shop->HideButtonLevel();
  EXPECT_FALSE(levelText->gameObject()->activeSelf());
}

TEST_F(ShopFixture, ASwitchOfTheLanguageRewritesTheCaptionAndTheLevelHint) {
  Frame();
  shop->ShowButtonLevel();
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(caption->text(), "Buy a new item for 1 coin");
  EXPECT_EQ(levelText->text(), "Level 1\r\n(complete all tasks to upgrade the button)");
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(caption->text(), kCaption);
  EXPECT_EQ(levelText->text(), "等级 1\r\n（完成所有任务以升级按钮）");
}

TEST_F(ShopFixture, APurchaseSpendsOneCoinAndDropsTheElementOutsideTheCentre) {
  Start(3);
  shop->GetItem();
  EXPECT_EQ(manager->coins, 2);
  EXPECT_TRUE(store->FlushedInt("Coins", 2));
  std::vector<Element*> bought = Bought();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]->elementIndex, 6);
  const glm::vec3 p = bought[0]->transform().Position();
  EXPECT_EQ(p.y, 2.f);
  EXPECT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f);
  EXPECT_TRUE(Reported("Buy an item"));
  EXPECT_FALSE(Reported("Get a blueprint from the magic button"));
  ASSERT_FALSE(audio->played.empty());
  EXPECT_EQ(audio->played.back().clip, "click");
}

TEST_F(ShopFixture, EveryLandingPointIsInTheRingBetweenTheCentreAndTheRange) {
  Frame();
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 p = shop->DrawLandingPoint();
    ASSERT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f) << p.x << ", " << p.z;
    ASSERT_LE(std::abs(p.x), 15.f);
    ASSERT_LE(std::abs(p.z), 15.f);
    ASSERT_EQ(p.y, 2.f);
  }
}

TEST_F(ShopFixture, WithoutACoinNothingIsBoughtAndTheNoticeShowsForTwoSeconds) {
  Start(0);
  shop->GetItem();
  EXPECT_EQ(manager->coins, 0);
  EXPECT_TRUE(Bought().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Not enough coins to purchase this item!"));
  EXPECT_TRUE(taskReports.empty());
  EXPECT_FALSE(audio->played.empty());  // the press still clicks
  EXPECT_TRUE(notice->activeSelf());
  Frames(110);
  EXPECT_TRUE(notice->activeSelf());
  Frames(15);
  EXPECT_FALSE(notice->activeSelf());
}

// Faults of the configuration end the purchase before the coin is taken: a purchase that cannot
// deliver must not cost the player anything.
struct UndeliverableCase {
  const char* name;
  float spawnRange;
  bool withBook;
  const char* warning;
};

class UndeliverableTest : public ShopFixture, public ::testing::WithParamInterface<UndeliverableCase> {};

TEST_P(UndeliverableTest, KeepsTheCoinAndSpawnsNothing) {
  const UndeliverableCase& c = GetParam();
  shop->spawnRange = c.spawnRange;
  if (!c.withBook) shop->recipeBook.reset();
  Start(1);
  shop->GetItem();
  EXPECT_EQ(manager->coins, 1);
  EXPECT_TRUE(Bought().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  EXPECT_TRUE(taskReports.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UndeliverableTest,
    ::testing::Values(
        UndeliverableCase{"RangeInsideTheCentre", 10.f, true,
                          "spawnRange is too small to exclude the center. No valid spawn positions!"},
        UndeliverableCase{"NoCatalogue", 15.f, false, "No recipeBook or no possibleElements found!"}),
    [](const ::testing::TestParamInfo<UndeliverableCase>& info) { return info.param.name; });

TEST_F(ShopFixture, WeightsBelowOneCountAsOne) {
  const std::vector<int> indexes{5, 7, 9};
  const std::vector<int> weights{3, 0, -2};
  const std::map<int64_t, int> expected{{1, 5}, {2, 5}, {3, 5}, {4, 7}, {5, 9}};
  for (const auto& [draw, candidate] : expected)
    EXPECT_EQ(GetNewItem::CandidateForDraw(indexes, weights, draw), candidate) << "draw " << draw;
  EXPECT_EQ(GetNewItem::CandidateForDraw(indexes, {}, 2), 7);  // no weights: one each
}

TEST_F(ShopFixture, DrawsFollowTheWeights) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[GetNewItem::GetWeightedRandomIndex({1, 2}, {3, 1})];
  EXPECT_EQ(counts.size(), 2u);
  EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.05);
}

TEST_F(ShopFixture, NoVillagersAreSoldWhileTwoOrMoreLive) {
  shop->level1Indexes = {0, 6, 24};
  Human::count = 3;
  Frame();
  std::map<int, int> counts;
  for (int i = 0; i < 400; ++i) {
    shop->SetNextElement();
    ++counts[shop->nextElement];
  }
  EXPECT_EQ(counts.count(0), 0u);
  EXPECT_NEAR(counts[6] / 400.0, 0.5, 0.1);
  EXPECT_NEAR(counts[24] / 400.0, 0.5, 0.1);
}

TEST_F(ShopFixture, ALoneVillagerCanBeJoinedByABoughtOne) {
  shop->level1Indexes = {0};
  Human::count = 1;
  Frame();
  EXPECT_EQ(shop->nextElement, 0);
  EXPECT_FALSE(log.ContainsText("no candidates remain"));
}

// Fallbacks of the candidate tables: the warning, then index 0 for sale.
struct FallbackCase {
  const char* name;
  int level;
  std::vector<int> level1;
  int villagers;
  const char* warning;
};

class FallbackTest : public ShopFixture, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, WarnsAndSellsIndexZero) {
  const FallbackCase& c = GetParam();
  GetNewItem::buttonLevel = c.level;
  shop->level1Indexes = c.level1;
  Human::count = c.villagers;
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  EXPECT_EQ(shop->nextElement, 0);
  EXPECT_EQ(caption->text(), kCaption);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, FallbackTest,
    ::testing::Values(
        FallbackCase{"OnlyVillagersWithTwoAlive", 1, {0}, 2,
                     "After removing index 0, no candidates remain. Defaulting to index 0."},
        FallbackCase{"EmptyLevelOne", 1, {}, 0, "Level 1 array is empty! Defaulting to index 0."},
        FallbackCase{"UnsupportedLevel", 3, {6}, 0, "Unsupported buttonLevel (3)! Defaulting to index 0."},
        FallbackCase{"IndexOutsideTheCatalogue", 1, {40}, 0, "Chosen index 40 is out of bounds. Defaulting to 0."}),
    [](const ::testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

TEST_F(ShopFixture, OnceEveryTaskIsCompleteTheShopSellsFromTheLevelTwoTable) {
  auto tasks = std::make_shared<TaskList>();
  tasks->tasks.push_back({"Buy an item", "", 1, 0, 0});
  auto* taskManager = app.CreateObject("Task Manager")->AddComponent<TaskManager>();
  taskManager->taskListAsset = taskManager->taskList = tasks;
  Start(2);
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 1);
  shop->GetItem();  // completes the only task
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 2);
  shop->GetItem();
  std::map<int, int> kinds;
  for (Element* e : Bought()) ++kinds[e->elementIndex];
  EXPECT_EQ(kinds, (std::map<int, int>{{6, 1}, {13, 1}}));
}

TEST_F(ShopFixture, TheShopLevelHookIsFilledAtCreation) {
  ASSERT_TRUE(ShopLevelHook::setButtonLevel.Get());
  ShopLevelHook::setButtonLevel.Get()(2);
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 2);
}

TEST_F(ShopFixture, ABoughtBlueprintRevealsTheNextUndiscoveredRecipe) {
  shop->level1Indexes = {24};
  Blueprint::discoveredBlueprints = std::set<int>{0, 1};
  Start(1);
  shop->GetItem();
  ASSERT_EQ(Bought().size(), 1u);
  auto* blueprint = Bought()[0]->gameObject()->GetComponent<Blueprint>();
  ASSERT_NE(blueprint, nullptr);
  EXPECT_EQ(blueprint->recipeIndex, 2);
  EXPECT_FALSE(blueprint->isAccidental);
  EXPECT_EQ(Blueprint::nextRecipeIndex.Get(), 3);
  EXPECT_TRUE(Reported("Buy an item"));
  EXPECT_TRUE(Reported("Get a blueprint from the magic button"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Gaga Baga"));
}

TEST_F(ShopFixture, WithoutATaskManagerThePurchaseStillDelivers) {
  CraftingHooks::updateTaskProgress = nullptr;
  Start(1);
  shop->GetItem();
  EXPECT_EQ(Bought().size(), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "TaskManager instance not found!"));
}

TEST_F(ShopFixture, TheFirstPressDismissesTheBlueprintTutorialForGood) {
  Frame();
  EXPECT_TRUE(tutorial->activeSelf());
  shop->GetItem();  // no coin: the tutorial still goes
  EXPECT_FALSE(tutorial->activeSelf());
  EXPECT_TRUE(shop->finishedBlueprintTutorial);
  EXPECT_TRUE(store->FlushedInt("FinishedBlueprintTutorial", 1));
}

TEST_F(ShopFixture, ADismissedTutorialStaysHidden) {
  store->SetInt("FinishedBlueprintTutorial", 1);
  Frame();
  EXPECT_FALSE(tutorial->activeSelf());
  EXPECT_TRUE(shop->finishedBlueprintTutorial);
}

TEST_F(ShopFixture, TheCameraGlidesToTheBoughtElement) {
  Start(1);
  const glm::vec3 startPosition = camera->transform().Position();
  shop->GetItem();
  const glm::vec3 landing = Bought()[0]->transform().Position();
  const glm::vec3 target = landing + glm::vec3(-6.5f, 10.f, -6.5f);

  Frames(44);  // about half of 1.5 s
  const glm::vec3 halfway = camera->transform().Position();
  EXPECT_GT(glm::length(halfway - startPosition), 0.3f * glm::length(target - startPosition));
  EXPECT_GT(glm::length(target - halfway), 0.3f * glm::length(target - startPosition));

  Time::timeScale = 0.f;  // a frozen game holds the glide
  Frames(30);
  EXPECT_EQ(camera->transform().Position(), halfway);
  Time::timeScale = 1.f;

  Frames(60);
  EXPECT_EQ(camera->transform().Position(), target);
  const glm::vec3 forward = camera->transform().Forward();
  EXPECT_NEAR(forward.x, 0.5f, 1e-4f);
  EXPECT_NEAR(forward.y, -std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(forward.z, 0.5f, 1e-4f);
}

}  // namespace
}  // namespace cb
