#pragma once
// A new game from a typed seed, on a pad of digit buttons. A pad rather than a text field: a seed is
// only digits, the same buttons work with a mouse, a finger and the automation driver's clicks, and
// a phone needs no on-screen keyboard for it.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/language.h"
#include "platform/core/ref.h"

namespace cb {

class Button;
class Text;

class SeedEntry : public Behaviour<SeedEntry> {
 public:
  Ref<Text> display;
  Ref<Button> startButton;
  // The menu's own new game; the typed seed is waiting for it in RunSeed::pending.
  std::function<void()> startNewGame;

  void Open();
  void Close();
  void Type(int digit);
  void Erase();
  // Starts a new game from the typed seed; nothing happens while no digit is typed.
  void Start();
  std::optional<std::uint32_t> Typed() const;

  void OnCreate() override;
  void OnEnable() override;

 private:
  void Show();
  LanguageSubscription languageSubscription_;
  std::string digits_;
};

}  // namespace cb
