#pragma once
// Parts of a control (a slider's fill and handle, a toggle's check mark) are named by their path
// below the control, "Fill Area/Fill", rather than held as references: a clone of a template then
// finds its own parts, not the template's.
#include <string>

namespace cb {

class GameObject;

// nullptr for an empty path or a missing part.
GameObject* FindByPath(const GameObject& root, const std::string& path);

}  // namespace cb
