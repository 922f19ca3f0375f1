#pragma once
// Where new pieces come down: never on a villager (a result dropped on a worker buries it and gets
// in the way of the next drop) and never in the volcano (it would be sold before anyone saw it).
// Results of a recipe land in a ring around their pile, just outside the reach of the next drop
// there, so they never join the pile they came from.
//
// Keeping out of the volcano takes more than the spot itself. A new piece is bounced, and a light
// one drifts a unit or two sideways before it is down, so a spot keeps the piece's own width, that
// drift and a little more from the sell volume. And a piece whose fall ends on another piece is
// thrown off it, a berry up to 3 units: near the volcano a spot must also be free ground, with no
// other piece within the same distance.
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class GameObject;

// How close to a villager a piece may land.
inline constexpr float kVillagerReach = 1.0f;
// The physics grows every bounding box by 0.02 before it looks for overlaps, and a piece slides a
// few hundredths of a unit after touchdown: a tenth covers both.
inline constexpr float kSettlingAllowance = 0.1f;

// What a new piece needs of the spot it lands on.
struct LandingNeeds {
  // Kept from any sell volume, and, near one, from every other piece: the piece's footprint, its
  // bounce's sideways drift and the settling allowance (never less than a villager's reach).
  float clearance = kVillagerReach;
  // How far it could be thrown if it came down on another piece: "near" a sell volume is within
  // the clearance and this.
  float throwReach = 0.f;
};

// For `piece` (a template) created at `spawnHeight` above the ground, bounced or only let fall.
LandingNeeds LandingNeedsOf(const GameObject& piece, float spawnHeight, bool bounced = true);

// A ground point with no villager within kVillagerReach, no sell volume within the clearance and,
// near a sell volume, no other piece within it either.
bool IsClearLandingSpot(glm::vec3 ground, const LandingNeeds& needs = {});

class LandingRing {
 public:
  static constexpr float kRadius = 2.6f;  // beyond the drop radius of 2, with a piece's size to spare
  static constexpr int kTries = 16;

  // A ring around the ground point under `center`; the first spot's angle is drawn at random.
  explicit LandingRing(glm::vec3 center, float radius = kRadius);

  // The next spot (on the ground, y = 0): clear, over the ground when the pile is, and apart from
  // the spots handed out before (near a sell volume, far enough apart that the two falls cannot
  // meet). When no spot around the ring will do, the first one clear of the sell volume on this or
  // a wider ring; the first one tried when there is none.
  glm::vec3 Next(const LandingNeeds& needs = {});

 private:
  glm::vec3 center_;
  float radius_;
  float angle_;
  std::vector<glm::vec3> taken_;
};

}  // namespace cb
