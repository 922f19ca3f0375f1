#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/collision.h"

namespace cb {
namespace {
bool Before(ObjectId x, ObjectId y) { return x.slot != y.slot ? x.slot < y.slot : x.generation < y.generation; }

bool Gone(const Collider* c) { return !c || c->gameObject()->IsRemoving(); }
bool Touchable(const Collider* c) { return !Gone(c) && c->IsActiveAndEnabled(); }
}  // namespace

bool ContactTracker::Key::operator<(const Key& o) const {
  if (!(a == o.a)) return Before(a, o.a);
  return Before(b, o.b);
}

void ContactTracker::Add(Collider& a, Collider& b, Pair pair) {
  pair.key = Key{a.Id(), b.Id()};
  const unsigned interest = pair.trigger ? Component::kHearsTriggers : Component::kHearsCollisions;
  pair.heard = ((a.gameObject()->ContactInterests() | b.gameObject()->ContactInterests()) & interest) != 0;
  if (Before(pair.key.b, pair.key.a)) {
    std::swap(pair.key.a, pair.key.b);
    std::swap(pair.a, pair.b);
    pair.relativeVelocity = -pair.relativeVelocity;
    pair.normal = -pair.normal;
  }
  current_.push_back(pair);
}

void ContactTracker::AddContact(Collider& a, Collider& b, glm::vec3 point, glm::vec3 relativeVelocity,
                                glm::vec3 normal) {
  Add(a, b, Pair{{}, Ref<Collider>(&a), Ref<Collider>(&b), false, false, point, relativeVelocity, normal});
}

void ContactTracker::AddTrigger(Collider& a, Collider& b) {
  Add(a, b, Pair{{}, Ref<Collider>(&a), Ref<Collider>(&b), true, false, glm::vec3(0.f), glm::vec3(0.f), glm::vec3(0.f)});
}

void ContactTracker::Dispatch() {
  // A pair met more than once in a step (a trigger's several contact points) counts once: the first.
  const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::stable_sort(current_.begin(), current_.end(), byKey);
  current_.erase(std::unique(current_.begin(), current_.end(), [](const Pair& x, const Pair& y) { return x.key == y.key; }),
                 current_.end());
  std::vector<Pair> now, before;
  now.swap(current_);
  before.swap(previous_);
  SendStillStays();
  // Every pair of this step in order (enter first when new, then stay), then the pairs that ended.
  // Pairs nobody listens to are still tracked, so a listener added later meets them as ongoing.
  auto old = before.begin();
  for (const Pair& pair : now) {
    while (old != before.end() && old->key < pair.key) ++old;
    if (!pair.heard) continue;
    if (old == before.end() || !(old->key == pair.key)) Send(pair, Phase::Enter);
    Send(pair, Phase::Stay);
  }
  auto next = now.begin();
  for (const Pair& pair : before) {
    while (next != now.end() && next->key < pair.key) ++next;
    if (pair.heard && (next == now.end() || !(next->key == pair.key))) Send(pair, Phase::Exit);
  }
  previous_ = std::move(now);
  before.clear();
  current_ = std::move(before);  // keeps its capacity for the next step
}

void ContactTracker::MergeInto(std::vector<Pair>& into, std::vector<Pair>& from) {
  if (from.empty()) return;
  const auto byKey = [](const Pair& x, const Pair& y) { return x.key < y.key; };
  std::vector<Pair> merged;
  merged.reserve(into.size() + from.size());
  std::merge(std::make_move_iterator(into.begin()), std::make_move_iterator(into.end()),
             std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()), std::back_inserter(merged),
             byKey);
  into.swap(merged);
  from.clear();
}

// The standing pairs stay for whoever hears them; who hears them is asked again only when some
// object has come to hear contacts since.
void ContactTracker::SendStillStays() {
  if (GameObject::ContactInterestChanges() != seenInterestChanges_) {
    seenInterestChanges_ = GameObject::ContactInterestChanges();
    for (Pair& pair : still_) {
      const Collider* a = pair.a.Get();
      const Collider* b = pair.b.Get();
      pair.heard = a && b && ((a->gameObject()->ContactInterests() | b->gameObject()->ContactInterests()) &
                              Component::kHearsCollisions) != 0;
    }
    NoteHeardStill();
  }
  for (size_t at : heardStill_) Send(still_[at], Phase::Stay);
}

