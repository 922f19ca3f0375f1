// The lists FindObjectsOfType keeps per type follow every creation: a component joins each list of
// a type it is (its own or a base), whether it was made alone or in a clone's batch, and whether
// the list was first looked up before or after its type was first seen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app.h"

namespace cb {
namespace {

class Shape : public Component {};
class Square : public Behaviour<Square, Shape> {};
class Round : public Behaviour<Round, Shape> {};
class Tag : public Behaviour<Tag> {};

template <typename T>
std::vector<std::string> Owners(App& app) {
  std::vector<std::string> names;
  for (T* c : app.FindObjectsOfType<T>(true)) names.push_back(c->gameObject()->name);
  return names;
}

using Names = std::vector<std::string>;

TEST(TypeLists, ComponentsJoinTheListsOfEveryTypeTheyAreInCreationOrder) {
  {
    App app;
    // Looked up before anything exists: these lists then grow creation by creation.
    EXPECT_TRUE(Owners<Shape>(app).empty());
    EXPECT_TRUE(Owners<Round>(app).empty());
    app.CreateObject("A")->AddComponent<Round>();
    // A list first looked up now, after Round was first seen, must still learn about the next Rounds.
    EXPECT_TRUE(Owners<Tag>(app).empty());
    EXPECT_EQ(Owners<Square>(app), Names{});
    GameObject* b = app.CreateObject("B");
    b->AddComponent<Square>();
    b->AddComponent<Tag>();
    app.CreateObject("C")->AddComponent<Round>();

    // A template of every kind, cloned twice: each clone's components are noted in one batch.
    GameObject* kit = app.CreateTemplate("Kit");
    kit->AddComponent<Round>();
    kit->AddComponent<Tag>();
    app.CreateTemplate("Corner", kit)->AddComponent<Square>();
    app.Clone(*kit)->name = "D";
    app.Clone(*kit)->name = "E";

    EXPECT_EQ(Owners<Shape>(app), (Names{"A", "B", "C", "D", "Corner", "E", "Corner"}));
    EXPECT_EQ(Owners<Round>(app), (Names{"A", "C", "D", "E"}));
    EXPECT_EQ(Owners<Square>(app), (Names{"B", "Corner", "Corner"}));
    EXPECT_EQ(Owners<Tag>(app), (Names{"B", "D", "E"}));
  }

  // A later app (one runs at a time), whose lists are built by a walk over what exists, agrees with
  // the kept lists.
  App other;
  other.CreateObject("A")->AddComponent<Round>();
  other.CreateObject("B")->AddComponent<Tag>();
  EXPECT_EQ(Owners<Shape>(other), (Names{"A"}));
  EXPECT_EQ(Owners<Tag>(other), (Names{"B"}));
  EXPECT_EQ(Owners<Square>(other), Names{});
}

}  // namespace
}  // namespace cb
