#pragma once
// Questions tests ask of the automation driver's state reply.
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

namespace cb::test {

// An element of that kind within 0.3 units of (x, z) on the board.
inline bool HasElementNear(const nlohmann::json& state, int index, float x, float z) {
  for (const nlohmann::json& e : state["elements"])
    if (e["index"] == index && std::abs(e["position"][0].get<float>() - x) < 0.3f &&
        std::abs(e["position"][2].get<float>() - z) < 0.3f)
      return true;
  return false;
}

inline bool InterfaceVisible(const nlohmann::json& state, const std::string& name) {
  for (const nlohmann::json& o : state["interface"])
    if (o["name"] == name && o["visible"] == true) return true;
  return false;
}

}  // namespace cb::test