void ContactTracker::NoteHeardStill() {
  heardStill_.clear();
  for (size_t i = 0; i < still_.size(); ++i)
    if (still_[i].heard) heardStill_.push_back(i);
}

void ContactTracker::Send(const Pair& pair, Phase phase) {
  const unsigned interest = pair.trigger ? Component::kHearsTriggers : Component::kHearsCollisions;
  // Each side is looked up again: the other side's callbacks may have removed either object.
  for (bool selfIsA : {true, false}) {
    Collider* self = (selfIsA ? pair.a : pair.b).Get();
    // A side nobody on hears (most pieces of a crowd) is passed over before anything is looked up.
    if (self && !self->gameObject()->IsRemoving() && !(self->gameObject()->ContactInterests() & interest)) continue;
    Collider* other = (selfIsA ? pair.b : pair.a).Get();
    if (phase == Phase::Exit ? (Gone(self) || Gone(other)) : !(Touchable(self) && Touchable(other))) return;
    SendTo(*self, *other, pair, phase, selfIsA);
  }
}

void ContactTracker::SendTo(Collider& self, Collider& other, const Pair& pair, Phase phase, bool selfIsA) {
  const unsigned interest = pair.trigger ? Component::kHearsTriggers : Component::kHearsCollisions;
  if (!(self.gameObject()->ContactInterests() & interest)) return;
  Collision collision{&other, other.gameObject(), pair.point, selfIsA ? pair.relativeVelocity : -pair.relativeVelocity,
                      selfIsA ? pair.normal : -pair.normal};
  // Mostly one component hears (an animal's): it is called at once, with nothing after it to
  // look out for.
  Component* only = nullptr;
  for (const auto& c : self.gameObject()->Components()) {
    if (!(c->ContactInterests() & interest)) continue;
    if (only) {
      only = nullptr;
      break;
    }
    only = c.get();
  }
  if (only) {
    if (only->enabled()) Call(*only, other, collision, pair.trigger, phase);
    return;
  }
  // Handles taken beforehand: a callback may add components.
  constexpr size_t kInline = 16;
  std::array<Ref<Component>, kInline> inlineReceivers;
  std::vector<Ref<Component>> moreReceivers;
  size_t count = 0;
  for (const auto& c : self.gameObject()->Components()) {
    if (!(c->ContactInterests() & interest)) continue;
    if (count < kInline) inlineReceivers[count] = Ref<Component>(c.get());
    else moreReceivers.emplace_back(c.get());
    ++count;
  }
  if (count == 0) return;
  Ref<Collider> selfRef(&self), otherRef(&other);
  for (size_t i = 0; i < count; ++i) {
    Component* c = (i < kInline ? inlineReceivers[i] : moreReceivers[i - kInline]).Get();
    if (!c || !c->enabled()) continue;
    // Send looked before the first call; a callback since may have removed or disabled either side.
    if (i > 0 && (phase == Phase::Exit ? (Gone(selfRef.Get()) || Gone(otherRef.Get()))
                                       : !(Touchable(selfRef.Get()) && Touchable(otherRef.Get()))))
      return;
    Call(*c, other, collision, pair.trigger, phase);
  }
}

void ContactTracker::Call(Component& c, Collider& other, const Collision& collision, bool trigger, Phase phase) {
  if (trigger) {
    switch (phase) {
      case Phase::Enter: c.OnTriggerEnter(other); break;
      case Phase::Stay: c.OnTriggerStay(other); break;
      case Phase::Exit: c.OnTriggerExit(other); break;
    }
  } else {
    switch (phase) {
      case Phase::Enter: c.OnCollisionEnter(collision); break;
      case Phase::Stay: c.OnCollisionStay(collision); break;
      case Phase::Exit: c.OnCollisionExit(collision); break;
    }
  }
}

}  // namespace cb
