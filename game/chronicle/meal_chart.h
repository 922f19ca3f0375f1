#pragma once
// The small chart under the meal screen's texts: for each of the last days, the food made against
// the food needed on one scale, and on a row of its own below, how many villagers came to the meal.
#include <cstddef>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class ChartCanvas;
class GameObject;
struct Chronicle;

inline constexpr std::size_t kMealChartDays = 7;

void DrawMealChart(ChartCanvas& canvas, const Chronicle& chronicle);

// Redraws the chart in `area` every time the meal screen opens (the day has been closed by then),
// and in the other language when the player switches.
class MealChartView : public Behaviour<MealChartView> {
 public:
  Ref<GameObject> area;
  void OnCreate() override;
  void OnEnable() override;

 private:
  void Draw();
  LanguageSubscription languageSubscription_;
};

}  // namespace cb
