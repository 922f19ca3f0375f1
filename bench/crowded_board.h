#pragma once
// The benchmarks' crowded board: every kind of the catalogue in turn, dropped over the board in a
// grid of 32 columns 0.8 apart, so about a tenth of them are animals and the big pieces overlap.
// The grid covers the board at 1,024 pieces; more go into further layers, each 1.5 higher, so a
// board of thousands is a pile.
#include <vector>

#include "content/game_setup.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/preference_store.h"

namespace bench {

inline constexpr int kGridColumns = 32;
inline constexpr int kGridLayer = kGridColumns * kGridColumns;

inline glm::vec3 CrowdedSpot(int i) {
  const int layer = i / kGridLayer, inLayer = i % kGridLayer;
  return {-12.f + 0.8f * static_cast<float>(inLayer % kGridColumns), 0.6f + 1.5f * static_cast<float>(layer),
          -12.f + 0.8f * static_cast<float>(inLayer / kGridColumns)};
}

// The board's kinds: the root templates that are drawn.
inline std::vector<const cb::GameObject*> BoardKinds(cb::App& app) {
  std::vector<const cb::GameObject*> kinds;
  for (const auto& o : app.TemplateScene().Objects())
    if (!o->Parent() && o->GetComponent<cb::MeshRenderer>()) kinds.push_back(o.get());
  return kinds;
}

inline void DropCrowdedBoard(cb::App& app, int elements) {
  const std::vector<const cb::GameObject*> kinds = BoardKinds(app);
  for (int i = 0; i < elements && !kinds.empty(); ++i)
    app.Clone(*kinds[static_cast<size_t>(i) % kinds.size()], CrowdedSpot(i), glm::quat(1, 0, 0, 0));
}

// The game on its board scene, with an in-memory store.
struct GameOnBoard {
  cb::App app;
  explicit GameOnBoard(int elements = 0) {
    cb::GameOptions options;
    options.prefsStore = cb::MakeMemoryPreferenceStore();
    options.seed = 1;
    cb::InstallGame(app, std::move(options));
    app.LoadSceneNow("CityBuilder");
    DropCrowdedBoard(app, elements);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Frame(1.f / 60.f);
  }
};

}  // namespace bench
