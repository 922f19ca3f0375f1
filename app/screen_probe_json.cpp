#include "app/screen_probe_json.h"

#include <nlohmann/json.hpp>

#include "platform/sdl/screen_probe.h"

namespace cb {

std::string ScreenProbeJson(App& app, SceneRenderer& renderer) {
  ScreenProbe probe = ProbeScreen(app, renderer);
  nlohmann::json j;
  j["width"] = probe.width;
  j["height"] = probe.height;
  j["meshes"] = nlohmann::json::array();
  for (const ProbedMesh& m : probe.meshes) j["meshes"].push_back({{"object", m.object}, {"mesh", m.mesh}, {"x", m.x}, {"y", m.y}, {"underInterface", m.underInterface}});
  if (probe.hasFloorPoint) j["floor"] = {{"x", probe.floorX}, {"y", probe.floorY}};
  j["labels"] = nlohmann::json::array();
  for (const ProbedLabel& l : probe.labels)
    j["labels"].push_back({{"object", l.object},
                           {"text", l.text},
                           {"x", l.rect.x},
                           {"y", l.rect.y},
                           {"width", l.rect.width},
                           {"height", l.rect.height}});
  return j.dump(1);
}

}  // namespace cb
