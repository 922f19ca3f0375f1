/*
 * Checks the shop's purchase from button press to delivery: the coin, the choice of element, the
 * landing point, the task reports, the tutorial and the camera's glide to the item. Most tests set
 * tables, counters or stored values first, let Frame or Start run the shop's start, then call
 * GetItem and inspect the scene, the store and the log. That order matters because the start
 * already draws the first element for sale. The weighted draw and the camera framing are also
 * tested on their own, without a purchase.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "game/shop/camera_glide.h"
#include "platform/core/screen.h"
#include "game/goals/shop_level_hook.h"
#include "game/goals/task_manager.h"
#include "game/shop/shop_fixture.h"
#include "game/board/landing_spots.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/core/random.h"

namespace cb {
namespace {

// The Chinese caption for a price of 1. The fallback tests expect it too, since a fallback changes
// the item but not the price.
const char* kCaption = "使用 1 枚硬币购买新物品";

TEST_F(ShopFixture, StartHidesTheLevelHintAndShowsThePrice) {
  // Shown on purpose first, so that the hidden state checked below can only come from the shop's
  // start.
  levelText->gameObject()->SetActive(true);
  Frame();
  EXPECT_FALSE(levelText->gameObject()->activeSelf());
  EXPECT_EQ(caption->text(), kCaption);
  EXPECT_EQ(shop->nextPrice, 1);
  // The fixture's level 1 table holds only 6, so the draw has a single possible result.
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
  // No frame runs between the switch and the checks, so both labels must be rewritten within this
  // call.
  SetCurrentLanguage(Language::English);
  EXPECT_EQ(caption->text(), "Buy a new item for 1 coin");
  EXPECT_EQ(levelText->text(), "Level 1\r\n(complete all tasks to upgrade the button)");
  SetCurrentLanguage(Language::Chinese);
  EXPECT_EQ(caption->text(), kCaption);
  EXPECT_EQ(levelText->text(), "等级 1\r\n（完成所有任务以升级按钮）");
}

TEST_F(ShopFixture, APurchaseSpendsOneCoinAndDropsTheElementOutsideTheCentre) {
  // Coins are set after the first frame, so the shop has started already; 3 coins less the price
  // of 1 leave 2, in memory and in the flushed store.
  Start(3);
  shop->GetItem();
  EXPECT_EQ(manager->coins, 2);
  EXPECT_TRUE(store->FlushedInt("Coins", 2));
  std::vector<Element*> bought = Bought();
  ASSERT_EQ(bought.size(), 1u);
  EXPECT_EQ(bought[0]->elementIndex, 6);
  const glm::vec3 p = bought[0]->transform().Position();
  EXPECT_EQ(p.y, 2.f);
  // The excluded centre is a square, so one coordinate at 10 or more is enough: (12, 3) is
  // allowed, (9, 9) is not, although it lies more than 10 from the origin.
  EXPECT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f);
  EXPECT_TRUE(Reported("Buy an item"));
  // Element 6 is no blueprint, so only the general purchase may be reported.
  EXPECT_FALSE(Reported("Get a blueprint from the magic button"));
  ASSERT_FALSE(audio->played.empty());
  EXPECT_EQ(audio->played.back().clip, "click");
}

TEST_F(ShopFixture, EveryLandingPointIsInTheRingBetweenTheCentreAndTheRange) {
  Frame();
  // Points are random, so many draws are needed to give a wrong one a fair chance to show up.
  for (int i = 0; i < 500; ++i) {
    const glm::vec3 p = shop->DrawLandingPoint();
    ASSERT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f) << p.x << ", " << p.z;
    ASSERT_LE(std::abs(p.x), 15.f);
    ASSERT_LE(std::abs(p.z), 15.f);
    ASSERT_EQ(p.y, 2.f);
  }
}

// The scene keeps purchases where its view shows them clear of the interface: the band cut down to
// that area. Here its far side lies inside the excluded centre, so nothing lands beyond z = 7.
TEST_F(ShopFixture, LandingPointsStayInTheBandCutDownToTheLandingArea) {
  // The order is lowest x, highest x, lowest z, highest z. That leaves a strip 1 wide on the left
  // (-11 to -10), 2 wide on the right (10 to 12) and 2 deep in front (-12 to -10).
  shop->landingArea = {-11.f, 12.f, -12.f, 7.f};
  Frame();
  ASSERT_TRUE(shop->HasRoomToLand());
  int left = 0, right = 0, near = 0;
  for (int i = 0; i < 600; ++i) {
    const glm::vec3 p = shop->DrawLandingPoint();
    ASSERT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f) << p.x << ", " << p.z;
    ASSERT_GE(p.x, -11.f);
    ASSERT_LE(p.x, 12.f);
    ASSERT_GE(p.z, -12.f);
    ASSERT_LE(p.z, 7.f);
    // The comparisons add 0 or 1. A point in a front corner counts for two strips, so the three
    // tallies may sum to more than 600.
    left += p.x <= -10.f;
    right += p.x >= 10.f;
    near += p.z <= -10.f;
  }
  EXPECT_GT(left, 0);
  EXPECT_GT(right, left) << "the right band is twice as wide";
  EXPECT_GT(near, 0);
}

// A crater inside the band where purchases land: no purchase comes down closer to it than its
// bounce could drift, and every one still lands in the band.
TEST_F(ShopFixture, APurchaseLandsBeyondTheReachOfItsBounceFromTheVolcano) {
  app.AddService(std::make_unique<PhysicsWorld>());
  // The template itself is changed, because purchases are clones of it and must carry the same
  // collider, mass and drag that the clearance is worked out from.
  GameObject* berry = const_cast<GameObject*>(shop->recipeBook->Template(6));
  berry->AddComponent<SphereCollider>()->radius = 0.31f;
  berry->GetComponent<Rigidbody>()->mass = 0.3f;
  berry->GetComponent<Rigidbody>()->drag = 0.2f;
  GameObject* volcano = app.CreateObject("Volcano");
  volcano->tag = "Sell";
  volcano->transform().SetPosition({11.f, 1.f, 0.f});
  auto* crater = volcano->AddComponent<BoxCollider>();
  // Half of 2.6 is 1.3, so the crater covers x from 9.7 to 12.3 and z from -1.3 to 1.3, well
  // inside the right-hand band.
  crater->size = {2.6f, 2.f, 2.6f};
  crater->isTrigger = true;
  // A fixed seed makes the 150 landing points the same on each run.
  Random::Seed(21);
  Start(200);
  const float clearance = LandingNeedsOf(*berry, GetNewItem::kSpawnHeight).clearance;
  // Guards the test's own setup: with a tiny clearance the distance checks below would prove
  // little.
  ASSERT_GT(clearance, 1.3f);
  // Distance over the ground from a point to the crater's edge, 0 inside it. For x = 14, z = 3.3
  // the parts are 3 - 1.3 = 1.7 and 3.3 - 1.3 = 2, giving about 2.62.
  auto fromCrater = [](glm::vec3 p) {
    const float dx = std::max(std::abs(p.x - 11.f) - 1.3f, 0.f), dz = std::max(std::abs(p.z) - 1.3f, 0.f);
    return std::sqrt(dx * dx + dz * dz);
  };
  // No frame runs between the purchases or before the check, so the positions read below are still
  // the drop points and not where a bounce ended.
  for (int i = 0; i < 150; ++i) shop->GetItem();
  const std::vector<Element*> bought = Bought();
  ASSERT_EQ(bought.size(), 150u);
  int nearTheVolcano = 0;
  for (const Element* e : bought) {
    const glm::vec3 p = e->transform().Position();
    EXPECT_GE(fromCrater(p), clearance) << p.x << ", " << p.z;
    EXPECT_TRUE(std::abs(p.x) >= 10.f || std::abs(p.z) >= 10.f) << p.x << ", " << p.z;
    // Counts landings within 1.5 of the forbidden zone, so that a shop avoiding that whole side
    // would fail.
    nearTheVolcano += fromCrater(p) < clearance + 1.5f;
  }
  EXPECT_GT(nearTheVolcano, 0) << "the band right by the crater is still used";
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
  // 110 frames are about 1.83 s, just short of the two seconds; the next 15 bring it to about 2.08
  // s.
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
  // Defaults to false so that cases about other faults can leave it out.
  bool areaInsideTheCentre = false;
};

class UndeliverableTest : public ShopFixture, public ::testing::WithParamInterface<UndeliverableCase> {};

TEST_P(UndeliverableTest, KeepsTheCoinAndSpawnsNothing) {
  const UndeliverableCase& c = GetParam();
  // The faults are put in place before Start, so the shop already starts with them.
  shop->spawnRange = c.spawnRange;
  if (!c.withBook) shop->recipeBook.reset();
  // An area reaching only to 9 lies wholly within the centre's 10, though the range of 15 alone
  // would be fine.
  if (c.areaInsideTheCentre) shop->landingArea = {-9.f, 9.f, -9.f, 9.f};
  Start(1);
  shop->GetItem();
  EXPECT_EQ(manager->coins, 1);
  EXPECT_TRUE(Bought().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  EXPECT_TRUE(taskReports.empty());
}

// The case name becomes the end of the test name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Faults, UndeliverableTest,
    ::testing::Values(
        UndeliverableCase{"RangeInsideTheCentre", 10.f, true,
                          "spawnRange is too small to exclude the center. No valid spawn positions!"},
        UndeliverableCase{"NoCatalogue", 15.f, false, "No recipeBook or no possibleElements found!"},
        UndeliverableCase{"AreaInsideTheCentre", 15.f, true,
                          "The shop's landing area lies within the excluded centre. No valid spawn positions!", true}),
    [](const ::testing::TestParamInfo<UndeliverableCase>& info) { return info.param.name; });

TEST_F(ShopFixture, WeightsBelowOneCountAsOne) {
  const std::vector<int> indexes{5, 7, 9};
  const std::vector<int> weights{3, 0, -2};
  // Draws count from 1. The weights act as 3, 1 and 1, five in total: draws 1 to 3 give 5, draw 4
  // gives 7 and draw 5 gives 9.
  const std::map<int64_t, int> expected{{1, 5}, {2, 5}, {3, 5}, {4, 7}, {5, 9}};
  for (const auto& [draw, candidate] : expected)
    EXPECT_EQ(GetNewItem::CandidateForDraw(indexes, weights, draw), candidate) << "draw " << draw;
  EXPECT_EQ(GetNewItem::CandidateForDraw(indexes, {}, 2), 7);  // no weights: one each
}

TEST_F(ShopFixture, DrawsFollowTheWeights) {
  std::map<int, int> counts;
  for (int i = 0; i < 4000; ++i) ++counts[GetNewItem::GetWeightedRandomIndex({1, 2}, {3, 1})];
  EXPECT_EQ(counts.size(), 2u);
  // Weight 3 out of 4 gives 0.75. Over 4000 draws the share's standard deviation is about 0.007,
  // so 0.05 leaves ample room for chance.
  EXPECT_NEAR(counts[1] / 4000.0, 0.75, 0.05);
}

TEST_F(ShopFixture, NoVillagersAreSoldWhileTwoOrMoreLive) {
  shop->level1Indexes = {0, 6, 24};
  // The counter is set directly, without creating villagers, and before the first frame because
  // the start already picks an element by it.
  Human::count = 3;
  Frame();
  std::map<int, int> counts;
  for (int i = 0; i < 400; ++i) {
    shop->SetNextElement();
    ++counts[shop->nextElement];
  }
  EXPECT_EQ(counts.count(0), 0u);
  // With index 0 removed, 6 and 24 share the draws evenly.
  EXPECT_NEAR(counts[6] / 400.0, 0.5, 0.1);
  EXPECT_NEAR(counts[24] / 400.0, 0.5, 0.1);
}

TEST_F(ShopFixture, ALoneVillagerCanBeJoinedByABoughtOne) {
  shop->level1Indexes = {0};
  Human::count = 1;
  Frame();
  EXPECT_EQ(shop->nextElement, 0);
  // The fallback also ends at index 0, so only the absent warning shows that the villager was a
  // regular choice.
  EXPECT_FALSE(log.ContainsText("no candidates remain"));
}

// Fallbacks of the candidate tables: the warning, then index 0 for sale.
struct FallbackCase {
  const char* name;
  // Level and villagers are written to the shared counters GetNewItem::buttonLevel and
  // Human::count before the shop starts.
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
  // Index 0 alone would not tell the four causes apart; the exact warning does.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, c.warning));
  EXPECT_EQ(shop->nextElement, 0);
  EXPECT_EQ(caption->text(), kCaption);
}

// The fixture's catalogue has 25 entries, 0 to 24, so 40 is outside it, and level 3 has no table
// of its own.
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
  // Two coins pay for exactly the two purchases below.
  Start(2);
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 1);
  shop->GetItem();  // completes the only task
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 2);
  // Element 6 was chosen at the start, so the first purchase still delivers it. The next choice
  // comes after the level has risen and uses the table {13}, hence one of each kind.
  shop->GetItem();
  std::map<int, int> kinds;
  for (Element* e : Bought()) ++kinds[e->elementIndex];
  EXPECT_EQ(kinds, (std::map<int, int>{{6, 1}, {13, 1}}));
}

TEST_F(ShopFixture, TheShopLevelHookIsFilledAtCreation) {
  // No frame has run yet, so the hook must have been set when the component was created, not at
  // its start.
  ASSERT_TRUE(ShopLevelHook::setButtonLevel.Get());
  ShopLevelHook::setButtonLevel.Get()(2);
  EXPECT_EQ(GetNewItem::buttonLevel.Get(), 2);
}

TEST_F(ShopFixture, ABoughtBlueprintRevealsTheNextUndiscoveredRecipe) {
  shop->level1Indexes = {24};
  // With recipes 0 and 1 known, the bought blueprint must take 2 and leave 3 as the next.
  Blueprint::discoveredBlueprints = std::set<int>{0, 1};
  Start(1);
  shop->GetItem();
  ASSERT_EQ(Bought().size(), 1u);
  auto* blueprint = Bought()[0]->gameObject()->GetComponent<Blueprint>();
  ASSERT_NE(blueprint, nullptr);
  EXPECT_EQ(blueprint->recipeIndex, 2);
  // The fixture's template has this flag set to true, so the purchase must have cleared it on the
  // clone.
  EXPECT_FALSE(blueprint->isAccidental);
  EXPECT_EQ(Blueprint::nextRecipeIndex.Get(), 3);
  EXPECT_TRUE(Reported("Buy an item"));
  EXPECT_TRUE(Reported("Get a blueprint from the magic button"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Gaga Baga"));
}

TEST_F(ShopFixture, WithoutATaskManagerThePurchaseStillDelivers) {
  // Replaces the fixture's recorder, so taskReports stays empty here and the warning is the
  // evidence instead.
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

// The tutorials show one at a time, so the shop's may still wait its turn, hidden, at the first press.
TEST_F(ShopFixture, AFirstPressBeforeTheTutorialsTurnFinishesItToo) {
  Frame();
  tutorial->SetActive(false);  // what the one-at-a-time sequence does while an earlier one shows
  shop->GetItem();
  // The tutorial was hidden already, so its hidden state proves nothing; this flag and the stored
  // value show that the press finished it.
  EXPECT_TRUE(shop->finishedBlueprintTutorial);
  EXPECT_FALSE(tutorial->activeSelf());
  EXPECT_TRUE(store->FlushedInt("FinishedBlueprintTutorial", 1));
}

TEST_F(ShopFixture, ADismissedTutorialStaysHidden) {
  // Must be stored before the first frame, when the shop reads it.
  store->SetInt("FinishedBlueprintTutorial", 1);
  Frame();
  EXPECT_FALSE(tutorial->activeSelf());
  EXPECT_TRUE(shop->finishedBlueprintTutorial);
}

// Where a world point shows in the view, from -1 to 1 across and down.
glm::vec2 ViewPlace(const Camera& camera, glm::vec3 world) {
  // Pixels become a share of the screen, then are stretched to run from -1 to 1: the middle, 0.5,
  // gives 0, and 0.8 gives 0.6.
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  return {screen.x / Screen::width * 2.f - 1.f, screen.y / Screen::height * 2.f - 1.f};
}

TEST_F(ShopFixture, TheCameraGlidesJustFarEnoughToShowTheBoughtElementAndComesBack) {
  Start(1);
  const glm::vec3 home = camera->transform().Position();
  const glm::quat rotation = camera->transform().Rotation();
  shop->GetItem();
  const glm::vec3 landing = Bought()[0]->transform().Position();
  // The item appears at height 2, but the view is framed on the ground beneath it.
  const glm::vec3 ground{landing.x, 0.f, landing.z};
  const glm::vec3 showing = PositionShowing(*camera, home, ground, shop->cameraFramingShare);
  ASSERT_GT(glm::length(showing - home), 0.5f) << "an item at the board's edge lies outside the middle of the view";
  EXPECT_FLOAT_EQ(showing.y, home.y) << "the camera moves over the ground, not up or down";

  // 44 frames are about 0.73 s. The bounds ask only for 30% of the way on either side, so easing
  // of the motion does not matter.
  Frames(44);  // about half of 1.5 s
  const glm::vec3 halfway = camera->transform().Position();
  EXPECT_GT(glm::length(halfway - home), 0.3f * glm::length(showing - home));
  EXPECT_GT(glm::length(showing - halfway), 0.3f * glm::length(showing - home));

  Time::timeScale = 0.f;  // a frozen game holds the glide
  Frames(30);
  EXPECT_EQ(camera->transform().Position(), halfway);
  Time::timeScale = 1.f;

  // Together with the 44 frames before the freeze this makes 94, past the 90 of the glide, so the
  // camera must stand exactly on its target.
  Frames(50);
  EXPECT_EQ(camera->transform().Position(), showing);
  EXPECT_EQ(camera->transform().Rotation(), rotation) << "the board never turns";
  const glm::vec2 place = ViewPlace(*camera, ground);
  EXPECT_LE(std::abs(place.x), shop->cameraFramingShare + 1e-3f);
  EXPECT_LE(std::abs(place.y), shop->cameraFramingShare + 1e-3f);

  // Half a second of looking, 1.5 s back and 5 spare frames.
  Frames(30 + 90 + 5);  // the look at the landed item, then the way back
  EXPECT_EQ(camera->transform().Position(), home);
  EXPECT_EQ(camera->transform().Rotation(), rotation);
}

TEST_F(ShopFixture, AViewThePlayerMovedDuringTheLookStaysWhereTheyPutIt) {
  Start(1);
  const glm::vec3 home = camera->transform().Position();
  shop->GetItem();
  // The glide takes 90 frames and the look 30, so frame 95 falls early in the look.
  Frames(95);  // there, looking
  const glm::vec3 moved = camera->transform().Position() + glm::vec3(1.f, 0.f, 0.f);
  camera->transform().SetPosition(moved);
  // Long enough for the look and the way back to have finished, had the shop still been steering
  // the camera.
  Frames(200);
  EXPECT_EQ(camera->transform().Position(), moved);
  EXPECT_NE(camera->transform().Position(), home);
}

TEST_F(ShopFixture, QuickPurchasesComeBackToTheFirstHome) {
  Start(2);
  const glm::vec3 home = camera->transform().Position();
  shop->GetItem();
  Frames(40);
  shop->GetItem();  // while the first glide is under way
  // The second glide starts from a point on the way, so home must be remembered from the first
  // purchase rather than taken anew.
  Frames(400);
  EXPECT_EQ(camera->transform().Position(), home);
}

struct FramingCase {
  const char* name;
  glm::vec3 point;
  bool moves;
};

class FramingTest : public ShopFixture, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTest, ThePointEndsInsideTheMiddleOfTheViewWithTheLeastMove) {
  const FramingCase& c = GetParam();
  // The fixture's camera is enough here; the shop need not start, as the framing is computed
  // directly.
  const glm::vec3 home = camera->transform().Position();
  const glm::vec3 showing = PositionShowing(*camera, home, c.point, 0.6f);
  EXPECT_EQ(showing != home, c.moves);
  // The camera is really moved to the computed place, so the point's position in the view is
  // measured and not assumed.
  camera->transform().SetPosition(showing);
  const glm::vec2 place = ViewPlace(*camera, c.point);
  EXPECT_LE(std::abs(place.x), 0.6f + 1e-3f);
  EXPECT_LE(std::abs(place.y), 0.6f + 1e-3f);
  // The least move puts a point from outside on the edge of the middle, not in its centre.
  if (c.moves) {
    // The larger coordinate decides: a point off in both directions needs only one of them on the
    // edge at 0.6.
    EXPECT_NEAR(std::max(std::abs(place.x), std::abs(place.y)), 0.6f, 1e-3f);
  }
}

// The first point is the one the fixture's camera looks at, so it is already in the middle and
// needs no move.
INSTANTIATE_TEST_SUITE_P(Points, FramingTest,
                         ::testing::Values(FramingCase{"LookedAt", {0.f, 0.f, 1.f}, false},
                                           FramingCase{"FarRight", {-14.f, 0.f, 1.f}, true},
                                           FramingCase{"FarBack", {0.f, 0.f, 14.f}, true},
                                           FramingCase{"NearCorner", {12.f, 0.f, -12.f}, true}),
                         [](const ::testing::TestParamInfo<FramingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace cb
