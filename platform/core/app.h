#pragma once
// The App: scenes, objects, the frame loop and the engine services. One App runs at a time; game code
// reaches it through App::Current() or the free functions at the bottom of this file.
//
// The frame, in this order (Frame()):
//   1. time: unscaled and scaled delta, frame count
//   2. input (services' ReadInput)
//   3. start pass: pending OnStart
//   4. physics: per fixed step of scaled time, OnPhysicsStep, then services' PhysicsStep (simulate, contacts)
//   5. pointer dispatch (services' DispatchPointer: interface first, then the board)
//   6. start pass again
//   7. OnUpdate   8. routines due   9. OnLateUpdate
//  10. removals take effect; a requested scene load happens
//  11. render (services' Render)
// A load asked for between frames (by a test, a benchmark or the automation driver) begins before
// step 1 of the next frame instead, and that frame is held (below): the scene that goes plays no
// more frames.
//
// A load may take several frames: the scene that goes is taken down a slice a frame, and a scene
// can hand work of its own to HoldForLoading (a saved board restored in batches). Until all of it
// is done the game is held: a frame reads input, does the next slice, starts what was created (not
// while a scene goes) and renders; scaled time stands still, and there are no physics steps, no
// pointer, no updates and no routines.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/app_service.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/scene.h"

namespace cb {

using SceneBuilder = std::function<void(Scene&)>;

class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  static bool HasCurrent();

  // Scenes. The build index is the order of registration.
  void RegisterScene(const std::string& name, SceneBuilder builder);
  int SceneCount() const { return static_cast<int>(sceneBuilders_.size()); }
  int SceneIndex(const std::string& name) const;  // -1 when unknown
  // Takes effect at the end of the current frame (asked for between frames: at the start of the
  // next, which then plays nothing of the scene that goes). False (and an error logged) for an
  // unknown scene.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  // Loads at once; for start-up and tests, never from inside a frame.
  bool LoadSceneNow(const std::string& name);
  // Objects of the scene that goes taken down a frame (with their children); the rest wait.
  size_t teardownObjectsPerFrame = 2000;
  // Work a scene load still has to do: `slice` runs once a frame (from step 10 of this one) until
  // it returns true, holding the game (above) meanwhile. It ends early, unrun, when `owner` goes.
  void HoldForLoading(const GameObject& owner, std::function<bool()> slice);
  // A scene is being taken down, or held work is left.
  bool Loading() const { return Leaving() || !loadingWork_.empty(); }
  // The scene that goes is still being taken down (the next one is not built yet).
  bool TakingSceneDown() const { return Leaving(); }
  Scene& ActiveScene() { return *active_; }
  Scene& KeptScene() { return *kept_; }
  Scene& TemplateScene() { return *templates_; }

