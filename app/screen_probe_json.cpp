#include "app/screen_probe_json.h"

#include <nlohmann/json.hpp>

#include "game/settlement/game_manager.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen_probe.h"

namespace cb {
namespace {

nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// Where new pieces can come down at this camera: rewarded elements anywhere in a square around the
// centre, purchases in the band between the shop's excluded centre and its range.
nlohmann::json LandingAreas(App& app, const SceneRenderer& renderer) {
  nlohmann::json areas = nlohmann::json::array();
  if (!app.Find("Manager")) return areas;
  const float reward = GameManager::kRewardSpawnHalfWidth;
  areas.push_back({{"name", "reward"}, {"outer", RectJson(GroundRectOnScreen(renderer, {-reward, -reward}, {reward, reward}))}});
  if (auto* shop = app.FindObjectOfType<GetNewItem>()) {
    const float outer = shop->spawnRange, inner = GetNewItem::kExcludedCentreHalfSide;
    areas.push_back({{"name", "purchase"},
                     {"outer", RectJson(GroundRectOnScreen(renderer, {-outer, -outer}, {outer, outer}))},
                     {"inner", RectJson(GroundRectOnScreen(renderer, {-inner, -inner}, {inner, inner}))}});
  }
  return areas;
}

}  // namespace

std::string ScreenProbeJson(App& app, SceneRenderer& renderer) {
  ScreenProbe probe = ProbeScreen(app, renderer);
  nlohmann::json j;
  j["width"] = probe.width;
  j["height"] = probe.height;
  j["meshes"] = nlohmann::json::array();
  for (const ProbedMesh& m : probe.meshes)
    j["meshes"].push_back({{"object", m.object},
                           {"mesh", m.mesh},
                           {"x", m.x},
                           {"y", m.y},
                           {"underInterface", m.underInterface},
                           {"rect", RectJson(m.rect)},
                           {"drawn", RectJson(m.drawn)}});
  j["panels"] = nlohmann::json::array();
  for (const ProbedPanel& p : probe.panels) j["panels"].push_back({{"object", p.object}, {"rect", RectJson(p.rect)}});
  j["landing"] = LandingAreas(app, renderer);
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
