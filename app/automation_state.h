#pragma once
// The observable game state and the loaded catalogue as JSON, for the automation driver.
#include <nlohmann/json.hpp>

namespace cb {

class App;
class ElementIds;

nlohmann::json DumpState(App& app, ElementIds& ids);
nlohmann::json DumpCatalogue();

}  // namespace cb
