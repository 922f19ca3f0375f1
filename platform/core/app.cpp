#include "platform/core/app.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/core/process_wide.h"
#include "platform/core/time.h"

namespace cb {
namespace {
App* g_current = nullptr;
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

namespace {
uint64_t g_nextAppSerial = 1;

// The object and everything under it.
size_t TreeSize(const GameObject& object) {
  size_t size = 1;
  for (const GameObject* child : object.Children()) size += TreeSize(*child);
  return size;
}
}  // namespace

App::App()
    : serial_(g_nextAppSerial++),
      active_(std::make_unique<Scene>("", -1, SceneRole::Loaded)),
      kept_(std::make_unique<Scene>("KeptAcrossScenes", -1, SceneRole::KeptAcrossScenes)),
      templates_(std::make_unique<Scene>("Templates", -1, SceneRole::Templates)) {
  assert(!g_current && "only one App runs at a time");
  g_current = this;
  Time::Reset();
  RoutineClock::frame = 0;
  RoutineClock::scaledTime = 0;
  ProcessWideRegistry::ResetAll();
}

App::~App() {
  // Objects go first (their components may still reach services), then the services.
  loadingWork_.clear();
  if (Leaving()) ContinueTeardown(SIZE_MAX);
  for (Scene* scene : {active_.get(), kept_.get()})
    for (GameObject* root : scene->Roots()) Remove(root);
  ProcessRemovals();
  active_.reset();
  kept_.reset();
  templates_.reset();
  services_.clear();
  g_current = nullptr;
}

App& App::Current() {
  assert(g_current && "no App is running");
  return *g_current;
}

bool App::HasCurrent() { return g_current != nullptr; }

// ---- scenes ----

void App::RegisterScene(const std::string& name, SceneBuilder builder) {
  sceneBuilders_.emplace_back(name, std::move(builder));
}

int App::SceneIndex(const std::string& name) const {
  for (size_t i = 0; i < sceneBuilders_.size(); ++i)
    if (sceneBuilders_[i].first == name) return static_cast<int>(i);
  return -1;
}

bool App::LoadScene(const std::string& name) {
  int index = SceneIndex(name);
  if (index < 0) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings.");
    return false;
  }
  pendingScene_ = index;
  return true;
}

bool App::LoadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= SceneCount()) {
    Log::Error("Cannot load scene: invalid build index " + std::to_string(buildIndex) + ".");
    return false;
  }
  pendingScene_ = buildIndex;
  return true;
}

bool App::LoadSceneNow(const std::string& name) {
  assert(!inFrame_ && "use LoadScene inside a frame");
  if (!LoadScene(name)) return false;
  LoadPendingScene();
  if (Leaving()) ContinueTeardown(SIZE_MAX);
  return true;
}

void App::LoadPendingScene() {
  if (pendingScene_ < 0) return;
  const bool leaving = Leaving();
  sceneToBuild_ = pendingScene_;
  pendingScene_ = -1;
  if (leaving) return;  // the scene that goes is already on its way; the newer request is built
  // What the scene handed over ends with it.
  loadingWork_.clear();
  teardown_.clear();
  teardownAt_ = 0;
  const bool inOneSlice = active_->Objects().size() <= teardownObjectsPerFrame;
  // Every object of the scene is marked at once, so nothing finds or draws what still waits.
  for (GameObject* root : active_->Roots()) {
    if (root->removing_) continue;  // already queued: goes with this frame's removals
    MarkRemoving(root);
    teardown_.emplace_back(root);
  }
  // A small scene goes at once; a large one a slice a frame from the next frame on, as this
  // frame has done its own work already.
  if (inOneSlice) ContinueTeardown(SIZE_MAX);
}

bool App::BeginRequestedLoad() {
  if (pendingScene_ < 0) return false;
  LoadPendingScene();
  return true;
}

