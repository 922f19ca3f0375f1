#include <gtest/gtest.h>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

json FirstOfKind(const json& state, int index) {
  for (const json& e : state["elements"])
    if (e["index"] == index) return e;
  return nullptr;
}

int CountOfKind(const json& state, int index) {
  int n = 0;
  for (const json& e : state["elements"]) n += e["index"] == index;
  return n;
}

// Pieces at rest settle, and a dragged one wakes, moves and settles again where it was dropped.
TEST(CraftingSession, RestingPiecesSettleAndADraggedOneSettlesAgainWhereItLands) {
  AutomationSession session(TempDir() + "/prefs.sqlite3");
  ASSERT_TRUE(session.Send({{"cmd", "frames"}, {"count", 60}})["ok"]);
  json state = session.Send({{"cmd", "state"}})["state"];
  json villager = FirstOfKind(state, 0);
  ASSERT_FALSE(villager.is_null());
  EXPECT_TRUE(villager["settled"].get<bool>()) << villager;
  json rabbit = FirstOfKind(state, 9);
  ASSERT_FALSE(rabbit.is_null());
  EXPECT_FALSE(rabbit["settled"].get<bool>()) << "a wandering animal never settles";

  ASSERT_TRUE(session.Send({{"cmd", "drag"}, {"id", villager["id"]}, {"x", -2.0}, {"z", -6.0}})["ok"]);
  auto find = [&](const json& s) {
    for (const json& e : s["elements"])
      if (e["id"] == villager["id"]) return e;
    return json();
  };
  json moved = find(session.Send({{"cmd", "state"}})["state"]);
  EXPECT_FALSE(moved["settled"].get<bool>()) << moved;
  session.Send({{"cmd", "frames"}, {"count", 60}});
  moved = find(session.Send({{"cmd", "state"}})["state"]);
  EXPECT_TRUE(moved["settled"].get<bool>()) << moved;
  EXPECT_NEAR(moved["position"][0].get<float>(), -2.0f, 0.3f);
  EXPECT_NEAR(moved["position"][2].get<float>(), -6.0f, 0.3f);
}

// A villager dropped on a tree through the real pointer path works it and wood appears.
TEST(CraftingSession, VillagerDroppedOnATreeProducesWood) {
  AutomationSession session(TempDir() + "/prefs.sqlite3");
  ASSERT_TRUE(session.Send({{"cmd", "frames"}, {"count", 2}})["ok"]);
  json catalogue = session.Send({{"cmd", "catalogue"}})["catalogue"];
  ASSERT_EQ(catalogue["elements"][0]["name"], "villager");
  ASSERT_EQ(catalogue["elements"][3]["name"], "wood");

  json state = session.Send({{"cmd", "state"}})["state"];
  json villager = FirstOfKind(state, 0);
  ASSERT_FALSE(villager.is_null());
  json tree = session.Send({{"cmd", "spawn"}, {"element", 1}, {"x", 3.0}, {"z", -6.0}});
  ASSERT_TRUE(tree["ok"]) << tree;
  int woodBefore = CountOfKind(state, 3);

  json drop = session.Send({{"cmd", "drag"}, {"id", villager["id"]}, {"x", 3.6}, {"z", -6.0}});
  ASSERT_TRUE(drop["ok"]) << drop;
  state = session.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["combinations"].size(), 1u) << state["combinations"];
  EXPECT_EQ(state["combinations"][0]["ingredients"].size(), 2u);

  // Each cycle draws wood or, less often, a sapling; a few cycles are sure to give wood.
  for (int cycle = 0; cycle < 4 && CountOfKind(state, 3) == woodBefore; ++cycle) {
    session.Send({{"cmd", "advance"}, {"seconds", 6.1}});
    state = session.Send({{"cmd", "state"}})["state"];
  }
  EXPECT_GT(CountOfKind(state, 3), woodBefore) << "a completed cycle leaves wood on the board";
}

TEST(CraftingSession, BadArgumentsAreRefusedAndTheSessionGoesOn) {
  AutomationSession session(TempDir() + "/prefs.sqlite3");
  session.Send({{"cmd", "frames"}, {"count", 2}});
  EXPECT_FALSE(session.Send({{"cmd", "spawn"}, {"element", 999}, {"x", 0}, {"z", 0}})["ok"]);
  EXPECT_FALSE(session.Send({{"cmd", "drag"}, {"id", 12345}, {"x", 0}, {"z", 0}})["ok"]);
  EXPECT_FALSE(session.Send({{"cmd", "click"}, {"name", "No Such Button"}})["ok"]);
  EXPECT_FALSE(session.Send({{"cmd", "release"}})["ok"]);
  json ok = session.Send({{"cmd", "click"}, {"name", "Speed Button"}});
  EXPECT_TRUE(ok["ok"]) << ok;
  json state = session.Send({{"cmd", "state"}})["state"];
  EXPECT_NE(state["settlement"]["gameSpeed"], 1.0) << "the click went through the interface";
}

}  // namespace
}  // namespace cb::test

namespace cb::test {
namespace {

// A villager dropped beside the rabbit fights it; the rabbit falls and leaves its drops.
TEST(BattleSession, VillagerDroppedByARabbitFightsItToTheEnd) {
  AutomationSession session(TempDir() + "/prefs.sqlite3");
  session.Send({{"cmd", "frames"}, {"count", 2}});
  json state = session.Send({{"cmd", "state"}})["state"];
  json villager = FirstOfKind(state, 0), rabbit = FirstOfKind(state, 9);
  ASSERT_FALSE(villager.is_null());
  ASSERT_FALSE(rabbit.is_null());
  // Normal -> stopped: no strike lands while the new battle is looked at.
  session.Send({{"cmd", "click"}, {"name", "Speed Button"}});
  rabbit = FirstOfKind(session.Send({{"cmd", "state"}})["state"], 9);
  // The rabbit wanders on scaled time; the drop lands well within reach of where it was.
  float x = rabbit["position"][0].get<float>() + 0.8f, z = rabbit["position"][2].get<float>();
  ASSERT_TRUE(session.Send({{"cmd", "drag"}, {"id", villager["id"]}, {"x", x}, {"z", z}})["ok"]);
  state = session.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(state["battles"].size(), 1u) << state["battles"];
  EXPECT_EQ(state["battles"][0]["humans"][0], villager["id"]);

  session.Send({{"cmd", "click"}, {"name", "Speed Button"}});  // stopped -> fast
  for (int i = 0; i < 20 && !state["battles"].empty(); ++i) {
    session.Send({{"cmd", "advance"}, {"seconds", 2.0}});
    state = session.Send({{"cmd", "state"}})["state"];
  }
  EXPECT_TRUE(state["battles"].empty());
  EXPECT_EQ(CountOfKind(state, 9), 0) << "the rabbit fell";
}

}  // namespace
}  // namespace cb::test
