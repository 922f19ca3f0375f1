// A game left mid-day and mid-work comes back as it was in a new process: the day clock, the meal
// bar and the villager at work. On the way, the menu's new game asks first and a cancel keeps it all.
#include <gtest/gtest.h>

#include <cmath>

#include "e2e/automation_session.h"
#include "e2e/program_runner.h"

namespace cb::test {
namespace {

using nlohmann::json;

constexpr int kVillager = 0, kTree = 1;
constexpr int kChopRecipe = 0;

// The result points into the given state, so that state must outlive it and stay unchanged. Null
// means no interface entry has the name.
const json* Named(const json& state, const std::string& name) {
  for (const json& i : state["interface"])
    if (i["name"] == name) return &i;
  return nullptr;
}
// An element missing from the state counts as not visible, the same as one that is there but
// hidden.
bool Visible(const json& state, const std::string& name) {
  const json* i = Named(state, name);
  return i && (*i)["visible"].get<bool>();
}
const json* FirstOf(const json& state, int kind) {
  for (const json& e : state["elements"])
    if (e["index"] == kind) return &e;
  return nullptr;
}
const json* Chopping(const json& state) {
  for (const json& c : state["combinations"])
    if (c["recipe"] == kChopRecipe) return &c;
  return nullptr;
}
// Asks the running program for its stored keys instead of opening the database file beside it.
bool HasStoredKey(AutomationSession& session, const std::string& key) {
  const json reply = session.Send({{"cmd", "prefs"}});
  for (const json& p : reply["prefs"])
    if (p["key"] == key) return true;
  return false;
}

TEST(ResumeSession, AGameLeftMidDayAndMidWorkLoadsInANewProcessAsItWas) {
  const std::string prefs = TempDir() + "/prefs.sqlite3";
  // Declared outside the block because it is compared with the second process's state after the
  // first session is gone.
  json before;
  {
    AutomationSession first(prefs);
    ASSERT_TRUE(first.Send({{"cmd", "frames"}, {"count", 2}})["ok"]);
    json state = first.Send({{"cmd", "state"}})["state"];
    // Both pointers lead into state, which is why the later queries in this block don't assign to
    // it.
    const json* villager = FirstOf(state, kVillager);
    const json* tree = FirstOf(state, kTree);
    ASSERT_TRUE(villager && tree);
    const json& at = (*tree)["position"];
    // The villager is dropped 0.7 beside the tree along x, at the same z, to start the chopping.
    ASSERT_TRUE(first.Send({{"cmd", "drag"}, {"id", (*villager)["id"]}, {"x", at[0].get<float>() + 0.7f}, {"z", at[2]}})["ok"]);
    // The running state is kept every 5 s of game time: stop a few frames past the third keep
    // (15 s), two chops and a part of the third into the work.
    const int frame = first.Send({{"cmd", "state"}})["state"]["frame"];
    // The count is what remains up to frame 904, at 60 frames a second, so frames already used by
    // earlier commands don't shift the stop: from frame 10, 894 would run.
    first.Send({{"cmd", "frames"}, {"count", 15 * 60 + 4 - frame}});
    before = first.Send({{"cmd", "state"}})["state"];
    ASSERT_TRUE(Chopping(before)) << before["combinations"];
    // Progress must be clearly above zero here, or the 0.06 tolerance at the end could not tell
    // resumed work from work begun again.
    ASSERT_GT((*Chopping(before))["progress"].get<float>(), 0.2f);
    ASSERT_GT(before["settlement"]["timeOfDay"].get<float>(), 60.f) << "well into the day";
    first.Kill();
  }

  // The same preferences file is the only link between the two processes.
  AutomationSession second(prefs, "Menu");
  second.Send({{"cmd", "frames"}, {"count", 2}});
  // The click itself succeeds, but the scene must remain the menu until the question is answered.
  ASSERT_TRUE(second.Send({{"cmd", "click"}, {"name", "New Game Button"}})["ok"]);
  json menu = second.Send({{"cmd", "state"}})["state"];
  EXPECT_EQ(menu["scene"], "Menu");
  ASSERT_TRUE(Visible(menu, "New Game Confirmation")) << "a saved game exists: the menu asks first";
  ASSERT_TRUE(second.Send({{"cmd", "click"}, {"name", "Cancel New Game Button"}})["ok"]);
  second.Send({{"cmd", "frames"}, {"count", 2}});
  menu = second.Send({{"cmd", "state"}})["state"];
  EXPECT_EQ(menu["scene"], "Menu");
  EXPECT_FALSE(Visible(menu, "New Game Confirmation"));
  EXPECT_TRUE(Visible(menu, "Load Game Button"));
  EXPECT_TRUE(HasStoredKey(second, "SaveGameData")) << "cancelling keeps the save";

  ASSERT_TRUE(second.Send({{"cmd", "click"}, {"name", "Load Game Button"}})["ok"]);
  second.Send({{"cmd", "frames"}, {"count", 2}});
  const json after = second.Send({{"cmd", "state"}})["state"];
  ASSERT_EQ(after["scene"], "CityBuilder");
  // An exact match can't be expected: the stored state is a few frames older than the one read
  // before the kill, and two more frames run after loading.
  EXPECT_NEAR(after["settlement"]["timeOfDay"].get<float>(), before["settlement"]["timeOfDay"].get<float>(), 0.25f);
  EXPECT_NEAR(after["settlement"]["timeToEat"].get<float>(), before["settlement"]["timeToEat"].get<float>(), 0.25f);
  EXPECT_NEAR((*Named(after, "Feeding Slider"))["value"].get<float>(),
              (*Named(before, "Feeding Slider"))["value"].get<float>(), 0.25f)
      << "the meal bar stands where it was";
  const json* chopping = Chopping(after);
  ASSERT_TRUE(chopping) << "the villager goes on working: " << after["combinations"];
  EXPECT_NEAR((*chopping)["progress"].get<float>(), (*Chopping(before))["progress"].get<float>(), 0.06f);
  // A combination lists its ingredients by id, so each id is looked up among the elements to find
  // the villager. The flag stays false if no villager takes part.
  bool villagerWorks = false;
  for (const json& id : (*chopping)["ingredients"])
    for (const json& e : after["elements"])
      if (e["id"] == id && e["index"] == kVillager) villagerWorks = e["combining"].get<bool>();
  EXPECT_TRUE(villagerWorks);
}

}  // namespace
}  // namespace cb::test