void App::ContinueTeardown(size_t objectLimit) {
  ProcessRemovals();
  // The roots this slice is likely to take (removal steps may take more or fewer with them).
  leaving_.clear();
  for (size_t at = teardownAt_, planned = 0; at < teardown_.size() && planned < objectLimit; ++at)
    if (GameObject* root = teardown_[at].Get()) {
      leaving_.push_back(root);
      planned += TreeSize(*root);
    }
  TellRemovals(leaving_);
  size_t destroyed = 0;
  while (teardownAt_ < teardown_.size() && destroyed < objectLimit) {
    if (GameObject* root = teardown_[teardownAt_].Get()) destroyed += DestroyTree(root);
    ++teardownAt_;
  }
  ProcessRemovals();  // what the removal steps removed
  if (teardownAt_ < teardown_.size()) return;
  teardown_.clear();
  teardownAt_ = 0;
  const int index = sceneToBuild_;
  sceneToBuild_ = -1;
  BuildScene(index);
}

void App::HoldForLoading(const GameObject& owner, std::function<bool()> slice) {
  loadingWork_.push_back({Ref<GameObject>(&owner), std::move(slice)});
}

void App::RunLoadingWork() {
  // Work added by a slice waits for the next frame.
  const size_t count = loadingWork_.size();
  for (size_t i = 0; i < count && i < loadingWork_.size(); ++i) {
    LoadingWork& work = loadingWork_[i];
    if (!work.owner || work.owner->IsRemoving()) {
      work.slice = nullptr;
      continue;
    }
    std::function<bool()> slice = std::move(work.slice);
    const bool done = slice();
    if (i < loadingWork_.size() && !done) loadingWork_[i].slice = std::move(slice);
  }
  std::erase_if(loadingWork_, [](const LoadingWork& w) { return !w.slice; });
}

void App::BuildScene(int buildIndex) {
  active_ = std::make_unique<Scene>(sceneBuilders_[buildIndex].first, buildIndex, SceneRole::Loaded);
  // Every object of the scene exists before any creation step runs.
  BeginBatch();
  sceneBuilders_[buildIndex].second(*active_);
  EndBatch();
  for (auto& entry : services_) entry.service->OnSceneLoaded();
}

// ---- objects ----

GameObject* App::CreateObject(const std::string& name, GameObject* parent) {
  Scene& scene = parent && parent->scene() ? *parent->scene() : *active_;
  return scene.Create(name, parent);
}

GameObject* App::CreateTemplate(const std::string& name, GameObject* parent) {
  return templates_->Create(name, parent);
}

GameObject* App::CloneTree(const GameObject& original, Scene& into, GameObject* parent) {
  GameObject* copy = into.Create(original.name, nullptr);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->active_ = original.active_;
  if (parent) {
    copy->parent_ = parent;
    parent->children_.push_back(copy);
  }
  copy->transform_.localPosition_ = original.transform_.localPosition_;
  copy->transform_.localRotation_ = original.transform_.localRotation_;
  copy->transform_.localScale_ = original.transform_.localScale_;
  for (const auto& component : original.components_) copy->Attach(component->CloneComponent());
  for (const GameObject* child : original.children_) CloneTree(*child, into, copy);
  return copy;
}

GameObject* App::Clone(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent) {
  Scene& into = parent && parent->scene() ? *parent->scene() : *active_;
  BeginBatch();
  GameObject* copy = CloneTree(original, into, parent);
  copy->transform_.SetPosition(position);
  copy->transform_.SetRotation(rotation);
  EndBatch();
  return copy;
}

GameObject* App::Clone(const GameObject& original, GameObject* parent) {
  Scene& into = parent && parent->scene() ? *parent->scene() : *active_;
  BeginBatch();
  GameObject* copy = CloneTree(original, into, parent);
  EndBatch();
  return copy;
}

