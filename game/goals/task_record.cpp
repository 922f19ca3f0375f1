/*
 * Matches task names by trimming both views and comparing them byte by byte with ASCII letters
 * lowered, without copying either string.
 */
#include "game/goals/task_record.h"

namespace cb {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool TaskNamesMatch(std::string_view a, std::string_view b) {
  a = Trim(a);
  b = Trim(b);
  // Lengths are compared after trimming, so " Wood " and "wood" both count 4 here.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  }
  return true;
}

}  // namespace cb
