/*
 * Resolves a slash-separated path one child name at a time, stopping at the first missing part.
 */
#include "platform/ui/child_path.h"

#include "platform/core/game_object.h"

namespace cb {

GameObject* FindByPath(const GameObject& root, const std::string& path) {
  if (path.empty()) return nullptr;
  const GameObject* at = &root;
  size_t start = 0;
  while (at && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    at = at->FindChild(part);
    if (slash == std::string::npos) break;
    // For "Fill Area/Fill" the slash is at 9, so the next part starts at 10.
    start = slash + 1;
  }
  return const_cast<GameObject*>(at);
}

}  // namespace cb
