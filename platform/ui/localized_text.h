#pragma once
// Keeps the Text beside it showing one ShownText in the current language, switching when the
// language does. Labels whose text is built at run time set it themselves instead.
//
// Every piece on the board carries one in its name label, so a label joins and leaves the set that
// a switch walks in constant time, and a switch costs one walk over the live labels.
#include "platform/core/component.h"
#include "platform/core/language.h"

namespace cb {

class LocalizedText : public Behaviour<LocalizedText> {
 public:
  LocalizedText() = default;
  explicit LocalizedText(ShownText shown) : text(std::move(shown)) {}
  LocalizedText(const LocalizedText& other) : Behaviour(other), text(other.text) {}
  ~LocalizedText() override;

  ShownText text;

  void Set(ShownText shown);
  void OnCreate() override;
  void OnRemove() override;

 private:
  void Apply() const;
  bool following_ = false;
};

}  // namespace cb
