#include "platform/core/scene.h"

#include <algorithm>

namespace cb {

Scene::~Scene() {
  // Children hold raw parent links; drop them before the objects go, in any order.
  for (auto& o : objects_) {
    o->parent_ = nullptr;
    o->children_.clear();
  }
}

GameObject* Scene::Create(const std::string& name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(name);
  GameObject* raw = object.get();
  Adopt(std::move(object));
  if (parent) raw->SetParent(parent, false);
  return raw;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& o : objects_)
    if (!o->Parent()) roots.push_back(o.get());
  return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  auto it = std::find_if(objects_.begin(), objects_.end(), [&](const auto& o) { return o.get() == object; });
  if (it == objects_.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects_.erase(it);
  owned->scene_ = nullptr;
  return owned;
}

void Scene::Erase(GameObject* object) { Release(object).reset(); }

}  // namespace cb
