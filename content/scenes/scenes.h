#pragma once
// The game's scenes in build order: "Menu" (0) and "CityBuilder" (1).
namespace cb {
class App;
void RegisterScenes(App& app);
}  // namespace cb
