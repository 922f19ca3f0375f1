#pragma once
// What the run comes to, in the words the game-over screen and the chronicle panel use.
#include <string>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class Text;
struct Chronicle;

// Days survived, most villagers at once, food made in all, recipes discovered and the causes of
// death, one a line.
std::string RunSummaryText(const Chronicle& chronicle);
// The same on one line, for the chronicle panel's header.
std::string RunSummaryLine(const Chronicle& chronicle);
// "种子: 123" (or "Seed: 123"); a dash while the run has no seed yet.
std::string SeedText(const Chronicle& chronicle);

// Fills its label with the run's summary whenever it is shown (the game-over panel opening) and
// when the language switches.
class RunSummaryView : public Behaviour<RunSummaryView> {
 public:
  Ref<Text> label;
  void OnCreate() override;
  void OnEnable() override;

 private:
  LanguageSubscription languageSubscription_;
};

// Shows the run's seed whenever it is shown (the pause menu opening) and when the language switches.
class SeedLabelView : public Behaviour<SeedLabelView> {
 public:
  Ref<Text> label;
  void OnCreate() override;
  void OnEnable() override;

 private:
  LanguageSubscription languageSubscription_;
};

}  // namespace cb
