#pragma once
// One running combination: its ingredients, where its results appear, its progress slider and the
// routine of its current cycle. Owned by ElementCombiner::activeCombinations.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace cb {

class Element;
class GameObject;
class Slider;

struct CombinationProcess {
  std::vector<Ref<Element>> ingredients;  // may go stale; test before use
  int recipeIndex = -1;
  glm::vec3 centerPosition{0.0f};  // x, z of the ingredients' mean; y fixed at 2
  float timeToMake = 0.0f;
  float elapsed = 0.0f;  // game time into the current cycle; the save keeps it
  Ref<GameObject> sliderGO;
  Ref<Slider> slider;  // may be absent: the combination runs without a progress display
  RoutineHandle routine;
};

}  // namespace cb
