/*
 * Owns suspended coroutines and resumes those whose wait is over, once per pass in starting order.
 * Stopping an entry only marks it dead; Sweep destroys the coroutine frames, and during a pass it
 * waits until the pass ends. That lets a routine stop itself or its owner's other routines while
 * running.
 */
#include "platform/core/routine.h"

#include <algorithm>

namespace cb {

uint64_t RoutineClock::frame = 0;
double RoutineClock::scaledTime = 0;

RoutineScheduler::~RoutineScheduler() {
  for (Entry& e : entries_) e.handle.destroy();
}

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  // The body has already run up to its first wait when it was called. A finished one stays
  // suspended at its end, so its frame must be destroyed here.
  if (h.done()) {  // finished without ever waiting
    h.destroy();
    return {};
  }
  uint64_t id = nextId_++;
  entries_.push_back({id, owner, h});
  return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& e : entries_)
    if (e.id == handle.id) e.dead = true;
  if (running_ == 0) Sweep();
}

void RoutineScheduler::StopOwnedBy(ObjectId owner) {
  for (Entry& e : entries_)
    if (e.owner == owner) e.dead = true;
  if (running_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.id == handle.id && !e.dead; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

bool RoutineScheduler::Due(const RoutineWait& wait) const {
  // A wait never ends in the frame that set it: Seconds(0) awaited in frame 10 resumes in frame 11
  // at the earliest.
  if (RoutineClock::frame <= wait.setOnFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::NextFrame: return true;
    case RoutineWait::Kind::Seconds: return RoutineClock::scaledTime >= wait.untilScaledTime;
    case RoutineWait::Kind::Frames: return RoutineClock::frame >= wait.untilFrame;
    case RoutineWait::Kind::None: return true;
  }
  return true;
}

void RoutineScheduler::ResumeDue() {
  ++running_;
  // Routines started during the pass are appended and wait for a later frame.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // A routine whose owner no longer resolves is dropped without being resumed; that includes the
    // empty id.
    if (entries_[i].dead || !Object::Resolve(entries_[i].owner)) {
      entries_[i].dead = true;
      continue;
    }
    // Copied out, and the entry is indexed again afterwards, because the resumed body may start
    // routines and reallocate entries_.
    Routine::Handle h = entries_[i].handle;
    if (!Due(h.promise().wait)) continue;
    h.resume();
    if (h.done()) entries_[i].dead = true;  // index stays valid: nothing is erased mid-pass
  }
  --running_;
  Sweep();
}

void RoutineScheduler::Sweep() {
  // Partitioning keeps the dead entries intact at the end, where their handles can still be
  // destroyed, and the live ones in order.
  auto dead = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
  for (auto it = dead; it != entries_.end(); ++it) it->handle.destroy();
  entries_.erase(dead, entries_.end());
}

}  // namespace cb