  // Objects. Creation into the loaded scene (or the parent's scene).
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr);
  // Templates are never updated; Clone copies them into the loaded scene.
  GameObject* CreateTemplate(const std::string& name, GameObject* parent = nullptr);
  GameObject* Clone(const GameObject& original, glm::vec3 position, glm::quat rotation, GameObject* parent = nullptr);
  GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);
  void Remove(GameObject* object);
  void RemoveNow(GameObject* object);
  void KeepAcrossScenes(GameObject* object);

  // Active objects of the loaded and kept scenes.
  GameObject* Find(const std::string& name) const;
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : ComponentsOfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
      if (Visible(*c, includeInactive)) return static_cast<T*>(c);
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Component* c : ComponentsOfType(typeid(T), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
      if (Visible(*c, includeInactive)) found.push_back(static_cast<T*>(c));
    return found;
  }

  // The frame loop.
  void Frame(float unscaledDelta);
  RoutineScheduler& Routines() { return routines_; }

  // Services.
  template <class T>
  T* AddService(std::unique_ptr<T> service) {
    T* raw = service.get();
    services_.push_back({std::type_index(typeid(T)), std::move(service)});
    return raw;
  }
  template <class T>
  T* Service() const {
    // Input and the store are asked for by every element every frame: remember the answer per
    // app (a service is never removed) instead of comparing type names each time.
    struct Remembered {
      uint64_t app = 0;
      T* service = nullptr;
    };
    static Remembered remembered;
    if (remembered.app == serial_ && remembered.service) return remembered.service;
    for (const auto& entry : services_)
      if (entry.type == std::type_index(typeid(T))) {
        remembered = {serial_, static_cast<T*>(entry.service.get())};
        return remembered.service;
      }
    return nullptr;
  }

  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // Called by GameObject and Component.
  void OnComponentAdded(Component& component);
  void OnActiveChanged(GameObject& object, bool active);
  // Queues a created component that has not started for the next start pass, if it can start now.
  void QueueStart(Component& component);

 private:
  struct ServiceEntry {
    std::type_index type;
    std::unique_ptr<AppService> service;
  };
  struct CreationBatch;

  // Every created component of a type, in creation order. The answer is kept until a component is
  // created or destroyed, so the many lookups of one frame cost one walk over the components.
  const std::vector<Component*>& ComponentsOfType(std::type_index type, bool (*matches)(Component*)) const;

  static bool Visible(const Component& c, bool includeInactive) {
    return includeInactive || (c.gameObject()->ActiveInHierarchy() && !c.gameObject()->IsRemoving());
  }
  void RunCreate(Component& component);
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();
  void StartPass();
  void PhysicsPass();
  void ProcessRemovals();
  // Tells the services which objects (with their children) are about to be removed.
  void TellRemovals(const std::vector<GameObject*>& leaving);
  template <class F>
  void ForEachReady(std::vector<Ref<Component>>& list, F call);
  void MarkRemoving(GameObject* object);
  void LoadPendingScene();
  // A load asked for between frames (after the last frame's end) begins before the next frame
  // plays anything: the scene that goes plays no frame more, and that frame is held. True if so.
  bool BeginRequestedLoad();
  bool Leaving() const { return sceneToBuild_ >= 0; }
  // Takes down the next slice of the scene that goes (all of it without a limit) and builds the
  // next scene once it is gone.
  void ContinueTeardown(size_t objectLimit);
  void RunLoadingWork();
  void HeldFrame();
  size_t DestroyTree(GameObject* object);
  void BuildScene(int buildIndex);
  void MoveTree(GameObject* object, Scene& from, Scene& to);
  GameObject* CloneTree(const GameObject& original, Scene& into, GameObject* parent);
  void CompactComponents();
  template <class F>
  void ForEachFindable(F f) const;

  uint64_t serial_;  // unique for each App of the process
  std::vector<std::pair<std::string, SceneBuilder>> sceneBuilders_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> kept_;
  std::unique_ptr<Scene> templates_;
  int pendingScene_ = -1;
  int sceneToBuild_ = -1;  // while the scene that goes is taken down
  std::vector<Ref<GameObject>> teardown_;  // its roots, in creation order
  size_t teardownAt_ = 0;
  struct LoadingWork {
    Ref<GameObject> owner;
    std::function<bool()> slice;
  };
  std::vector<LoadingWork> loadingWork_;

  std::vector<Ref<Component>> components_;  // created components, in creation order
  // The created components that override each frame step, in creation order.
  std::vector<Ref<Component>> updaters_, lateUpdaters_, physicsSteppers_;
  // Each grows when a component is created, or removed. A list that saw every creation is only
  // filtered when components go (a board where pieces come and go every frame would otherwise walk
  // every component of the board again for each type looked up).
  uint64_t createdVersion_ = 0;
  uint64_t removedVersion_ = 0;
  struct TypeCache {
    uint64_t created = ~0ull;
    uint64_t removed = ~0ull;
    bool (*matches)(Component*) = nullptr;
    size_t ordinal = 0;  // its place in each KindVerdicts
    std::vector<Ref<Component>> refs;
    std::vector<Component*> components;
  };
  void NoteCreated(Component& component);
  mutable std::unordered_map<std::type_index, TypeCache> typeCache_;
  // Whether a component of one concrete type belongs to each list, by the list's ordinal (-1: not
  // asked yet). A type's answer is the same for all its components, and asking the cast for every
  // list on every creation made the few components of a progress bar cost as much as a drop.
  using KindVerdicts = std::vector<signed char>;
  std::unordered_map<const std::type_info*, KindVerdicts> verdictsByKind_;
  size_t removedSinceCompact_ = 0;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<Component>> batchCreates_;
  int batchDepth_ = 0;
  std::vector<Ref<GameObject>> removeQueue_;
  std::vector<Ref<GameObject>> spareRemoveQueue_;  // the buffer ProcessRemovals hands back and forth
  std::vector<GameObject*> leaving_;  // scratch: the roots a removal pass or teardown slice takes

  RoutineScheduler routines_;
  std::vector<ServiceEntry> services_;
  double physicsAccumulator_ = 0;
  bool quitRequested_ = false;
  bool inFrame_ = false;
};

// Shorthands for game code.
inline GameObject* Clone(const GameObject& original, glm::vec3 position, glm::quat rotation,
                         GameObject* parent = nullptr) {
  return App::Current().Clone(original, position, rotation, parent);
}
inline void Remove(GameObject* object) { App::Current().Remove(object); }
inline GameObject* FindObject(const std::string& name) { return App::Current().Find(name); }
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return App::Current().FindObjectOfType<T>(includeInactive);
}

}  // namespace cb
