/*
 * Runs the registered resets in order; the function-local list is built on first use, so static
 * values can register during start-up.
 */
#include "platform/core/process_wide.h"

#include <vector>

namespace cb {
namespace {
std::vector<std::function<void()>>& Resets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}
}  // namespace

void ProcessWideRegistry::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ProcessWideRegistry::ResetAll() {
  for (auto& reset : Resets()) reset();
}

}  // namespace cb
