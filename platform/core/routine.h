#pragma once
// Routines: behaviour methods written as coroutines that wait for the next frame, for seconds of
// scaled time, or for a number of frames.
//
//   Routine Blink() { while (true) { Toggle(); co_await Seconds(0.5f); } }
//   StartRoutine(Blink());
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

#include "platform/core/coroutine.h"
#include "platform/core/object.h"

namespace cb {

struct RoutineWait {
  enum class Kind { None, NextFrame, Seconds, Frames };
  Kind kind = Kind::None;
  uint64_t setOnFrame = 0;
  double untilScaledTime = 0;
  uint64_t untilFrame = 0;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
    coro::suspend_never initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = coro::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  ~Routine() { Destroy(); }

  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// The clock the waits read; set by the frame loop.
struct RoutineClock {
  static uint64_t frame;
  static double scaledTime;
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::NextFrame, RoutineClock::frame, 0, 0};
  }
  void await_resume() const noexcept {}
};

struct Seconds {
  float seconds;
  explicit Seconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Seconds, RoutineClock::frame, RoutineClock::scaledTime + seconds, 0};
  }
  void await_resume() const noexcept {}
};

// Resumes in the routine step of the n-th frame after the one it was awaited in.
struct Frames {
  int count;
  explicit Frames(int n) : count(n) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = {RoutineWait::Kind::Frames, RoutineClock::frame, 0,
                         RoutineClock::frame + static_cast<uint64_t>(count < 1 ? 1 : count)};
  }
  void await_resume() const noexcept {}
};

// Runs the routines of one app. Routines are never destroyed while one of them runs: stopped ones
// are marked and swept after the pass.
class RoutineScheduler {
 public:
  ~RoutineScheduler();
  RoutineHandle Start(ObjectId owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopOwnedBy(ObjectId owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // Resumes next-frame, seconds and elapsed frame-count waits.
  void ResumeDue();

 private:
  struct Entry {
    uint64_t id;
    ObjectId owner;
    Routine::Handle handle;
    bool dead = false;
  };
  bool Due(const RoutineWait& wait) const;
  void Sweep();
  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
  int running_ = 0;
};

}  // namespace cb
