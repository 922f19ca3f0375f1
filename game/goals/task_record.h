#pragma once
// Authored task records. Progress is reported by name; names match after trimming surrounding
// white space, ordinally and ignoring letter case.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/language.h"

namespace cb {

struct Task_ {
  std::string taskName;
  std::string description;  // authored only; nothing shows it
  int requiredAmount = 1;
  int currentAmount = 0;
  int rewardCoins = 0;      // authored only; nothing pays it
  // What the task panel shows, per language; taskName stays the key progress and saves match.
  ShownText shownName{};
  ShownText shownDescription{};

  bool IsCompleted() const { return currentAmount >= requiredAmount; }
};

struct TaskList {
  std::vector<Task_> tasks;  // display, save and search order
};

// ASCII letters compare case-insensitively; every other byte must be equal, so non-Latin names
// match only exactly (after trimming).
bool TaskNamesMatch(std::string_view a, std::string_view b);

}  // namespace cb
