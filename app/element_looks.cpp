/*
 * Builds two tables of mesh colours from the catalogue, one keyed by element name and one by mesh,
 * and hands both to the renderer. A catalogue that fails to load costs a logged warning, not the
 * start.
 */
#include "app/element_looks.h"

#include <map>
#include <string>

#include "content/content_loader.h"
#include "platform/core/log.h"
#include "platform/sdl/scene_renderer.h"

namespace cb {
namespace {

glm::vec4 ToColor(const RgbColor& c) { return {c.r, c.g, c.b, 1.f}; }

}  // namespace

void InstallElementLooks(SceneRenderer& renderer) {
  std::map<std::string, MeshLook> byName, byMesh;
  try {
    for (const ElementDefinition& e : LoadGameContent().elements) {
      MeshLook look;
      look.color = ToColor(e.look.color);
      if (e.look.accentColor) {
        look.accent = ToColor(*e.look.accentColor);
        look.hasAccent = true;
      }
      byName.emplace(e.name, look);
      // emplace keeps the first entry, so elements sharing a mesh get the earliest one's look
      // here.
      byMesh.emplace(e.look.mesh, look);
    }
  } catch (const std::exception& e) {
    Log::Warning(std::string("desktop: element looks unavailable: ") + e.what());
  }
  renderer.SetLooks(std::move(byName), std::move(byMesh));
}

}  // namespace cb
