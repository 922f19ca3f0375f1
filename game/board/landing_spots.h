#pragma once
// Where new pieces come down: never on a villager (a result dropped on a worker buries it and gets
// in the way of the next drop) and never in the volcano (it would be sold before anyone saw it).
// Results of a recipe land in a ring around their pile, just outside the reach of the next drop
// there, so they never join the pile they came from.
#include <vector>

#include <glm/glm.hpp>

namespace cb {

// A ground point with no villager and no sell volume within reach.
bool IsClearLandingSpot(glm::vec3 ground);

class LandingRing {
 public:
  static constexpr float kRadius = 2.6f;  // beyond the drop radius of 2, with a piece's size to spare
  static constexpr int kTries = 16;

  // A ring around the ground point under `center`; the first spot's angle is drawn at random.
  explicit LandingRing(glm::vec3 center, float radius = kRadius);

  // The next spot (on the ground, y = 0): clear, over the ground when the pile is, and apart from
  // the spots handed out before. When no spot around the ring will do, the first one tried.
  glm::vec3 Next();

 private:
  glm::vec3 center_;
  float radius_;
  float angle_;
  std::vector<glm::vec3> taken_;
};

}  // namespace cb
