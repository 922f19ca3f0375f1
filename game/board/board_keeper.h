#pragma once
// Keeps pieces on the board: one that leaves it (flung past the edge, over the low rails, or through
// the floor) is put back just inside the edge near where it left, on top of whatever lies there, at
// rest. The physics world tells which bodies are out, looking only at those that moved, so a board of
// thousands costs nothing for it.
#include "platform/core/component.h"
#include "platform/physics/physics_world.h"

namespace cb {

class BoardKeeper : public Behaviour<BoardKeeper> {
 public:
  // The floor spans -halfSize..halfSize in x and z, its top at y = 0. Given at the start: the play
  // area is set as the keeper is enabled.
  explicit BoardKeeper(float halfSize = 14.f) : halfSize(halfSize) {}

  float halfSize;
  float outBy = 2.f;      // how far past the edge, or under the floor, a piece counts as gone
  float inset = 1.f;      // how far inside the edge a returned piece comes down

  void OnEnable() override;
  void OnDisable() override;

  // Where a piece found out with these bounds comes back (its new position).
  glm::vec3 ReturnSpot(const GameObject& piece, glm::vec3 low, glm::vec3 high) const;

 private:
  void PutBack(const PhysicsWorld::Stray& stray) const;
};

}  // namespace cb
