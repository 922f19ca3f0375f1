/*
 * Checks that a piece in the volcano is sold once, and only when it is not being carried. One
 * group of cases drags a piece in, looks while the pointer is still held, then releases and
 * compares coins, task reports, poofs and saves with the values from before. The other tests spawn
 * a berry straight into the volcano and cover the tutorial flag, overlapping sell volumes and a
 * scene with no manager.
 */
#include <gtest/gtest.h>

#include "drag_fixture.h"
#include "platform/core/log.h"

namespace cb {
namespace {

struct SaleCase {
  const char* name;
  int kind;
  bool sold;
  // Separate from the sold flag, because a piece can be sold for 0 coins.
  int coinsGained;
};

void PrintTo(const SaleCase& c, std::ostream* os) { *os << c.name; }

class SaleTest : public DragFixture, public ::testing::WithParamInterface<SaleCase> {
 protected:
  // Carries the element over the volcano, holds it there for a while, and lets go.
  void DropIntoVolcano(GameObject* object) {
    // The pointer is still held when this returns, so the caller can look at the carried piece
    // before it calls Release().
    PressOn(object);
    DragTo(kVolcanoGround);
    Frames(10);
  }
};

TEST_P(SaleTest, TheVolcanoSellsAfterTheDropOnly) {
  const SaleCase& c = GetParam();
  Ref<GameObject> object = Spawn(c.kind, {-4.f, 0.f, 0.f});
  Frames(3);
  const int coins = gameManager->GetCoins();
  const int poofs = Poofs();
  DropIntoVolcano(object.Get());
  EXPECT_TRUE(object) << "nothing is sold while it is on the pointer";
  EXPECT_EQ(gameManager->GetCoins(), coins);
  EXPECT_TRUE(taskReports.empty());

  // Counted after the drag, so only saves caused by the drop itself are compared.
  const int savesBefore = saves;
  Release();
  Frames(5);
  EXPECT_EQ(static_cast<bool>(object), !c.sold);
  EXPECT_EQ(gameManager->GetCoins(), coins + c.coinsGained);
  // The fallback is the old amount, so a key that was never written reads as no change.
  EXPECT_EQ(PlayerPrefs::GetInt("Coins", coins), coins + c.coinsGained);
  if (c.sold) {
    EXPECT_EQ(taskReports, (std::vector<std::pair<std::string, int>>{{"Sell an item in the volcano", 1}}));
    EXPECT_EQ(Poofs(), poofs + 1);
    EXPECT_EQ(saves, savesBefore + 1);
  } else {
    EXPECT_TRUE(taskReports.empty());
    EXPECT_EQ(Poofs(), poofs);
    EXPECT_EQ(saves, savesBefore);
  }
}

// The free pebble still brings a report, a poof and a save: a price of 0 does not make a piece
// unsellable.
INSTANTIATE_TEST_SUITE_P(Elements, SaleTest,
                         ::testing::Values(SaleCase{"Priced", kBerry, true, 2}, SaleCase{"Free", kPebble, true, 0},
                                           SaleCase{"Unsellable", kRock, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

using VolcanoTest = DragFixture;

TEST_F(VolcanoTest, SaleTutorialFlagIsWrittenOnTheFirstSaleOnly) {
  ASSERT_FALSE(PlayerPrefs::HasKey(DraggableObject::kSaleTutorialKey));
  Ref<GameObject> first = Spawn(kBerry, kVolcanoGround);
  Frames(5);
  ASSERT_FALSE(first) << "an element that lands in the volcano without a drag is sold too";
  EXPECT_EQ(PlayerPrefs::GetInt(DraggableObject::kSaleTutorialKey, -1), 1);
  EXPECT_FALSE(saleTutorial->activeSelf());

  // A sale would write 1, so a 7 that survives shows the key was not written again.
  PlayerPrefs::SetInt(DraggableObject::kSaleTutorialKey, 7);
  saleTutorial->SetActive(true);
  Spawn(kBerry, kVolcanoGround);
  Frames(5);
  EXPECT_EQ(PlayerPrefs::GetInt(DraggableObject::kSaleTutorialKey, -1), 7) << "a present key is left as it is";
  EXPECT_FALSE(saleTutorial->activeSelf()) << "every sale hides the panel";
  EXPECT_EQ(gameManager->GetCoins(), 4);
}

TEST_F(VolcanoTest, OneSaleEvenWhenTheElementTouchesTwoSellVolumes) {
  // Shifted by only half a unit, so the berry lies in both volumes; selling it twice would give 4
  // coins instead of 2.
  GameObject* second = app.Clone(*volcano, volcano->transform().Position() + glm::vec3(0.5f, 0.f, 0.f),
                                 glm::quat(1.f, 0.f, 0.f, 0.f));
  second->tag = DraggableObject::kSellTag;
  Spawn(kBerry, kVolcanoGround);
  Frames(5);
  EXPECT_EQ(gameManager->GetCoins(), 2);
  EXPECT_EQ(taskReports.size(), 1u);
}

class VolcanoWithoutManager : public DragFixture {
 protected:
  // Left empty so the fixture builds no scene of its own; the test builds one without a manager,
  // after log capture has started.
  void SetUp() override {}
};

TEST_F(VolcanoWithoutManager, NothingIsSoldWithoutTheSettlement) {
  LogCapture log;
  SceneOptions options;
  options.manager = false;
  BuildScene(options);
  Ref<GameObject> berry = Spawn(kBerry, kVolcanoGround);
  Frames(10);
  EXPECT_TRUE(berry) << "the element is kept rather than destroyed for no coins";
  EXPECT_TRUE(taskReports.empty());
  int warnings = 0;
  for (const LogLine& line : log.Lines())
    warnings += line.text.find("cannot be sold") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "warned once, not on every physics step";
}

}  // namespace
}  // namespace cb
