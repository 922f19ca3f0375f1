/*
 * Keeps game objects in a vector of owners where each object stores its own index, so Release
 * finds its entry without a search and leaves it empty. Readers go through Objects(), which first
 * closes the gaps and renumbers the objects that remain.
 */
#include "platform/core/scene.h"


namespace cb {

Scene::~Scene() {
  // Children hold raw parent links; drop them before the objects go, in any order.
  for (auto& o : objects_) {
    if (!o) continue;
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

const std::vector<std::unique_ptr<GameObject>>& Scene::Objects() const {
  CloseGaps();
  return objects_;
}

void Scene::CloseGaps() const {
  if (gaps_ == 0) return;
  std::erase(objects_, nullptr);
  // When the middle one of three objects is gone, the third moves from index 2 to 1; with the old
  // index Release would no longer find it.
  for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->sceneIndex_ = i;
  gaps_ = 0;
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& o : Objects())
    if (!o->Parent()) roots.push_back(o.get());
  return roots;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  object->sceneIndex_ = objects_.size();
  objects_.push_back(std::move(object));
}

std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
  // The entry must still hold this very object; a null or foreign one gives null.
  if (!object || object->scene_ != this || object->sceneIndex_ >= objects_.size() ||
      objects_[object->sceneIndex_].get() != object)
    return nullptr;
  std::unique_ptr<GameObject> owned = std::move(objects_[object->sceneIndex_]);
  ++gaps_;
  owned->scene_ = nullptr;
  return owned;
}

void Scene::Erase(GameObject* object) { Release(object).reset(); }

}  // namespace cb
