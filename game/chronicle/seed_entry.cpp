/*
 * Collects a seed digit by digit and leaves it in RunSeed::pending for the next new game. Typing,
 * erasing and enabling all end in Show, which keeps the display and the start button in step with
 * the digits.
 */
#include "game/chronicle/seed_entry.h"

#include "game/chronicle/run_seed.h"
#include "platform/core/game_object.h"
#include "platform/core/language.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace cb {

void SeedEntry::Open() { gameObject()->SetActive(true); }

void SeedEntry::Close() { gameObject()->SetActive(false); }

void SeedEntry::OnCreate() {
  languageSubscription_.Follow([self = Ref<SeedEntry>(this)] {
    if (self) self->Show();
  });
}

void SeedEntry::OnEnable() {
  digits_.clear();
  Show();
}

void SeedEntry::Type(int digit) {
  // A tenth digit is ignored, so whatever has been typed stays within what ParseSeed accepts.
  if (digit < 0 || digit > 9 || digits_.size() >= kSeedDigits) return;
  // A leading zero says nothing: "007" is seed 7, shown as 7.
  if (digits_ == "0") digits_.clear();
  digits_.push_back(static_cast<char>('0' + digit));
  Show();
}

void SeedEntry::Erase() {
  if (!digits_.empty()) digits_.pop_back();
  Show();
}

std::optional<std::uint32_t> SeedEntry::Typed() const { return ParseSeed(digits_); }

void SeedEntry::Start() {
  const std::optional<std::uint32_t> seed = Typed();
  if (!seed) return;
  // Set before the callback runs, because the new game takes its seed from there.
  RunSeed::pending = *seed;
  Close();
  if (startNewGame) startNewGame();
}

void SeedEntry::Show() {
  if (display) display->SetText(digits_.empty() ? Shown("输入数字", "Type the digits") : digits_);
  if (startButton) startButton->interactable = !digits_.empty();
}

}  // namespace cb
