#pragma once
// The progress bar hung above a running combination: a small world-space canvas with a 0..1 slider
// whose fill grows with the cycle. Scene code makes one template and gives it to the combiner.
#include <string>

namespace cb {

class App;
class GameObject;

GameObject* CreateProgressBarTemplate(App& app, const std::string& name = "Combination Progress");

}  // namespace cb
