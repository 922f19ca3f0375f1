#pragma once
// A scene owns its game objects. The app has three: the loaded scene, the objects kept across scene
// changes, and the templates that clones are made from (never updated).
#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"

namespace cb {

enum class SceneRole { Loaded, KeptAcrossScenes, Templates };

class Scene {
 public:
  Scene(std::string name, int buildIndex, SceneRole role) : name_(std::move(name)), buildIndex_(buildIndex), role_(role) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  SceneRole role() const { return role_; }

  // Makes an object in this scene, optionally under a parent (which must be in this scene).
  GameObject* Create(const std::string& name, GameObject* parent = nullptr);

  // In creation order.
  const std::vector<std::unique_ptr<GameObject>>& Objects() const;
  std::vector<GameObject*> Roots() const;

 private:
  friend class App;
  void Adopt(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> Release(GameObject* object);
  void Erase(GameObject* object);
  void CloseGaps() const;

  std::string name_;
  int buildIndex_;
  SceneRole role_;
  // A released object leaves an empty entry behind, so that removing many objects costs one pass
  // over the list (closing the gaps when the list is next read) instead of one shift per object.
  mutable std::vector<std::unique_ptr<GameObject>> objects_;
  mutable size_t gaps_ = 0;
};

}  // namespace cb
