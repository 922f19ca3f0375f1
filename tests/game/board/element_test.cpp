/*
 * Checks what a piece does from its first frame to its removal: adding and withdrawing food,
 * counting down uses, bouncing, and asking for a save. Spawning alone does not start a piece, so
 * the tests run a frame before they look at anything set up on start. Changes to a kind or a
 * template are made before the spawn that should pick them up. The fixture puts one recipe in the
 * book, then loads the board, and the uses test runs that recipe three times over.
 */
#include "board_fixture.h"

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace cb {
namespace {

class ElementTest : public BoardFixture {
 protected:
  void SetUp() override {
    Recipe work;  // villager + kind 7 -> kind 5
    work.ingredientIndexes = {0, 7};
    work.resultIndexes = {5};
    work.timeToMake = 1;
    book->recipes = {work};
    LoadBoard();
  }
};

TEST_F(ElementTest, FoodIsAddedOnStartAndWithdrawnOnRemoval) {
  Element* bread = Spawn(17);
  Spawn(5);
  EXPECT_TRUE(gameManager->berryList.empty()) << "nothing before the first frame";
  Frame();
  ASSERT_EQ(gameManager->berryList.size(), 1u) << "kind 5 is not food";
  EXPECT_EQ(gameManager->berryList.front().feedPower, 3);
  EXPECT_EQ(gameManager->berryList.front().berryGO.Get(), bread->gameObject());
  EXPECT_EQ(gameManager->totalBerryFeedPower, 3);

  Remove(bread->gameObject());
  Frame();
  EXPECT_TRUE(gameManager->berryList.empty());
  EXPECT_EQ(gameManager->totalBerryFeedPower, 0);
}

TEST_F(ElementTest, AnElementRemovedBeforeItStartedWithdrawsNothing) {
  // The piece goes before any frame has run, so it never added food of its own. The entry of 1
  // held for the same object must survive; a withdrawal by object would leave an empty list and a
  // total of 0.
  Element* berry = Spawn(6);
  // Food held for the same object by someone else: a withdrawal would take it.
  gameManager->AddBerries(1, berry->gameObject());
  app.RemoveNow(berry->gameObject());
  Frame();
  ASSERT_EQ(gameManager->berryList.size(), 1u);
  EXPECT_EQ(gameManager->berryList.front().feedPower, 1);
  EXPECT_EQ(gameManager->totalBerryFeedPower, 1);
}

TEST_F(ElementTest, UsesStartAtMaxUsesAndTheThirdCompletionOfThreeRemovesIt) {
  Kind(7).isDestructable = true;
  Kind(7).maxUses = 3;
  Element* villager = Spawn(0);
  Element* node = Spawn(7, {0.5f, 0, 0});
  // The raw pointer is no good once the piece is destroyed, so removal is checked through this
  // reference, and the loop reads the node only after the first two completions.
  Ref<Element> nodeRef(node);
  Frame();
  EXPECT_EQ(node->usesLeft, 3);

  // Called once: the combination repeats by itself while the node has uses left, which then go 3,
  // 2, 1.
  combiner->TryStartCombination({0, 0, 0}, 2);
  for (int completed = 1; completed <= 3; ++completed) {
    Frames(8);  // one second of game time at speed 1
    EXPECT_EQ(OnBoard(5).size(), static_cast<size_t>(completed));
    if (completed < 3) {
      EXPECT_EQ(node->usesLeft, 3 - completed);
      EXPECT_TRUE(node->isBeingCombined);
    }
  }
  Frame();
  EXPECT_FALSE(nodeRef) << "used up by the third completion";
  EXPECT_TRUE(combiner->activeCombinations.empty());
  EXPECT_FALSE(villager->isBeingCombined);
  EXPECT_EQ(villager->usesLeft, villager->maxUses) << "a villager is not destructible";
}

TEST_F(ElementTest, BounceWithoutSpreadIsExactlyJumpForceUpward) {
  Kind(5).horizontalRandomness = 0;
  Kind(5).jumpForce = 5;
  templates[5]->GetComponent<Rigidbody>()->mass = 2;
  Element* e = Spawn(5);
  e->Bounce();
  // Read with no frame in between, so gravity has not yet changed the velocity: 5 / 2 = 2.5
  // upward.
  const glm::vec3 v = e->rb->velocity();
  EXPECT_FLOAT_EQ(v.x, 0);
  EXPECT_FLOAT_EQ(v.z, 0);
  EXPECT_NEAR(v.y, 2.5f, 1e-5f) << "impulse / mass";
}

TEST_F(ElementTest, BounceWithSpreadKeepsItsMagnitudeAndStaysNearlyVertical) {
  Random::Seed(3);
  for (int i = 0; i < 20; ++i) {
    Element* e = Spawn(5, {i * 3.0f, 0, 0});
    e->Bounce();
    const glm::vec3 v = e->rb->velocity();
    EXPECT_NEAR(glm::length(v), 5.0f, 1e-4f);
    // The sideways share of the speed is the sine of the tilt, so this allows about 1.6 degrees
    // from vertical.
    EXPECT_LE(glm::length(glm::vec2(v.x, v.z)) / glm::length(v), 0.0283f);
  }
}

TEST_F(ElementTest, WithoutARigidbodyCreationAndBounceLogErrors) {
  GameObject* bare = app.CreateTemplate("pebble");
  bare->AddComponent<Element>();
  // Capturing starts after the template is built, so the one line expected comes from the clone.
  LogCapture log;
  Element* e = Clone(*bare, {0, 0, 0}, glm::quat(1, 0, 0, 0))->GetComponent<Element>();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("pebble"), std::string::npos);
  log.Clear();
  e->Bounce();
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
  EXPECT_NE(log.Lines()[0].text.find("pebble"), std::string::npos);
}

TEST_F(ElementTest, StartSchedulesASaveUnlessTheSaveIsLoading) {
  bool loading = true;
  SaveHook::isLoading = [&] { return loading; };
  Spawn(5);
  Frame();
  EXPECT_EQ(saves, 0);
  loading = false;
  Spawn(5, {3, 0, 0});
  Frame();
  // One save, not two: the piece that started during loading does not ask for its save afterwards.
  EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace cb
