/*
 * Writes one JSON object describing the last frame: its size, the meshes, interface panels and
 * labels on it, and the screen areas where new pieces can land. The frame's contents come from the
 * screen probe; the landing areas are worked out here from the live scene's manager and shop. Each
 * area is a ground square, optionally with a centre hole, that is cut into rectangular bands, and
 * every band is projected to the screen both as bare ground and as the space its possible pieces
 * would cover.
 */
#include "app/screen_probe_json.h"

#include <algorithm>
#include <cfloat>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/catalogue/element_factory.h"
#include "content/content_service.h"
#include "game/board/ground_rect.h"

#include "game/settlement/game_manager.h"
#include "game/shop/get_new_item.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/screen_probe.h"

namespace cb {
namespace {

nlohmann::json RectJson(const Rect& r) { return {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}}; }

// Ground rectangles keep their world x and z limits, unlike the screen ones, which are written as
// a corner and a size.
nlohmann::json GroundJson(const GroundRect& g) {
  return {{"minX", g.minX}, {"maxX", g.maxX}, {"minZ", g.minZ}, {"maxZ", g.maxZ}};
}

// The parts of `square` outside the centre square of half side `hole` (none: the whole of it).
std::vector<GroundRect> Bands(const GroundRect& square, float hole) {
  if (square.Empty()) return {};
  if (hole <= 0.f) return {square};
  std::vector<GroundRect> bands;
  // The side bands span only the hole's depth, so they don't overlap the two full-width bands. A
  // square from -5 to 5 with hole 2 gives z -5 to -2 and z 2 to 5 at full width, then x -5 to -2
  // and x 2 to 5 for z -2 to 2.
  const float innerMinZ = std::max(square.minZ, -hole), innerMaxZ = std::min(square.maxZ, hole);
  if (square.minZ < -hole) bands.push_back({square.minX, square.maxX, square.minZ, -hole});
  if (square.maxZ > hole) bands.push_back({square.minX, square.maxX, hole, square.maxZ});
  if (innerMinZ < innerMaxZ) {
    if (square.minX < -hole) bands.push_back({square.minX, -hole, innerMinZ, innerMaxZ});
    if (square.maxX > hole) bands.push_back({hole, square.maxX, innerMinZ, innerMaxZ});
  }
  return bands;
}

// The kinds that may land in an area: where each would be drawn standing anywhere in a band (the
// union of its places at the band's corners, the view being a parallel projection), name label
// included.
Rect DrawnInBand(const SceneRenderer& renderer, const GroundRect& band, const std::vector<int>& kinds) {
  const ContentService* content = ContentService::Current();
  if (!content || !content->recipeBook()) return {};
  const std::vector<ElementDefinition>& definitions = content->content().elements;
  // The bounds start inside out, so the first rectangle replaces them whatever its place. If no
  // kind could be measured they stay that way, and the x0 > x1 test below returns an empty
  // rectangle.
  float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
  for (int kind : kinds) {
    const GameObject* tmpl = content->recipeBook()->Template(kind);
    // A kind is an index into both the recipe book's templates and the catalogue's definitions, so
    // one missing from either is skipped.
    if (!tmpl || kind < 0 || kind >= static_cast<int>(definitions.size())) continue;
    // The template is placed half its height above ground level 0, so that it stands on the ground
    // rather than sinking into it.
    const float rest = ElementHalfHeight(definitions[static_cast<size_t>(kind)]);
    for (float x : {band.minX, band.maxX})
      for (float z : {band.minZ, band.maxZ}) {
        const Rect r = TemplateOnScreen(renderer, *tmpl, {x, rest, z}, "Name Text Canvas");
        x0 = std::min(x0, r.x);
        y0 = std::min(y0, r.y);
        x1 = std::max(x1, r.xMax());
        y1 = std::max(y1, r.yMax());
      }
  }
  if (x0 > x1) return {};
  return {x0, y0, x1 - x0, y1 - y0};
}

nlohmann::json AreaJson(const SceneRenderer& renderer, const std::string& name, const GroundRect& square, float hole,
                        const std::vector<int>& kinds) {
  nlohmann::json area{{"name", name}, {"kinds", kinds}};
  area["outer"] = RectJson(GroundRectOnScreen(renderer, {square.minX, square.minZ}, {square.maxX, square.maxZ}));
  // The hole is written whole, even where the landing area has cut the outer square down. Without
  // a hole the "inner" key is left out.
  if (hole > 0.f) area["inner"] = RectJson(GroundRectOnScreen(renderer, {-hole, -hole}, {hole, hole}));
  area["bands"] = nlohmann::json::array();
  for (const GroundRect& band : Bands(square, hole))
    area["bands"].push_back({{"ground", GroundJson(band)},
                             {"rect", RectJson(GroundRectOnScreen(renderer, {band.minX, band.minZ}, {band.maxX, band.maxZ}))},
                             {"drawn", RectJson(DrawnInBand(renderer, band, kinds))}});
  return area;
}

// Where new pieces can come down at this camera: rewarded elements anywhere in a square around the
// centre, purchases in the band between the shop's excluded centre and its range; each cut down to
// the scene's landing areas, with where the kinds that land there would be drawn.
nlohmann::json LandingAreas(App& app, const SceneRenderer& renderer) {
  nlohmann::json areas = nlohmann::json::array();
  GameObject* managerObject = app.Find("Manager");
  // A scene without the manager, or with one lacking the component, yields an empty array, so
  // "landing" is present in the output either way.
  const GameManager* manager = managerObject ? managerObject->GetComponent<GameManager>() : nullptr;
  if (!manager) return areas;
  areas.push_back(AreaJson(renderer, "reward", manager->rewardArea.WithinSquare(GameManager::kRewardSpawnHalfWidth), 0.f,
                           {GameManager::kRewardBerryIndex, GameManager::kRewardVillagerIndex}));
  if (auto* shop = app.FindObjectOfType<GetNewItem>()) {
    // The two shop levels may list the same kind. Sorting must come before unique, which drops
    // only neighbouring repeats: 3, 1 and 1, 2 become 1, 1, 2, 3 and then 1, 2, 3.
    std::vector<int> kinds = shop->level1Indexes;
    kinds.insert(kinds.end(), shop->level2Indexes.begin(), shop->level2Indexes.end());
    std::sort(kinds.begin(), kinds.end());
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    areas.push_back(AreaJson(renderer, "purchase", shop->landingArea.WithinSquare(shop->spawnRange),
                             GetNewItem::kExcludedCentreHalfSide, kinds));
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
  // Readers must allow for "floor" being absent: it is the one top-level key written only when the
  // probe found a point.
  if (probe.hasFloorPoint) j["floor"] = {{"x", probe.floorX}, {"y", probe.floorY}};
  j["labels"] = nlohmann::json::array();
  for (const ProbedLabel& l : probe.labels)
    j["labels"].push_back({{"object", l.object},
                           {"text", l.text},
                           {"x", l.rect.x},
                           {"y", l.rect.y},
                           {"width", l.rect.width},
                           {"height", l.rect.height},
                           {"pixelSize", l.pixelSize}});
  return j.dump(1);
}

}  // namespace cb
