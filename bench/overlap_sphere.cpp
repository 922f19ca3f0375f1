// OverlapSphere through the broadphase against a plain scan of every body, among 10,000 resting boxes.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/app.h"
#include "platform/core/time.h"
#include "platform/physics/physics_world.h"

namespace {

struct Board {
  cb::App app;
  std::vector<cb::GameObject*> bodies;
  Board() {
    app.AddService(std::make_unique<cb::PhysicsWorld>());
    cb::GameObject* floor = app.CreateObject("Floor");
    // The floor is 1 thick and centred at y = -0.5, so its top is y = 0. A 0.5 box centred at 0.25
    // therefore starts exactly in contact with it.
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<cb::BoxCollider>()->size = {400, 1, 400};
    // Spacing of 1.5 leaves a gap of 1 between the 0.5 boxes; x and z run from -75 to 73.5, well
    // inside the 400-wide floor.
    for (int x = 0; x < 100; ++x)
      for (int z = 0; z < 100; ++z) {
        cb::GameObject* o = app.CreateObject("Body");
        o->transform().SetPosition({x * 1.5f - 75.f, 0.25f, z * 1.5f - 75.f});
        o->AddComponent<cb::BoxCollider>()->size = glm::vec3(0.5f);
        o->AddComponent<cb::Rigidbody>();
        bodies.push_back(o);
      }
    for (int i = 0; i < 10; ++i) app.Frame(cb::Time::fixedDeltaTime);  // settle on the floor
  }
};

// Built on the first call and then shared by both benchmarks, so the two query the same settled
// bodies.
Board& TheBoard() {
  static Board board;
  return board;
}

// Spreads queries over x from -48 to 48 and z from -44 to 44, inside the grid. 97 and 89 share no
// factor, so a centre repeats only after 8633 queries; i = 100 gives (-45, 0, -33).
glm::vec3 Centre(int64_t i) { return {static_cast<float>(i % 97) - 48.f, 0.f, static_cast<float>(i % 89) - 44.f}; }

void BM_OverlapSphereBroadphase(benchmark::State& state) {
  // OverlapSphere is given no app, so the board must exist before the loop; building it here also
  // keeps its cost out of the timing.
  TheBoard();
  int64_t i = 0, found = 0;
  for (auto _ : state) {
    auto hits = cb::Physics::OverlapSphere(Centre(i++), 2.f);
    found += static_cast<int64_t>(hits.size());
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSphereBroadphase);

void BM_OverlapSpherePlainScan(benchmark::State& state) {
  Board& board = TheBoard();
  int64_t i = 0, found = 0;
  std::vector<cb::GameObject*> hits;
  for (auto _ : state) {
    hits.clear();
    glm::vec3 c = Centre(i++);
    for (cb::GameObject* o : board.bodies) {
      glm::vec3 d = o->transform().Position() - c;
      // Compares squared lengths, which avoids a square root. Only the body's position counts: a
      // box centred 2.1 away is missed although its near face is closer than 2.
      if (glm::dot(d, d) <= 2.f * 2.f) hits.push_back(o);
    }
    found += static_cast<int64_t>(hits.size());
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["found/query"] = static_cast<double>(found) / static_cast<double>(i);
}
BENCHMARK(BM_OverlapSpherePlainScan);

}  // namespace
