#pragma once
// The chronicle panel's charts of the whole run, one column for each kept day or span and one for
// the day in progress: food made, eaten and needed; villagers; coins earned and spent; and a time
// line that marks the first house, deaths and blueprints.
#include "platform/core/ref.h"

namespace cb {

class GameObject;
struct Chronicle;

struct RunChartAreas {
  Ref<GameObject> food;
  Ref<GameObject> villagers;
  Ref<GameObject> coins;
  Ref<GameObject> timeline;
};

void DrawRunCharts(const RunChartAreas& areas, const Chronicle& chronicle);

}  // namespace cb
