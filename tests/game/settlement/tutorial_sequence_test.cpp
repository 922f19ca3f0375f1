// One tutorial at a time, in order: the first step neither done nor set aside shows, a moment
// after the scene starts.
#include <gtest/gtest.h>

#include <array>

#include "game/settlement/tutorial_sequence.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"

namespace cb::testing {
namespace {

class TutorialSequenceTest : public ::testing::Test {
 protected:
  TutorialSequenceTest() {
    for (size_t i = 0; i < panels.size(); ++i) {
      panels[i] = app.CreateObject("Tutorial " + std::to_string(i));
      panels[i]->SetActive(false);
    }
    button = app.CreateObject("Next");
    sequence = app.CreateObject("Sequence")->AddComponent<TutorialSequence>();
    for (size_t i = 0; i < panels.size(); ++i) sequence->Add(panels[i], [this, i] { return done[i]; });
    sequence->setAsideButton = button;
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) app.Frame(1 / 60.f);
  }
  // Which panels show, as a bit per panel.
  int Shown() const {
    int bits = 0;
    for (size_t i = 0; i < panels.size(); ++i) bits |= panels[i]->activeSelf() ? 1 << i : 0;
    return bits;
  }

  App app;
  std::array<GameObject*, 4> panels{};
  std::array<bool, 4> done{};
  GameObject* button = nullptr;
  TutorialSequence* sequence = nullptr;
};

TEST_F(TutorialSequenceTest, ShowsOnePanelAtATimeInOrderAfterAMoment) {
  panels[2]->SetActive(true);  // a panel its owner showed at start
  Step();
  EXPECT_EQ(Shown(), 0) << "nothing while the board starts";
  EXPECT_FALSE(button->activeSelf());
  Step(60);
  EXPECT_EQ(Shown(), 0b0001);
  EXPECT_EQ(sequence->Current(), panels[0]);
  EXPECT_TRUE(button->activeSelf());

  done[0] = true;
  Step();
  EXPECT_EQ(Shown(), 0b0010);
  done[2] = true;  // done out of turn: skipped when its turn comes
  done[1] = true;
  Step();
  EXPECT_EQ(Shown(), 0b1000);
  panels[1]->SetActive(true);  // whoever shows a panel out of turn, it goes again
  Step();
  EXPECT_EQ(Shown(), 0b1000);
  done[3] = true;
  Step();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(sequence->Current(), nullptr);
  EXPECT_FALSE(button->activeSelf());
}

// A meal, game over or pause screen stops play: the tutorial on show steps away while any such
// screen is up, with its "next" button, and comes back once they have all closed.
TEST_F(TutorialSequenceTest, NoTutorialShowsWhileAModalScreenIsUp) {
  GameObject* screens = app.CreateObject("Popups");
  GameObject* meal = app.CreateObject("Meal Screen", screens);
  GameObject* pause = app.CreateObject("Pause Menu", screens);
  meal->SetActive(false);
  pause->SetActive(false);
  sequence->modalScreens = screens;
  Step(61);
  ASSERT_EQ(Shown(), 0b0001);

  meal->SetActive(true);
  Step();
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(sequence->Current(), nullptr);
  EXPECT_FALSE(button->activeSelf());
  pause->SetActive(true);
  meal->SetActive(false);
  Step();
  EXPECT_EQ(Shown(), 0) << "another screen still covers play";
  pause->SetActive(false);
  Step();
  EXPECT_EQ(Shown(), 0b0001);
  EXPECT_TRUE(button->activeSelf());

  done[0] = true;
  meal->SetActive(true);
  Step();
  meal->SetActive(false);
  Step();
  EXPECT_EQ(Shown(), 0b0010) << "what was done meanwhile still counts";
}

TEST_F(TutorialSequenceTest, ASetAsidePanelMakesWayForTheNextForThisRun) {
  Step(61);
  ASSERT_EQ(Shown(), 0b0001);
  sequence->SetAsideCurrent();
  EXPECT_EQ(Shown(), 0b0010);
  sequence->SetAsideCurrent();
  Step(5);
  EXPECT_EQ(Shown(), 0b0100);
  done[2] = true;
  done[3] = true;
  Step();
  EXPECT_EQ(Shown(), 0) << "the set-aside ones stay away";
  sequence->SetAsideCurrent();  // nothing left: no effect
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
}  // namespace cb::testing
