/*
 * Checks the form and distinctness of 1000 fresh ids, then that an object keeps one id however
 * often it is asked for, while its clone gets another.
 */
#include "game/board/unique_id.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "platform/core/app.h"

namespace cb {
namespace {

TEST(UniqueIDTest, IsARandomVersion4IdInLowerCaseHyphenatedForm) {
  // The groups hold 8, 4, 4, 4 and 12 digits, which with four hyphens makes 36 characters. The
  // fixed 4 is the version, and 8, 9, a or b carries the variant bits.
  const std::regex form("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
  std::set<std::string> seen;
  for (int i = 0; i < 1000; ++i) {
    UniqueID id;
    ASSERT_EQ(id.GUID().size(), 36u);
    ASSERT_TRUE(std::regex_match(id.GUID(), form)) << id.GUID();
    seen.insert(id.GUID());
  }
  EXPECT_EQ(seen.size(), 1000u);
}

TEST(UniqueIDTest, GetOrAddKeepsAnExistingIdAndClonesGetTheirOwn) {
  App app;
  GameObject* object = app.CreateObject("Tree");
  EXPECT_EQ(object->GetComponent<UniqueID>(), nullptr);
  UniqueID& added = GetOrAddUniqueID(*object);
  EXPECT_EQ(object->GetComponent<UniqueID>(), &added);
  const std::string guid = added.GUID();
  EXPECT_EQ(&GetOrAddUniqueID(*object), &added);
  EXPECT_EQ(object->GetComponent<UniqueID>()->GUID(), guid);
  EXPECT_EQ(object->GetComponents<UniqueID>().size(), 1u);

  GameObject* copy = app.Clone(*object);
  ASSERT_NE(copy->GetComponent<UniqueID>(), nullptr);
  EXPECT_NE(copy->GetComponent<UniqueID>()->GUID(), guid);
}

}  // namespace
}  // namespace cb
