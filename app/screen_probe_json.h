#pragma once
// The screen probe (what is where on the last frame) as JSON: written next to a desktop screenshot,
// and answered to the browser page's tests.
#include <string>

namespace cb {

class App;
class SceneRenderer;

std::string ScreenProbeJson(App& app, SceneRenderer& renderer);

}  // namespace cb
