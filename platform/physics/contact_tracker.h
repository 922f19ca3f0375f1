#pragma once
// Turns each step's touching pairs into enter / stay / exit callbacks by comparing them with the last
// step's pairs. Filled while the physics world is closed, dispatched after it: callbacks may remove
// objects, move them or make new ones.
//
// Rules, for both objects of a pair:
//  - enter once when a pair first touches, then stay on every step it touches (the first one included);
//  - exit once when it stops touching, also when a collider was disabled or its object made inactive;
//  - an object being removed (Remove or RemoveNow) gets nothing more, and neither does its partner
//    about it: its pairs end in silence, from the moment of the call;
//  - only enabled components receive callbacks.
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace cb {

struct Collision;

class ContactTracker {
 public:
  // a's velocity minus b's; the normal points from b toward a.
  void AddContact(Collider& a, Collider& b, glm::vec3 point, glm::vec3 relativeVelocity, glm::vec3 normal);
  void AddTrigger(Collider& a, Collider& b);
  // Contacts whose two bodies both lie still are not collected again: they stand as they were, and
  // keep reporting stay, until one of the two moves. Called before a step's contacts are added:
  // layStill tells whether a collider lay still through the step, and someoneMoved whether any
  // collider that lay still before has moved since (only then are the standing pairs looked over).
  // mayHaveMoved(a, b) tells by the colliders' ids whether either may be one of those; it must
  // not miss one. Only for those pairs is layStill asked: a settled pile has tens of thousands.
  template <typename LayStill, typename MayHaveMoved>
  void SetStillPairsAside(LayStill&& layStill, MayHaveMoved&& mayHaveMoved, bool someoneMoved) {
    std::vector<Pair> moving;
    if (someoneMoved) {
      // In place, in order: the pairs that stay close up over those that leave.
      size_t kept = 0;
      for (Pair& pair : still_) {
        if (mayHaveMoved(pair.key.a, pair.key.b) && !layStill(pair.a.Get(), pair.b.Get())) {
          moving.push_back(std::move(pair));
          continue;
        }
        if (&still_[kept] != &pair) still_[kept] = std::move(pair);
        ++kept;
      }
      still_.resize(kept);
    }
    for (Pair& pair : previous_)
      (!pair.trigger && layStill(pair.a.Get(), pair.b.Get()) ? kept_ : lastActive_).push_back(std::move(pair));
    // Those that stopped this step join the standing ones; those that moved again count as the
    // last step's, to be met again or ended.
    if (someoneMoved || !kept_.empty()) {
      MergeInto(still_, kept_);
      NoteHeardStill();
    }
    previous_.swap(lastActive_);
    lastActive_.clear();
    MergeInto(previous_, moving);
  }
  // Sends this step's callbacks and makes this step's pairs the last step's.
  void Dispatch();
  size_t PairCount() const { return previous_.size(); }

 private:
  struct Key {
    ObjectId a, b;
    bool operator<(const Key& o) const;
    bool operator==(const Key& o) const { return a == o.a && b == o.b; }
  };
  struct Pair {
    Key key;
    Ref<Collider> a, b;
    bool trigger = false;
    bool heard = false;  // some component of either object listens for this kind of contact
    glm::vec3 point{0.f};
    glm::vec3 relativeVelocity{0.f};
    glm::vec3 normal{0.f, 1.f, 0.f};
  };
  enum class Phase { Enter, Stay, Exit };
  void Add(Collider& a, Collider& b, Pair pair);
  static void Send(const Pair& pair, Phase phase);
  static void SendTo(Collider& self, Collider& other, const Pair& pair, Phase phase, bool selfIsA);
  static void Call(Component& c, Collider& other, const Collision& collision, bool trigger, Phase phase);

  // Both sorted by key once a step is dispatched; a crowded board has thousands of pairs a step.
  static void MergeInto(std::vector<Pair>& into, std::vector<Pair>& from);
  void SendStillStays();
  void NoteHeardStill();

  std::vector<Pair> current_;
  std::vector<Pair> previous_;  // the last step's pairs with a body moving
  std::vector<Pair> still_;     // pairs whose bodies both lie still, in order
  std::vector<size_t> heardStill_;  // the places in still_ of the pairs somebody hears
  std::vector<Pair> kept_, lastActive_;  // scratch
  uint64_t seenInterestChanges_ = 0;
};

}  // namespace cb