void App::OnComponentAdded(Component& component) {
  Scene* scene = component.gameObject()->scene();
  if (!scene || scene->role() == SceneRole::Templates) return;
  if (batchDepth_ > 0) {
    batchCreates_.emplace_back(&component);
  } else {
    RunCreate(component);
  }
}

void App::EndBatch() {
  if (--batchDepth_ > 0) return;
  std::vector<Ref<Component>> creates;
  creates.swap(batchCreates_);
  for (auto& ref : creates)
    if (Component* c = ref.Get()) {
      c->created_ = true;
      NoteCreated(*c);
    }
  for (auto& ref : creates)
    if (Component* c = ref.Get()) c->OnCreate();
  for (auto& ref : creates)
    if (Component* c = ref.Get(); c && c->IsActiveAndEnabled()) c->OnEnable();
  for (auto& ref : creates)
    if (Component* c = ref.Get()) QueueStart(*c);
}

void App::QueueStart(Component& c) {
  if (!c.created_ || c.started_ || c.startQueued_ || !c.IsActiveAndEnabled()) return;
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

const std::vector<Component*>& App::ComponentsOfType(std::type_index type, bool (*matches)(Component*)) const {
  auto [found, added] = typeCache_.try_emplace(type);
  TypeCache& cache = found->second;
  if (added) cache.ordinal = typeCache_.size() - 1;
  cache.matches = matches;
  if (cache.created != createdVersion_) {
    cache.refs.clear();
    for (const Ref<Component>& ref : components_)
      if (Component* c = ref.Get(); c && c->created_ && matches(c)) cache.refs.push_back(ref);
    cache.created = createdVersion_;
    cache.removed = ~0ull;
  }
  if (cache.removed != removedVersion_) {
    std::erase_if(cache.refs, [](const Ref<Component>& ref) {
      const Component* c = ref.Get();
      return !c || !c->created_;
    });
    cache.components.clear();
    for (const Ref<Component>& ref : cache.refs) cache.components.push_back(ref.Get());
    cache.removed = removedVersion_;
  }
  return cache.components;
}

// A new component joins the lists that saw every creation before it.
void App::NoteCreated(Component& component) {
  components_.emplace_back(&component);
  const unsigned steps = component.FrameSteps();
  if (steps & Component::kUpdates) updaters_.emplace_back(&component);
  if (steps & Component::kLateUpdates) lateUpdaters_.emplace_back(&component);
  if (steps & Component::kPhysicsSteps) physicsSteppers_.emplace_back(&component);
  const uint64_t before = createdVersion_++;
  // Keyed by the type's address: should one type have two, it is merely asked twice.
  KindVerdicts& verdicts = verdictsByKind_[&typeid(component)];
  for (auto& [type, cache] : typeCache_) {
    if (cache.created != before) continue;
    if (verdicts.size() <= cache.ordinal) verdicts.resize(typeCache_.size(), -1);
    signed char& verdict = verdicts[cache.ordinal];
    if (verdict < 0) verdict = cache.matches(&component) ? 1 : 0;
    if (verdict) {
      cache.refs.emplace_back(&component);
      cache.components.push_back(&component);
    }
    cache.created = createdVersion_;
  }
}

void App::RunCreate(Component& component) {
  component.created_ = true;
  NoteCreated(component);
  Ref<Component> ref(&component);
  component.OnCreate();
  if (ref && component.IsActiveAndEnabled()) component.OnEnable();
  if (ref) QueueStart(component);
}

void App::OnActiveChanged(GameObject& object, bool active) {
  std::vector<Component*> affected = object.GetComponentsInChildren<Component>(true);
  for (Component* c : affected) {
    if (!c->created_ || !c->enabled() || c->gameObject()->ActiveInHierarchy() != active) continue;
    if (active) {
      Ref<Component> self(c);
      c->OnEnable();
      if (self) QueueStart(*c);
    } else {
      c->OnDisable();
    }
  }
}

void App::MarkRemoving(GameObject* object) {
  object->removing_ = true;
  for (GameObject* child : object->children_) MarkRemoving(child);
}

void App::Remove(GameObject* object) {
  if (!object || object->removing_ || !object->scene() || object->scene()->role() == SceneRole::Templates) return;
  MarkRemoving(object);
  removeQueue_.emplace_back(object);
}

void App::RemoveNow(GameObject* object) {
  if (!object) return;
  MarkRemoving(object);
  DestroyTree(object);
}

size_t App::DestroyTree(GameObject* object) {
  // Children first, each running its removal steps before its object goes.
  size_t destroyed = 0;
  if (!object->children_.empty()) {
    std::vector<GameObject*> children = object->children_;
    for (GameObject* child : children) destroyed += DestroyTree(child);
  }
  Ref<GameObject> self(object);
  ++removedVersion_;
  for (const auto& c : object->components_) {
    if (c->created_) {
      c->created_ = false;
      c->OnRemove();
    }
    if (c->ranRoutines_) routines_.StopOwnedBy(c->Id());
  }
  if (!self) return destroyed;
  if (object->parent_) object->parent_->DetachChild(object);
  object->parent_ = nullptr;
  removedSinceCompact_ += object->components_.size();
  if (Scene* scene = object->scene()) scene->Erase(object);
  ++removedVersion_;  // a lookup made by an OnRemove above may have listed the erased components
  return destroyed + 1;
}

void App::TellRemovals(const std::vector<GameObject*>& leaving) {
  if (leaving.empty()) return;
  for (auto& entry : services_) entry.service->BeforeRemovals(leaving);
}

void App::ProcessRemovals() {
  while (!removeQueue_.empty()) {
    // The two lists trade buffers and keep them: freeing a board's worth of list in the middle of
    // freeing the board itself makes the allocator sort through every small block freed so far.
    std::vector<Ref<GameObject>> queue = std::move(spareRemoveQueue_);
    queue.clear();
    queue.swap(removeQueue_);
    leaving_.clear();
    for (auto& ref : queue)
      if (GameObject* o = ref.Get()) leaving_.push_back(o);
    TellRemovals(leaving_);
    for (auto& ref : queue)
      if (GameObject* o = ref.Get()) DestroyTree(o);
    queue.clear();
    spareRemoveQueue_ = std::move(queue);
  }
  if (removedSinceCompact_ > 64 || removedSinceCompact_ * 4 > components_.size()) CompactComponents();
}

void App::CompactComponents() {
  for (auto* list : {&components_, &updaters_, &lateUpdaters_, &physicsSteppers_})
    std::erase_if(*list, [](const Ref<Component>& r) { return !r; });
  std::erase_if(startQueue_, [](const Ref<Component>& r) { return !r; });
  removedSinceCompact_ = 0;
}

void App::MoveTree(GameObject* object, Scene& from, Scene& to) {
  if (auto owned = from.Release(object)) to.Adopt(std::move(owned));
  for (GameObject* child : object->children_) MoveTree(child, from, to);
}

void App::KeepAcrossScenes(GameObject* object) {
  if (!object || object->scene() != active_.get()) return;
  GameObject* root = object;
  while (root->parent_) root = root->parent_;
  MoveTree(root, *active_, *kept_);
}

template <class F>
void App::ForEachFindable(F f) const {
  for (const Scene* scene : {active_.get(), kept_.get()})
    for (const auto& o : scene->Objects())
      if (o->ActiveInHierarchy() && !f(o.get())) return;
}

GameObject* App::Find(const std::string& name) const {
  GameObject* found = nullptr;
  ForEachFindable([&](GameObject* o) {
    if (o->name != name) return true;
    found = o;
    return false;
  });
  return found;
}

GameObject* App::FindWithTag(const std::string& tag) const {
  GameObject* found = nullptr;
  ForEachFindable([&](GameObject* o) {
    if (o->tag != tag) return true;
    found = o;
    return false;
  });
  return found;
}

std::vector<GameObject*> App::FindAllWithTag(const std::string& tag) const {
  std::vector<GameObject*> found;
  ForEachFindable([&](GameObject* o) {
    if (o->tag == tag) found.push_back(o);
    return true;
  });
  return found;
}

// ---- the frame ----

void App::StartPass() {
  std::vector<Ref<Component>> queue;
  queue.swap(startQueue_);
  for (auto& ref : queue) {
    Component* c = ref.Get();
    if (!c || !c->created_) continue;
    c->startQueued_ = false;
    // One disabled or on an inactive object is queued again when it is enabled or activated.
    if (c->started_ || !c->IsActiveAndEnabled()) continue;
    c->started_ = true;
    c->OnStart();
  }
}

// Calls each started, active and enabled component of a frame-step list; components created
// during the walk wait for the next frame.
template <class F>
void App::ForEachReady(std::vector<Ref<Component>>& list, F call) {
  const size_t count = list.size();
  for (size_t i = 0; i < count; ++i)
    if (Component* c = list[i].Get(); c && c->started_ && c->IsActiveAndEnabled()) call(*c);
}

void App::PhysicsPass() {
  if (Time::timeScale <= 0 || Time::fixedDeltaTime <= 0) return;
  physicsAccumulator_ += Time::deltaTime;
  int steps = 0;
  while (physicsAccumulator_ >= Time::fixedDeltaTime && steps < kMaxPhysicsStepsPerFrame) {
    physicsAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
    ForEachReady(physicsSteppers_, [](Component& c) { c.OnPhysicsStep(); });
    for (auto& entry : services_) entry.service->PhysicsStep(Time::fixedDeltaTime);
  }
  // A long stall is not worth replaying step by step.
  if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0;
}

void App::Frame(float unscaledDelta) {
  const bool loadBegun = BeginRequestedLoad();
  inFrame_ = true;
  // 1. time (a held game's stands still)
  Time::unscaledDeltaTime = unscaledDelta;
  Time::deltaTime = Loading() || loadBegun ? 0.f : unscaledDelta * Time::timeScale;
  Time::unscaledTime += unscaledDelta;
  Time::time += Time::deltaTime;
  ++Time::frameCount;
  RoutineClock::frame = Time::frameCount;
  RoutineClock::scaledTime = Time::time;
  // 2. input
  for (auto& entry : services_) entry.service->ReadInput();
  if (Loading() || loadBegun) {
    HeldFrame();
    return;
  }
  // 3. start
  StartPass();
  // A start step that handed work over holds the rest of this frame already.
  if (Loading()) {
    HeldFrame();
    return;
  }
  // 4. physics
  PhysicsPass();
  // 5. pointer
  for (auto& entry : services_) entry.service->DispatchPointer();
  // 6. start again
  StartPass();
  // 7. update
  ForEachReady(updaters_, [](Component& c) { c.OnUpdate(); });
  // 8. routines
  routines_.ResumeDue();
  // 9. late update
  ForEachReady(lateUpdaters_, [](Component& c) { c.OnLateUpdate(); });
  // 10. removals, scene change
  ProcessRemovals();
  RunLoadingWork();
  inFrame_ = false;
  LoadPendingScene();
  // 11. render
  for (auto& entry : services_) entry.service->Render();
}

// A held frame: the next slice of the load, then (unless a scene goes) the start of what was
// created, so nothing is drawn before its start step, then removals and render.
void App::HeldFrame() {
  ProcessRemovals();
  if (Leaving()) {
    inFrame_ = false;
    ContinueTeardown(teardownObjectsPerFrame);
  } else {
    RunLoadingWork();
    StartPass();
    ProcessRemovals();
    inFrame_ = false;
  }
  LoadPendingScene();
  for (auto& entry : services_) entry.service->Render();
}

}  // namespace cb
