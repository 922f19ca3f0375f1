// The game's own step (no drawing) with 1,000 elements on the board: every kind of the catalogue in
// turn, so about a tenth of them are animals wandering through the crowd. Quieter to measure than the
// desktop frame, whose software renderer shares the cores.
#include <benchmark/benchmark.h>

#include <vector>

#include "content/game_setup.h"
#include "platform/core/app.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/mesh_renderer.h"
#include "platform/store/preference_store.h"

namespace {

void BM_GameStep(benchmark::State& state) {
  cb::App app;
  cb::GameOptions options;
  options.prefsStore = cb::MakeMemoryPreferenceStore();
  options.seed = 1;
  cb::InstallGame(app, std::move(options));
  app.LoadSceneNow("CityBuilder");
  std::vector<const cb::GameObject*> kinds;
  for (const auto& o : app.TemplateScene().Objects())
    if (!o->Parent() && o->GetComponent<cb::MeshRenderer>()) kinds.push_back(o.get());
  const int elements = static_cast<int>(state.range(0));
  for (int i = 0; i < elements && !kinds.empty(); ++i) {
    float x = -12.f + 0.8f * static_cast<float>(i % 32), z = -12.f + 0.8f * static_cast<float>(i / 32);
    app.Clone(*kinds[static_cast<size_t>(i) % kinds.size()], {x, 0.6f, z}, glm::quat(1, 0, 0, 0));
  }
  for (int i = 0; i < static_cast<int>(state.range(1)); ++i) app.Frame(1.f / 60.f);  // let the pile settle
  for (auto _ : state) app.Frame(1.f / 60.f);
}
// Elements, then frames to settle first: straight after the drop, and once the pile has calmed.
BENCHMARK(BM_GameStep)->Args({1000, 30})->Args({1000, 600})->Unit(benchmark::kMillisecond);

}  // namespace
