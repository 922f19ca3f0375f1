#pragma once
// The benchmarks' crowded board: every kind of the catalogue in turn, dropped over the board in a
// grid of 32 columns 0.8 apart, so about a tenth of them are animals and the big pieces overlap.
#include <vector>

#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"

namespace bench {

inline void DropCrowdedBoard(cb::App& app, int elements) {
  std::vector<const cb::GameObject*> kinds;
  for (const auto& o : app.TemplateScene().Objects())
    if (!o->Parent() && o->GetComponent<cb::MeshRenderer>()) kinds.push_back(o.get());
  for (int i = 0; i < elements && !kinds.empty(); ++i) {
    float x = -12.f + 0.8f * static_cast<float>(i % 32), z = -12.f + 0.8f * static_cast<float>(i / 32);
    app.Clone(*kinds[static_cast<size_t>(i) % kinds.size()], {x, 0.6f, z}, glm::quat(1, 0, 0, 0));
  }
}

}  // namespace bench
