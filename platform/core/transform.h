#pragma once
// Position, rotation and scale of a game object relative to its parent. World values are derived
// through the parent chain on demand; boards are shallow, so there is no cached hierarchy.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cb {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat r);
  void SetLocalScale(glm::vec3 s);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  void SetPosition(glm::vec3 world);
  void SetRotation(glm::quat world);
  void SetPositionAndRotation(glm::vec3 world, glm::quat rotation);

  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

  void Translate(glm::vec3 delta, Space relativeTo = Space::Self);
  // Turns the forward axis (+z) toward the target.
  void LookAt(glm::vec3 target, glm::vec3 worldUp = glm::vec3(0, 1, 0));

  glm::mat4 LocalMatrix() const;
  glm::mat4 LocalToWorld() const;

  // Grows on every change of this transform or of any parent; physics compares it to tell a move by
  // game code from its own write-back.
  uint64_t ChangeCount() const;
  // Grows on every change of any transform; lets physics skip looking for moves when nothing moved.
  static uint64_t ChangeCountOfAll() { return allChanges_; }

  GameObject* Owner() const { return owner_; }

  // The objects whose own transform changed since the last TakeMoved, each once (a moved parent
  // moves its children too: the taker walks them). Recorded only while some service tracks moves,
  // so that a service mirroring positions (physics) looks at what moved instead of at everything.
  static void TrackMoves(bool on);
  static void TakeMoved(std::vector<GameObject*>& out);

 private:
  friend class GameObject;
  friend class App;
  GameObject* owner_;
  glm::vec3 localPosition_{0.f};
  glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale_{1.f};
  uint64_t changes_ = 0;
  uint32_t movedMark_ = 0;  // the round of TakeMoved in which this object was last recorded
  inline static uint64_t allChanges_ = 0;
  inline static bool trackingMoves_ = false;
  inline static uint32_t movesRound_ = 1;
  void Changed() {
    ++changes_;
    ++allChanges_;
    if (trackingMoves_ && movedMark_ != movesRound_) NoteMoved();
  }
  void NoteMoved();
};

}  // namespace cb
