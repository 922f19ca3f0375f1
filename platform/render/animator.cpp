/*
 * Keeps animation booleans in a flat list searched front to back. SetBool overwrites an entry it
 * finds and appends otherwise, so a name occurs once and GetBool can stop at the first match.
 */
#include "platform/render/animator.h"

#include <algorithm>

namespace cb {

void Animator::SetBool(const std::string& name, bool value) {
  for (auto& entry : bools_)
    if (entry.first == name) {
      entry.second = value;
      return;
    }
  bools_.emplace_back(name, value);
}

bool Animator::GetBool(const std::string& name) const {
  for (const auto& entry : bools_)
    if (entry.first == name) return entry.second;
  return false;
}

// Reads the controller's list, not the stored booleans: a name that was just set can still give
// false here.
bool Animator::HasParameter(const std::string& name) const {
  if (!runtimeAnimatorController) return false;
  const auto& params = runtimeAnimatorController->parameters;
  return std::find(params.begin(), params.end(), name) != params.end();
}

}  // namespace cb
