/*
 * Turns the chronicle's totals and seed into text in the player's language and puts it on the
 * labels of two views. Both views use OnEnable as their one refresh, run when they are shown and
 * again from the language callback set up in OnCreate. Without a keeper or a label the refresh
 * leaves everything as it is.
 */
#include "game/chronicle/run_summary.h"

#include "game/chronicle/chronicle.h"
#include "game/chronicle/chronicle_keeper.h"
#include "platform/core/language.h"
#include "platform/ui/text.h"

namespace cb {
namespace {

std::string N(int v) { return std::to_string(v); }

// With both counts at zero a sentence replaces the two zeros; a single death is enough to list
// both causes.
std::string DeathsText(const RunTotals& t) {
  if (t.diedOfHunger + t.diedInBattle == 0) return Shown("没有人死去", "nobody died");
  return Shown("饿死 " + N(t.diedOfHunger) + ", 战死 " + N(t.diedInBattle),
               N(t.diedOfHunger) + " starved, " + N(t.diedInBattle) + " fell in battle");
}

}  // namespace

std::string RunSummaryText(const Chronicle& chronicle) {
  const RunTotals t = chronicle.Totals();
  return Shown("坚持了 " + N(t.daysSurvived) + " 天", "Days survived: " + N(t.daysSurvived)) + "\n" +
         Shown("村民最多时: " + N(t.mostVillagers), "Most villagers at once: " + N(t.mostVillagers)) + "\n" +
         Shown("一共做出食物: " + N(t.foodMade), "Food made in all: " + N(t.foodMade)) + "\n" +
         Shown("发现的配方: " + N(t.recipesDiscovered), "Recipes discovered: " + N(t.recipesDiscovered)) + "\n" +
         Shown("死因: ", "Causes of death: ") + DeathsText(t);
}

std::string RunSummaryLine(const Chronicle& chronicle) {
  const RunTotals t = chronicle.Totals();
  // Only the English text has a singular: 1 gives "1 day", 0 and 2 give "0 days" and "2 days".
  return Shown("坚持了 " + N(t.daysSurvived) + " 天  村民最多 " + N(t.mostVillagers) + "  做出食物 " + N(t.foodMade) +
                   "  配方 " + N(t.recipesDiscovered) + "  " + DeathsText(t),
               N(t.daysSurvived) + (t.daysSurvived == 1 ? " day" : " days") + "  most villagers " + N(t.mostVillagers) + "  food made " + N(t.foodMade) +
                   "  recipes " + N(t.recipesDiscovered) + "  " + DeathsText(t));
}

std::string SeedText(const Chronicle& chronicle) {
  // Tests whether a seed is present, not its value, so seed 0 shows as 0 and not as a dash.
  const std::string seed = chronicle.seed ? std::to_string(*chronicle.seed) : "-";
  return Shown("种子: ", "Seed: ") + seed;
}

void RunSummaryView::OnCreate() {
  // The callback holds a Ref and tests it, so a language switch after the view is gone does
  // nothing.
  languageSubscription_.Follow([self = Ref<RunSummaryView>(this)] {
    if (self) self->OnEnable();
  });
}

void RunSummaryView::OnEnable() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  if (keeper && label) label->SetText(RunSummaryText(keeper->Snapshot()));
}

void SeedLabelView::OnCreate() {
  languageSubscription_.Follow([self = Ref<SeedLabelView>(this)] {
    if (self) self->OnEnable();
  });
}

void SeedLabelView::OnEnable() {
  ChronicleKeeper* keeper = ChronicleKeeper::Instance.Get();
  if (keeper && label) label->SetText(SeedText(keeper->chronicle()));
}

}  // namespace cb
