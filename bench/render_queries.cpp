// Gathering a frame's draw items for a full board: the renderer does this every frame.
#include <benchmark/benchmark.h>

#include "platform/core/app.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_queries.h"

namespace {

void BM_CollectBoard(benchmark::State& state) {
  cb::App app;
  const char* meshes[] = {"villager", "tree", "rock", "berry"};
  for (int i = 0; i < state.range(0); ++i) {
    cb::GameObject* element = app.CreateObject("element");
    // Rows of 40 by integer division: element 85 stands at x = 5, z = 2.
    element->transform().SetLocalPosition(glm::vec3(i % 40, 0, i / 40));
    element->AddComponent<cb::Animator>();
    // The mesh sits on a child while the position is set on the parent, so the drawn place depends
    // on both transforms.
    cb::GameObject* model = app.CreateObject("model", element);
    cb::Material look;
    look.SetColor(cb::Material::kOutlineColor, glm::vec4(0, 0, 0, 1));
    // Neighbours in creation order get different meshes, which leaves SortByMesh real grouping to
    // do: 1000 elements give 250 of each mesh, interleaved.
    model->AddComponent<cb::MeshRenderer>(meshes[i % 4], look);
  }
  cb::DrawList list;
  for (auto _ : state) {
    cb::RenderQueries::Collect(app, list);
    list.SortByMesh();
    benchmark::DoNotOptimize(list.meshes.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CollectBoard)->Arg(1000)->Arg(4000);

}  // namespace
