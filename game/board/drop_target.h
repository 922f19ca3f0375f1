#pragma once
// The piece a drop lands on. When the pointer is over a piece (a tree's crown as much as its trunk)
// that the carried one would combine with or fight, the drop is aimed at that piece: it lands beside
// it, and matching and battles look around the piece's own place, not around wherever the pointer's
// ray meets the ground behind it.
#include <glm/glm.hpp>

namespace cb {

class GameObject;

// The first piece the main camera's ray through the pointer meets, leaving out pieces that are being
// carried; null when the ray meets bare ground (or nothing) first.
GameObject* PieceUnderPointer();

struct DropAim {
  GameObject* target = nullptr;  // the piece aimed at, or null
  glm::vec3 centre{0.f};         // where matching and battles look
  glm::vec3 landing{0.f};        // where the dropped piece comes to rest
};

// For a drop whose pointer ray meets the ground at `groundHit` (the piece rests `lift` above it):
// aimed at `target` when there is one, otherwise at the landing point itself.
DropAim AimDrop(GameObject* target, glm::vec3 groundHit, float lift);

}  // namespace cb
