#include "platform/physics/contact_tracker.h"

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
  Key key{a.Id(), b.Id()};
  if (Before(key.b, key.a)) {
    std::swap(key.a, key.b);
    std::swap(pair.a, pair.b);
    pair.relativeVelocity = -pair.relativeVelocity;
  }
  current_.emplace(key, pair);
}

void ContactTracker::AddContact(Collider& a, Collider& b, glm::vec3 point, glm::vec3 relativeVelocity) {
  Add(a, b, Pair{Ref<Collider>(&a), Ref<Collider>(&b), false, point, relativeVelocity});
}

void ContactTracker::AddTrigger(Collider& a, Collider& b) {
  Add(a, b, Pair{Ref<Collider>(&a), Ref<Collider>(&b), true, glm::vec3(0.f), glm::vec3(0.f)});
}

void ContactTracker::Dispatch() {
  std::map<Key, Pair> now;
  now.swap(current_);
  std::map<Key, Pair> before;
  before.swap(previous_);
  previous_ = now;
  for (const auto& [key, pair] : now) {
    if (!before.count(key)) Send(pair, Phase::Enter);
    Send(pair, Phase::Stay);
  }
  for (const auto& [key, pair] : before)
    if (!now.count(key)) Send(pair, Phase::Exit);
}

void ContactTracker::Send(const Pair& pair, Phase phase) {
  // Each side is looked up again: the other side's callbacks may have removed either object.
  for (bool selfIsA : {true, false}) {
    Collider* self = (selfIsA ? pair.a : pair.b).Get();
    Collider* other = (selfIsA ? pair.b : pair.a).Get();
    if (phase == Phase::Exit ? (Gone(self) || Gone(other)) : !(Touchable(self) && Touchable(other))) return;
    SendTo(*self, *other, pair, phase, selfIsA);
  }
}

void ContactTracker::SendTo(Collider& self, Collider& other, const Pair& pair, Phase phase, bool selfIsA) {
  std::vector<Ref<Component>> receivers;
  for (const auto& c : self.gameObject()->Components()) receivers.emplace_back(c.get());
  Ref<Collider> selfRef(&self), otherRef(&other);
  Collision collision{&other, other.gameObject(), pair.point, selfIsA ? pair.relativeVelocity : -pair.relativeVelocity};
  for (const Ref<Component>& ref : receivers) {
    Component* c = ref.Get();
    if (!c || !c->enabled()) continue;
    if (phase == Phase::Exit ? (Gone(selfRef.Get()) || Gone(otherRef.Get()))
                             : !(Touchable(selfRef.Get()) && Touchable(otherRef.Get())))
      return;
    if (pair.trigger) {
      switch (phase) {
        case Phase::Enter: c->OnTriggerEnter(other); break;
        case Phase::Stay: c->OnTriggerStay(other); break;
        case Phase::Exit: c->OnTriggerExit(other); break;
      }
    } else {
      switch (phase) {
        case Phase::Enter: c->OnCollisionEnter(collision); break;
        case Phase::Stay: c->OnCollisionStay(collision); break;
        case Phase::Exit: c->OnCollisionExit(collision); break;
      }
    }
  }
}

}  // namespace cb
