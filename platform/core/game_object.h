#pragma once
// A named, tagged object on a layer with a transform, a parent, children and components. Owned by
// its scene; everything else refers to it through Ref<GameObject>.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace cb {

class Scene;

class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return active_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool CompareTag(const std::string& t) const { return tag == t; }

  GameObject* Parent() const { return parent_; }
  const std::vector<GameObject*>& Children() const { return children_; }
  // Keeps the world pose unless keepWorld is false.
  void SetParent(GameObject* parent, bool keepWorld = true);
  // A direct child by name.
  GameObject* FindChild(const std::string& childName) const;

  Scene* scene() const { return scene_; }
  bool IsRemoving() const { return removing_; }

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_)
      if (auto* t = ComponentAs<T>(c.get())) found.push_back(t);
    return found;
  }

  // This object first, then descendants depth first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }

  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // The contact callbacks any of its components override (Component::ContactInterest bits).
  unsigned ContactInterests() const { return contactInterests_; }
  // Grows whenever some object comes to hear contacts it did not hear before.
  static uint64_t ContactInterestChanges() { return contactInterestChanges_; }
  // Grows whenever any object gains, loses or changes its parent: a record of what lies under an
  // object holds while this stays the same.
  static uint64_t ParentChanges() { return parentChanges_; }

 private:
  friend class Scene;
  friend class App;
  void Attach(std::unique_ptr<Component> component);
  void DetachChild(GameObject* child);

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
    for (GameObject* child : children_) child->CollectInChildren(found, includeInactive);
  }

  Transform transform_{this};
  bool active_ = true;
  bool removing_ = false;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned contactInterests_ = 0;  // components are only ever added, never taken off
  inline static uint64_t contactInterestChanges_ = 0;
  inline static uint64_t parentChanges_ = 0;
  Scene* scene_ = nullptr;
  size_t sceneIndex_ = 0;  // where the scene keeps it
};

}  // namespace cb
