/*
 * Follows a reward from its button to the board. A press only asks the publisher for a video under
 * a key, and the grant runs when the publisher delivers that key, so most checks here deliver the
 * reward directly and then read elements, counts, labels, log and store. The fixture supplies a
 * physics world and a catalogue of templates to spawn from, and puts the buttons and the
 * RewardManager into the scene as it is built. Fixed random seeds make the landing tests
 * repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/board/element.h"
#include "game/board/landing_spots.h"
#include "game/board/recipe_book.h"
#include "game/settlement/reward_manager.h"
#include "game/settlement_scene.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"

namespace cb::testing {
namespace {

// The settlement scene plus the reward bar, a catalogue of kinds 0..6 (0 a villager, 6 a berry)
// and a RewardManager.
class RewardTest : public SettlementTest {
 protected:
  // Gravity is zero so that spawned elements are not pulled down while frames run. Kind i sits at
  // index i of the catalogue and carries the same elementIndex, which is what OnBoard searches by;
  // only kind 0 gets a Human, so only a granted villager changes the villager count.
  RewardTest() {
    app.AddService(std::make_unique<PhysicsWorld>());
    Physics::SetGravity({0, 0, 0});
    auto catalogue = std::make_shared<RecipeBook>();
    for (int i = 0; i <= 6; ++i) {
      GameObject* t = app.CreateTemplate("kind " + std::to_string(i));
      t->AddComponent<Element>()->elementIndex = i;
      t->AddComponent<Rigidbody>();
      t->AddComponent<SphereCollider>()->radius = 0.25f;
      if (i == 0) {
        t->AddComponent<Animator>();
        t->AddComponent<Human>();
      }
      catalogue->possibleElements.emplace_back(t);
    }
    book = catalogue;
  }

  // Runs while the scene is being built, when p.gm is already set, so the buttons and the
  // catalogue are in place before the first frame.
  void AddContent(Scene& s) override {
    berriesButton = s.Create("AddBerriesBtn")->AddComponent<Button>();
    peopleButton = s.Create("AddPeopleBtn")->AddComponent<Button>();
    coinsButton = s.Create("Add Coins Button")->AddComponent<Button>();
    p.gm->addCoinsButton = coinsButton;
    p.gm->recipeBook = book;
    rewardManager = s.Create("Reward Manager")->AddComponent<RewardManager>();
  }

  void LoadAndStart() {
    Load();
    Step();
  }

  // The templates do not turn up here: tests expect an empty search while all seven exist. The
  // pointers are good only as long as the elements live.
  std::vector<Element*> OnBoard(int kind) {
    std::vector<Element*> found;
    for (Element* e : app.FindObjectsOfType<Element>())
      if (e->elementIndex == kind) found.push_back(e);
    return found;
  }

  SharedRecipeBook book;
  Button* berriesButton = nullptr;
  Button* peopleButton = nullptr;
  Button* coinsButton = nullptr;
  RewardManager* rewardManager = nullptr;
};

TEST_F(RewardTest, EachButtonAsksForAVideoUnderItsKeyAndGrantsNothingByItself) {
  LoadAndStart();
  for (const char* key : {"key_G_RewardAddBerries", "key_G_RewardAddPeople", "key_Reward_AddCoins"})
    EXPECT_EQ(publisher->CallCount(std::string("RegisterRewardHandler:") + key), 1) << key;
  // With 2 on the label a berry grant would spawn 4 elements, so a press that granted by itself
  // would show on the board.
  p.peopleText->SetText("2");
  publisher->ClearCalls();

  berriesButton->onClick.Raise();
  peopleButton->onClick.Raise();
  coinsButton->onClick.Raise();
  EXPECT_EQ(publisher->Calls(),
            (std::vector<std::string>{"ShowRewardedVideo:key_G_RewardAddBerries",
                                      "ShowRewardedVideo:key_G_RewardAddPeople",
                                      "ShowRewardedVideo:key_Reward_AddCoins"}));
  Step();
  EXPECT_TRUE(app.FindObjectsOfType<Element>().empty());
  EXPECT_EQ(p.gm->coins, 0);
}

struct BerryCase {
  std::string label;
  int berries;
  LogLevel level;
  std::string log;
};

class BerryGrant : public RewardTest, public ::testing::WithParamInterface<BerryCase> {};

TEST_P(BerryGrant, TwoBerriesPerVillagerTheLabelShows) {
  const BerryCase& c = GetParam();
  LoadAndStart();
  p.peopleText->SetText(c.label);
  // Capturing starts after the load, so the one line demanded below comes from the grant.
  LogCapture log;
  ASSERT_TRUE(publisher->DeliverReward("key_G_RewardAddBerries"));
  EXPECT_EQ(OnBoard(6).size(), static_cast<size_t>(c.berries));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, c.level);
  EXPECT_EQ(log.Lines()[0].text, c.log);
  // Berries add their food once a frame has run, so the total is read after a step and not right
  // after the grant.
  Step();
  EXPECT_EQ(p.gm->totalBerryFeedPower, c.berries) << "each berry registers one food unit";
}

// Surrounding whitespace is dropped and one leading sign is accepted, so " 3\n" reads as 3 and
// gives 6 berries. A number of 0 or below is still a valid reading, logged as Info, but grants
// none. Two signs, trailing letters, an empty label or a value beyond int, such as 3000000000,
// give a warning with the trimmed text and no berries.
INSTANTIATE_TEST_SUITE_P(
    Labels, BerryGrant,
    ::testing::Values(BerryCase{"3", 6, LogLevel::Info, "当前人数: 3"},
                      BerryCase{" 3\n", 6, LogLevel::Info, "当前人数: 3"},
                      BerryCase{"+2", 4, LogLevel::Info, "当前人数: 2"},
                      BerryCase{"0", 0, LogLevel::Info, "当前人数: 0"},
                      BerryCase{"-1", 0, LogLevel::Info, "当前人数: -1"},
                      BerryCase{" 3a ", 0, LogLevel::Warning, "peopleText.text 不是纯数字: 3a"},
                      BerryCase{"+-3", 0, LogLevel::Warning, "peopleText.text 不是纯数字: +-3"},
                      BerryCase{"3000000000", 0, LogLevel::Warning, "peopleText.text 不是纯数字: 3000000000"},
                      BerryCase{"  ", 0, LogLevel::Warning, "peopleText.text 不是纯数字: "}));

TEST_F(RewardTest, GrantedElementsLandWithinTenUnitsAtHeightTwoAndBounce) {
  Random::Seed(11);
  LoadAndStart();
  p.peopleText->SetText("20");
  publisher->DeliverReward("key_G_RewardAddBerries");
  publisher->DeliverReward("key_G_RewardAddPeople");
  std::vector<Element*> granted = OnBoard(6);
  // 20 on the label makes 2 * 20 berries, while the people reward adds one villager whatever the
  // label says.
  ASSERT_EQ(granted.size(), 40u);
  const std::vector<Element*> villagers = OnBoard(0);
  ASSERT_EQ(villagers.size(), 1u);
  granted.push_back(villagers[0]);
  std::set<float> xs;
  for (Element* e : granted) {
    const glm::vec3 at = e->gameObject()->transform().Position();
    EXPECT_LE(std::abs(at.x), 10.f);
    EXPECT_LE(std::abs(at.z), 10.f);
    EXPECT_FLOAT_EQ(at.y, 2.f);
    EXPECT_GT(e->rb->velocity().y, 0.f) << "bounced";
    xs.insert(at.x);
  }
  // One position shared by the whole grant would leave only two different x values among the 41
  // elements; the margin down to 30 allows for a few equal ones.
  EXPECT_GT(xs.size(), 30u) << "a fresh position for each element";
}

// The scene keeps rewards where its view shows them clear of the interface: the square cut down
// to that area, and all of the cut-down square used.
TEST_F(RewardTest, GrantedElementsLandInTheSquareCutDownToTheRewardArea) {
  Random::Seed(12);
  LoadAndStart();
  // The order is min x, max x, min z, max z. Cut against the square of 10 units each way, this
  // leaves x from -10 to 4 and z from -10 to 7.
  p.gm->rewardArea = {-12.f, 4.f, -10.f, 7.f};
  p.peopleText->SetText("100");
  publisher->DeliverReward("key_G_RewardAddBerries");
  const std::vector<Element*> granted = OnBoard(6);
  ASSERT_EQ(granted.size(), 200u);
  float minX = 99.f, maxX = -99.f, maxZ = -99.f;
  for (Element* e : granted) {
    const glm::vec3 at = e->gameObject()->transform().Position();
    EXPECT_GE(at.x, -10.f);
    EXPECT_LE(at.x, 4.f);
    EXPECT_GE(at.z, -10.f);
    EXPECT_LE(at.z, 7.f);
    minX = std::min(minX, at.x);
    maxX = std::max(maxX, at.x);
    maxZ = std::max(maxZ, at.z);
  }
  // Landings within one unit of three edges show that the whole remaining area is used, not just a
  // smaller patch inside it.
  EXPECT_LT(minX, -9.f);
  EXPECT_GT(maxX, 3.f);
  EXPECT_GT(maxZ, 6.f);
}

TEST_F(RewardTest, GrantedElementsNeverLandOnAVillagerOrInTheVolcano) {
  Random::Seed(5);
  LoadAndStart();
  // A sell volume over the whole left half of the spawn square, and a villager on the right.
  GameObject* volcano = app.CreateObject("Volcano");
  volcano->tag = "Sell";
  // Centred at x -5.5 and 11 wide, the box covers x from -11 to 0, and z from -11 to 11, so the
  // left half offers no landing spot at all.
  volcano->transform().SetPosition({-5.5f, 1.f, 0.f});
  auto* crater = volcano->AddComponent<BoxCollider>();
  crater->size = {11.f, 2.f, 22.f};
  crater->isTrigger = true;
  const glm::vec3 worker{4.f, 0.f, 4.f};
  // The villager comes from the reward so that it is built from the catalogue's template, collider
  // included. It is then moved to the chosen place, and a frame runs before the berries are
  // granted.
  publisher->DeliverReward("key_G_RewardAddPeople");
  Element* villager = OnBoard(0).at(0);
  villager->transform().SetPosition(worker);
  app.Frame(1.f / 60.f);
  p.peopleText->SetText("20");
  publisher->DeliverReward("key_G_RewardAddBerries");
  const std::vector<Element*> granted = OnBoard(6);
  ASSERT_EQ(granted.size(), 40u);
  for (Element* e : granted) {
    const glm::vec3 at = e->gameObject()->transform().Position();
    EXPECT_GT(at.x, LandingNeedsOf(*e->gameObject(), 2.f).clearance) << "clear of the volcano by the bounce's reach";
    // Measured on the ground plane only: berries land at height 2 and the villager stands at 0, so
    // a full distance would pass even for a berry right above it.
    EXPECT_GT(glm::length(glm::vec2(at.x - worker.x, at.z - worker.z)), 1.f) << "not on the villager";
  }
}

TEST_F(RewardTest, TheNewVillagerCountsAndRegistersItself) {
  LoadAndStart();
  publisher->DeliverReward("key_G_RewardAddPeople");
  // Count and label are right as soon as the grant returns; the manager's list of humans is read
  // only after a frame.
  EXPECT_EQ(Human::count.Get(), 1);
  EXPECT_EQ(p.peopleText->text(), "1");
  Step();
  EXPECT_EQ(p.gm->humans.size(), 1u);
}

TEST_F(RewardTest, CoinsAddFiveToTheStoredCountAndReachTheDiskAtOnce) {
  PlayerPrefs::SetInt("Coins", 10);
  LoadAndStart();
  p.gm->AddCoins(3);
  ASSERT_TRUE(store->FlushedInt("Coins", 13));
  // 10 stored and 3 added make 13, and the reward's 5 make 18. The grant has to build on the
  // current count, not on the 10 read at the start.
  publisher->DeliverReward("key_Reward_AddCoins");
  EXPECT_EQ(p.gm->coins, 18);
  EXPECT_EQ(p.coinsText->text(), "18");
  EXPECT_TRUE(store->FlushedInt("Coins", 18)) << "a crash right after the video keeps the coins";
}

TEST_F(RewardTest, AGrantAfterTheSceneIsGoneDoesNothing) {
  PlayerPrefs::SetInt("Coins", 10);
  LoadAndStart();
  // A video can end after the player has left, so both keys are delivered with the settlement
  // scene unloaded. Coins must stay at 10 and nothing may spawn in the menu.
  ASSERT_TRUE(app.LoadSceneNow("Menu"));
  publisher->DeliverReward("key_Reward_AddCoins");
  publisher->DeliverReward("key_G_RewardAddPeople");
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", 0), 10);
  EXPECT_TRUE(app.FindObjectsOfType<Element>().empty());
}

TEST_F(RewardTest, WithoutACatalogueTheGrantLogsAnErrorAndSpawnsNothing) {
  LoadAndStart();
  // Taken away after the start, so the grant itself meets the null catalogue and has to report it
  // with exactly one error.
  p.gm->recipeBook = nullptr;
  LogCapture log;
  publisher->DeliverReward("key_G_RewardAddPeople");
  EXPECT_TRUE(app.FindObjectsOfType<Element>().empty());
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
}

TEST_F(RewardTest, RewardManagerFindsTheRewardBar) {
  // No step follows, so the references must be filled in by the time Load returns.
  Load();
  EXPECT_EQ(rewardManager->peopleText.Get(), p.peopleText);
  EXPECT_EQ(rewardManager->berriesText.Get(), p.berryText);
  EXPECT_EQ(rewardManager->addBerriesButton.Get(), berriesButton);
  EXPECT_EQ(rewardManager->addPeopleButton.Get(), peopleButton);
}

}  // namespace
}  // namespace cb::testing
