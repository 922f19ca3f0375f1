#pragma once
// A value that lives for the whole program, across scene changes, and starts over when an App is
// created, so every test begins like a fresh program.
//
//   static inline ProcessWide<int> count{0};
#include <functional>
#include <utility>

namespace cb {

class ProcessWideRegistry {
 public:
  static void Register(std::function<void()> reset);
  static void ResetAll();
};

template <class T>
class ProcessWide {
 public:
  explicit ProcessWide(T initial) : initial_(initial), value_(initial) {
    ProcessWideRegistry::Register([this] { value_ = initial_; });
  }
  ProcessWide(const ProcessWide&) = delete;
  ProcessWide& operator=(const ProcessWide&) = delete;
  ProcessWide& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  T& Get() { return value_; }
  const T& Get() const { return value_; }
  operator const T&() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T initial_;
  T value_;
};

}  // namespace cb
