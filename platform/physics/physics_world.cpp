#include "platform/physics/physics_world.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "platform/core/game_object.h"
#include "platform/physics/apart_pairs.h"
#include "platform/physics/awake_pair_dispatcher.h"
#include "platform/physics/collider_entry.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/fitted_pool_solver.h"
#include "platform/physics/indexed_dynamics_world.h"
#include "platform/physics/lagging_leaves.h"
#include "platform/physics/partner_pair_cache.h"
#include "platform/physics/sphere_query.h"
#include "platform/physics/subtree_colliders.h"
#include "platform/physics/world_queries.h"

namespace cb {

namespace {
constexpr float kTouchDistance = 0.01f;    // manifold points this close count as touching
constexpr float kMaxRayLength = 10000.f;   // "unlimited" rays; keeps Bullet's fractions precise
// Bullet puts bodies to sleep by islands of touching bodies, so on a crowded board one wandering
// animal keeps every piece awake. Quiet clusters of pieces are therefore settled by the world itself:
// after this many quiet steps they become immovable sleepers that neither join islands nor cost a
// solver row, until a moving body heads into them, game code moves them or the ground under them
// changes.
constexpr int kSettleSteps = 15;
constexpr float kSettleSpeed = 0.3f;         // linear, units per second; a body this fast wakes what it meets
constexpr float kSettleSpin = 0.5f;          // radians per second
constexpr float kFallSpeed = 1.f;            // a body game code moves wakes what it falls onto this fast
// A quiet piece stays this close to where its quiet steps began: on average no faster than a body
// that wakes what it meets. A pile's flanks creep at a tenth of a unit a second for ever (the
// solver's few passes never quite hold a deep stack); that creep is no motion worth simulating.
constexpr float kQuietDrift = 0.1f;
constexpr float kRestDrift = 0.05f;          // a piece woken by a blow has really moved this far
constexpr float kJitterSpeed = 1.f;          // and is never faster than this
constexpr int kJitterSteps = 8;              // a piece this many quiet steps on the spot only jitters
constexpr float kHairline = 0.01f;           // a move by game code this short leaves a body at rest
constexpr float kSameTurn = 0.99999f;        // nor does a turn this slight (the dot of the two rotations)
constexpr float kHoldReach = 0.05f;          // what a body asked to sleep may rest on lies this close below it
constexpr size_t kRestingSyncRounds = 8;     // each step syncs this share of the resting and static colliders
constexpr size_t kRestingSyncMin = 64;       // and never fewer than this many
constexpr float kRestSlope = 0.3f;           // a contact normal at least this upright carries weight


btTransform Pose(const Transform& t) { return btTransform(Bt(t.Rotation()), Bt(t.Position())); }
btTransform BodyPose(const Transform& t, const btVector3& offset) {
  btTransform pose = Pose(t);
  pose.setOrigin(pose(offset));
  return pose;
}

glm::vec3 WorldScale(const Transform& t) {
  glm::vec3 s = t.LocalScale();
  for (GameObject* p = t.Owner() ? t.Owner()->Parent() : nullptr; p; p = p->Parent()) s *= p->transform().LocalScale();
  return glm::abs(s);
}

std::unique_ptr<btCollisionShape> MakeShape(const ShapeDesc& d, glm::vec3 s) {
  constexpr float kMin = 1e-3f;
  switch (d.kind) {
    case ShapeKind::Box:
      return std::make_unique<btBoxShape>(Bt(glm::max(glm::abs(d.size * s) * 0.5f, glm::vec3(kMin))));
    case ShapeKind::Sphere:
      return std::make_unique<btSphereShape>(std::max(std::abs(d.radius) * std::max({s.x, s.y, s.z}), kMin));
    case ShapeKind::Capsule: {
      int axis = std::clamp(d.direction, 0, 2);
      float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
      float r = std::max(std::abs(d.radius) * across, kMin);
      float h = std::max(d.height * s[axis] - 2.f * r, 0.f);  // Bullet's height is between the cap centres
      if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, h);
      if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, h);
      return std::make_unique<btCapsuleShape>(r, h);
    }
  }
  return nullptr;
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  AwakePairDispatcher dispatcher{&config};
  PartnerPairCache pairs;
  btDbvtBroadphase broadphase{&pairs};
  FittedPoolSolver solver;
  IndexedDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  std::vector<std::unique_ptr<ColliderEntry>> entries;
  // Queries sync only what changed since the last sync: the colliders of moved objects (from
  // Transform's list) and of objects whose colliders or rigid body came or switched.
  std::unordered_map<const GameObject*, std::vector<ColliderEntry*>> byObject;
  std::vector<Ref<Collider>> pending;
  std::vector<GameObject*> moved;  // scratch
  ContactTracker tracker;
  uint64_t structure = 0;  // bumped whenever colliders or rigid bodies come, go or switch
  bool groundChanged = false;  // a static collider moved, changed or left: sleepers may have lost their footing
  bool anyWoke = false;
  bool stillMoved = false;  // a collider that lay still has moved or left since the last step
  // Which colliders those were (their slots), so that the standing contacts looked over are only
  // theirs; stirredSlot marks the same slots for the look.
  std::vector<uint32_t> stirred;
  std::vector<bool> stirredSlot;
  uint64_t step = 0;
  // What each step looks at: colliders in the world that can move (dynamic or kinematic, not
  // settled) and triggers. A settled pile and the ground cost a step nothing.
  std::vector<ColliderEntry*> awake;
  std::vector<Ref<Collider>> leftAwake;  // since the last step: their pairs lie still from now on
  btManifoldArray manifoldScratch;
  std::vector<btPersistentManifold*> stepManifolds;
  bool manifoldsGathered = false;  // stepManifolds was filled by this step's narrow phase and still holds
  std::vector<Ref<Rigidbody>> sleepAsked;  // Rigidbody::Sleep since the last step
  std::vector<ColliderEntry*> candidates;  // scratch
  std::vector<ColliderEntry*> reaching;    // scratch
  std::vector<ColliderEntry*> scratch;
  size_t syncCursor = 0;  // where the next step's share of resting and static colliders begins
  std::vector<std::pair<ColliderEntry*, ColliderEntry*>> touching;  // scratch
  struct PlayArea {
    btVector3 low, high;
    std::function<void(const Stray&)> onStray;
  };
  std::optional<PlayArea> playArea;
  struct Found {
    Ref<Rigidbody> body;
    glm::vec3 low, high;
  };
  std::vector<Found> strays;  // this step's bodies outside the play area
  LaggingLeaves lagging;  // moved bodies whose leaves wait for the next step or ray
  bool leavesMayLag = false;  // while a ray or the sphere query syncs
  std::vector<const btCollisionObject*> nearSphere;  // scratch
  SubtreeColliders subtrees;  // what a query syncs of an object moved
  std::vector<btBroadphaseProxy*> leavingProxies;  // scratch

  Impl() {
    Transform::TrackMoves(true);
    world.setGravity(btVector3(0.f, -9.81f, 0.f));
    // Static bodies only move when we teleport them, and we refresh their bounds then.
    world.setForceUpdateAllAabbs(false);
    // Six solver passes, as common engines use for games: board pieces rarely stack deep, and four
    // more passes over a crowded board's thousands of contacts cost a tenth of the step.
    world.getSolverInfo().m_numIterations = 6;
    // Overlaps are pushed apart by moving the bodies, never by giving them speed: a piece an animal
    // walks into, or one pressed into the floor by a heavy one, does not fly off or jitter for ever.
    world.getSolverInfo().m_splitImpulse = 1;
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0.f;
    // Only bodies of the awake list can be active (settled and static ones sleep, and Bullet wakes
    // neither), so only their pairs need the narrow phase.
    dispatcher.SetPairWalk([this](const AwakePairDispatcher::PairVisit& visit) { DispatchAwakePairs(visit); });
    // The walk gathers the manifolds of every pair with an awake body: the islands need no more.
    world.SetStepManifolds(&stepManifolds);
  }
  ~Impl() {
    Transform::TrackMoves(false);
    for (auto& e : entries) {
      RemoveFromWorld(*e);
      e->collider->world_ = nullptr;
      e->collider->entry_ = nullptr;
    }
  }

  // `forGood`: the collider itself goes (it is not noted as having left the awake list).
  void RemoveFromWorld(ColliderEntry& e, bool forGood = false) {
    if (!e.inWorld) return;
    manifoldsGathered = false;  // its pairs and their manifolds go
    world.removeRigidBody(e.body.get());
    e.inWorld = false;
    Stir(e);  // its standing contacts end
    e.settled = false;
    e.restSteps = 0;
    Relist(e, !forGood);
    WakeDependents(e);
    if (IsGround(e)) groundChanged = true;
  }

  // The proxies of the colliders in the world on this object and under it, children first: the
  // order in which the objects' removal steps take them out.
  void CollectLeaving(const GameObject& object) {
    for (const GameObject* child : object.Children()) CollectLeaving(*child);
    auto it = byObject.find(&object);
    if (it == byObject.end()) return;
    for (const ColliderEntry* e : it->second)
      if (btBroadphaseProxy* proxy = e->inWorld ? e->body->getBroadphaseHandle() : nullptr) leavingProxies.push_back(proxy);
  }

  // Bodies about to leave: when their pairs are a large share of all pairs (a board cleared, a
  // scene taken down), all of those pairs go in one walk over the pair cache now, and each body's
  // removal then finds none left. A few bodies keep the removal of their own pairs as they go.
  // Nothing else changes here: the bodies stay in the world until their colliders leave it, and
  // what their removal wakes or ends is done then, as for any removal.
  void RemoveLeavingPairs(const std::vector<GameObject*>& leaving) {
    leavingProxies.clear();
    for (const GameObject* object : leaving) CollectLeaving(*object);
    if (!pairs.WorthOneWalk(leavingProxies)) return;
    manifoldsGathered = false;  // their manifolds go
    pairs.RemovePairsOfAll(leavingProxies, &dispatcher);
  }

  // Awake bodies whose objects are being removed leave the world at the step's sync, before their
  // removal steps run (a board cleared between frames, or before the step): when there are many,
  // their pairs go in one walk first, as in RemoveLeavingPairs.
  void RemoveLeavingPairsOf(const std::vector<ColliderEntry*>& list) {
    leavingProxies.clear();
    for (const ColliderEntry* e : list)
      if (e->inWorld && e->collider->gameObject()->IsRemoving())
        if (btBroadphaseProxy* proxy = e->body->getBroadphaseHandle()) leavingProxies.push_back(proxy);
    if (leavingProxies.empty() || !pairs.WorthOneWalk(leavingProxies)) return;
    manifoldsGathered = false;
    pairs.RemovePairsOfAll(leavingProxies, &dispatcher);
  }

  static bool IsGround(const ColliderEntry& e) { return e.motion == Motion::Static && !e.trigger; }

  void Stir(const ColliderEntry& e) {
    stillMoved = true;
    stirred.push_back(e.collider->Id().slot);
  }

  // `noteLeaving`: a body that leaves the awake list is noted for the next step (NoteVelocities).
  void Relist(ColliderEntry& e, bool noteLeaving = true) {
    const bool wanted = e.inWorld && !e.settled && (e.motion != Motion::Static || e.trigger);
    if (wanted == (e.listedAt >= 0)) return;
    manifoldsGathered = false;  // the pairs to gather change
    if (wanted) {
      e.listedAt = static_cast<int>(awake.size());
      awake.push_back(&e);
      return;
    }
    ColliderEntry* last = awake.back();
    awake[static_cast<size_t>(e.listedAt)] = last;
    last->listedAt = e.listedAt;
    awake.pop_back();
    e.listedAt = -1;
    e.woke = e.moved = false;
    if (noteLeaving) leftAwake.emplace_back(e.collider);
  }

  // The contact manifolds of one body's pairs.
  template <typename Visit>
  void ForManifoldsOf(ColliderEntry& e, Visit&& visit) {
    btBroadphaseProxy* proxy = e.body->getBroadphaseHandle();
    const std::vector<btBroadphaseProxy*>* partners = proxy ? pairs.PartnersOf(proxy) : nullptr;
    if (!partners) return;
    for (btBroadphaseProxy* partner : *partners) {
      btBroadphasePair* pair = pairs.findPair(proxy, partner);
      if (!pair || !pair->m_algorithm) continue;
      manifoldScratch.resize(0);
      pair->m_algorithm->getAllContactManifolds(manifoldScratch);
      for (int i = 0; i < manifoldScratch.size(); ++i) visit(partner, manifoldScratch[i]);
    }
  }

  // Each pair with a body of the awake list in it, once.
  template <typename Visit>
  void ForAwakePairs(Visit&& visit) {
    for (ColliderEntry* e : awake) {
      btBroadphaseProxy* proxy = e->body->getBroadphaseHandle();
      const std::vector<btBroadphaseProxy*>* partners = proxy ? pairs.PartnersOf(proxy) : nullptr;
      if (!partners) continue;
      for (btBroadphaseProxy* partner : *partners) {
        const ColliderEntry* other = EntryOf(static_cast<btCollisionObject*>(partner->m_clientObject));
        if (other && other->listedAt >= 0 && other->listedAt < e->listedAt) continue;  // met from the other side
        if (btBroadphasePair* pair = pairs.findPair(proxy, partner)) visit(*pair);
      }
    }
  }

  // The step's narrow phase: each pair of an awake body, its manifolds noted on the way for what
  // the step does after Bullet's (unless the awake list or the pairs change before then).
  void DispatchAwakePairs(const AwakePairDispatcher::PairVisit& visit) {
    stepManifolds.clear();
    ForAwakePairs([&](btBroadphasePair& pair) {
      if (ReleaseIfApart(pair, pairs, dispatcher)) return;  // nothing to find, nothing held
      visit(pair);
      if (!pair.m_algorithm) return;
      manifoldScratch.resize(0);
      pair.m_algorithm->getAllContactManifolds(manifoldScratch);
      for (int i = 0; i < manifoldScratch.size(); ++i) stepManifolds.push_back(manifoldScratch[i]);
    });
    manifoldsGathered = true;
  }

  // After the step: the manifolds that have a body of the awake list in it, each once. The rest
  // belong to bodies that lay still, which Bullet did not look at.
  void GatherStepManifolds() {
    if (manifoldsGathered) {
      manifoldsGathered = false;
      return;
    }
    stepManifolds.clear();
    for (ColliderEntry* e : awake)
      ForManifoldsOf(*e, [&](btBroadphaseProxy* partner, btPersistentManifold* m) {
        const ColliderEntry* other = EntryOf(static_cast<btCollisionObject*>(partner->m_clientObject));
        if (other && other->listedAt >= 0 && other->listedAt < e->listedAt) return;  // gathered from the other side
        stepManifolds.push_back(m);
      });
  }

  // The collider that carries the object's Rigidbody: its first collider in the world.
  static ColliderEntry* Primary(const GameObject& object, PhysicsWorld* owner) {
    for (const auto& c : object.Components()) {
      auto* collider = dynamic_cast<Collider*>(c.get());
      if (collider && collider->world_ == owner && collider->IsActiveAndEnabled()) return collider->entry_;
    }
    return nullptr;
  }

  void Sync(ColliderEntry& e, PhysicsWorld* owner) {
    Collider& c = *e.collider;
    GameObject& object = *c.gameObject();
    Transform& t = object.transform();
    if (!c.IsActiveAndEnabled()) {
      RemoveFromWorld(e);
      return;
    }
    if (e.seenStructure != structure) {
      e.rigidbody = Ref<Rigidbody>(object.GetComponent<Rigidbody>());
      e.primary = e.rigidbody ? Primary(object, owner) : nullptr;
      e.seenStructure = structure;
    }
    Rigidbody* rb = e.rigidbody.Get();
    if (rb && !rb->IsActiveAndEnabled()) rb = nullptr;
    ColliderEntry* primary = rb ? e.primary : nullptr;
    Motion motion = !rb ? Motion::Static : (primary == &e && !rb->isKinematic) ? Motion::Dynamic : Motion::Kinematic;
    ShapeDesc shape = c.Shape();
    glm::vec3 scale = e.inWorld && t.ChangeCount() == e.seenChange ? e.scale : WorldScale(t);
    if (!e.inWorld || shape != e.shape || scale != e.scale || c.center != e.center || motion != e.motion ||
        c.isTrigger != e.trigger) {
      Rebuild(e, shape, scale, motion, rb);
    } else if (t.ChangeCount() != e.seenChange) {
      Teleport(e);
    }
    if (motion == Motion::Dynamic) Apply(e, *rb);
    // A second collider on a rigid body's object rides along without pushing the body.
    btCollisionObject* ignore = rb && primary && primary != &e ? primary->body.get() : nullptr;
    if (ignore != e.ignored) {
      if (e.ignored) e.body->setIgnoreCollisionCheck(e.ignored, false);
      if (ignore) e.body->setIgnoreCollisionCheck(ignore, true);
      e.ignored = ignore;
    }
  }

  void Rebuild(ColliderEntry& e, const ShapeDesc& shape, glm::vec3 scale, Motion motion, Rigidbody* rb) {
    Collider& c = *e.collider;
    btVector3 linear(0, 0, 0), angular(0, 0, 0);
    if (e.body && e.motion == Motion::Dynamic && motion == Motion::Dynamic) {
      linear = e.body->getLinearVelocity();
      angular = e.body->getAngularVelocity();
    }
    RemoveFromWorld(e);
    e.body.reset();
    e.primitive = MakeShape(shape, scale);
    e.reach = ShapeReach(*e.primitive);
    btCollisionShape* used = e.primitive.get();
    e.offset = Bt(c.center * scale);
    float mass = motion == Motion::Dynamic ? std::max(rb->mass, 1e-4f) : 0.f;
    btVector3 inertia(0, 0, 0);
    if (mass > 0) used->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, used, inertia);
    info.m_startWorldTransform = BodyPose(c.transform(), e.offset);
    info.m_friction = 0.5f;
    e.body = std::make_unique<btRigidBody>(info);
    e.body->setUserPointer(&e);
    int flags = e.body->getCollisionFlags();
    if (motion == Motion::Kinematic) {
      flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
      e.body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.body->setCollisionFlags(flags);
    // Static bodies are never simulated; asleep, two sleepers and the ground skip their contact test.
    if (motion == Motion::Static) e.body->setActivationState(ISLAND_SLEEPING);
    e.shape = shape;
    e.scale = scale;
    e.center = c.center;
    e.motion = motion;
    e.trigger = c.isTrigger;
    if (IsGround(e)) groundChanged = true;
    e.settingsApplied = false;
    e.ignored = nullptr;
    world.addRigidBody(e.body.get());
    e.inWorld = true;
    Relist(e);
    e.body->setLinearVelocity(linear);
    e.body->setAngularVelocity(angular);
    e.seenChange = c.transform().ChangeCount();
  }

  void Teleport(ColliderEntry& e) {
    const Transform& t = e.collider->transform();
    btTransform pose = BodyPose(t, e.offset);
    const btTransform& was = e.body->getWorldTransform();
    // Game code that puts a resting body back by a hair (an animal kept on its feet) leaves it at rest.
    const bool hair = (pose.getOrigin() - was.getOrigin()).length2() < kHairline * kHairline &&
                      std::abs(pose.getRotation().dot(was.getRotation())) > kSameTurn;
    e.body->setWorldTransform(pose);
    // A kinematic body keeps its old interpolation pose so that Bullet derives its velocity from the move.
    if (e.motion != Motion::Kinematic) e.body->setInterpolationWorldTransform(pose);
    if (e.motion == Motion::Dynamic && !hair) {
      Wake(e);
      e.body->activate(true);
      MarkWoken(e);
      e.moved = true;
    }
    if (IsGround(e)) groundChanged = true;
    if (leavesMayLag && lagging.HasRoom()) lagging.Add(e);  // rays and the sphere query test it by itself
    else world.updateSingleAabb(e.body.get());
    e.seenChange = t.ChangeCount();
  }

  void Apply(ColliderEntry& e, const Rigidbody& rb) {
    BodySettings s{rb.mass, rb.drag, rb.angularDrag, rb.useGravity, rb.freezeRotation};
    if (e.settingsApplied && s == e.settings) return;
    Unsettle(e);
    ApplySettings(e, s);
    e.body->activate(true);
    MarkWoken(e);
  }

  void ApplySettings(ColliderEntry& e, const BodySettings& s) {
    btRigidBody& body = *e.body;
    float mass = std::max(s.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    body.getCollisionShape()->calculateLocalInertia(mass, inertia);
    body.setMassProps(mass, inertia);
    body.updateInertiaTensor();
    body.setDamping(std::clamp(s.drag, 0.f, 1.f), std::clamp(s.angularDrag, 0.f, 1.f));
    if (s.useGravity) {
      body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(world.getGravity());
    } else {
      body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
      body.setGravity(btVector3(0, 0, 0));
    }
    body.setAngularFactor(s.freezeRotation ? 0.f : 1.f);
    e.settings = s;
    e.settingsApplied = true;
  }

  void MarkWoken(ColliderEntry& e) {
    e.woke = true;
    anyWoke = true;
  }

  // A settled body is an immovable sleeper: no mass (the solver treats it as a wall), kinematic (it
  // joins no island and Bullet's own wake-ups pass it by), asleep (no contact tests with other sleepers
  // or the ground; their last contacts stand, so touching pairs keep reporting stay).
  void SettleOne(ColliderEntry& e) {
    btRigidBody& body = *e.body;
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setMassProps(0.f, btVector3(0, 0, 0));
    body.updateInertiaTensor();
    body.setCollisionFlags(body.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(ISLAND_SLEEPING);
    world.Rest(&body);  // Bullet's passes over moving bodies leave it be
    e.settled = true;
    e.restSteps = 0;
    Relist(e);
  }

  // A settled piece wakes when what it rests on wakes or goes.
  void NoteSupporters(ColliderEntry& e) {
    const Ref<Collider> self(e.collider);
    for (ColliderEntry* under : e.supporters) {
      if (!under->settled) continue;
      std::erase_if(under->dependents, [](const Ref<Collider>& r) { return !r; });
      if (std::find(under->dependents.begin(), under->dependents.end(), self) == under->dependents.end())
        under->dependents.push_back(self);
    }
    e.supporters.clear();
  }

  // Pieces that settled on this one while it was settled lose their rest with it.
  void WakeDependents(ColliderEntry& e) {
    if (e.dependents.empty()) return;
    std::vector<Ref<Collider>> above;
    above.swap(e.dependents);
    // Each wakes as if knocked: what rests on it in turn follows only once it really moves, so a
    // pile loses no more than the pieces that fall.
    for (const Ref<Collider>& ref : above)
      if (Collider* c = ref.Get(); c && c->entry_ && c->world_) WakeForBlow(*c->entry_);
  }

  // Back to an ordinary dynamic body, still at rest; the caller wakes it.
  void Unsettle(ColliderEntry& e) {
    if (!e.settled) return;
    btRigidBody& body = *e.body;
    body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    e.settled = false;
    e.restSteps = 0;
    Relist(e);
    ApplySettings(e, e.settings);  // its mass again (without, Bullet counts it static)
    world.Unrest(&body);
  }

  void Wake(ColliderEntry& e) {
    if (!e.settled) return;
    Unsettle(e);
    e.body->activate(true);
    MarkWoken(e);
    WakeDependents(e);
  }

  // Woken by a blow: what rests on it stays settled until it really moves (see Settle), so that a
  // knock at the foot of a pile does not bring the whole pile back to life.
  void WakeForBlow(ColliderEntry& e) {
    if (!e.settled) return;
    Unsettle(e);
    e.body->activate(true);
    MarkWoken(e);
    e.supportAnchor = e.body->getWorldTransform().getOrigin();
  }

  void WakeAllSettled() {
    for (auto& e : entries)
      if (e->settled) Wake(*e);
  }

  static float Speed(const ColliderEntry& e) {
    return std::max(glm::length(e.velocityBefore), e.body->getLinearVelocity().length());
  }

  // Before the step: bodies that game code moved or woke lift what Bullet left asleep on them (a
  // teleport away does not wake an island by itself).
  void WakeSleepersOnWoken() {
    if (!anyWoke) return;
    for (ColliderEntry* e : awake) {
      if (!e->woke) continue;
      ForManifoldsOf(*e, [](btBroadphaseProxy* partner, btPersistentManifold*) {
        ColliderEntry* other = EntryOf(static_cast<btCollisionObject*>(partner->m_clientObject));
        if (other && other->inWorld && other->motion == Motion::Dynamic && !other->settled && !other->body->isActive())
          other->body->activate(true);
      });
    }
  }

  // Before the step: sleepers in the way of a fast body wake now, so that the step moves them (woken
  // after it, they would have stopped the blow like a wall). A body game code keeps putting
  // somewhere (a walking animal, a carried piece) meets settled pieces as walls, unless it falls onto
  // them.
  // Whether a body moves on its own in a way that should wake what it meets.
  static bool HeadsSomewhere(const ColliderEntry& e, const btVector3& v) {
    if (e.motion == Motion::Kinematic) return v.length2() > kSettleSpeed * kSettleSpeed;  // Bullet's speed of its moves
    if (e.moved) return v.y() < -kFallSpeed;
    // A piece jittering on the spot (pressed into the floor by a heavy one) is going nowhere.
    return v.length2() > kSettleSpeed * kSettleSpeed && e.restSteps < kJitterSteps;
  }

  void WakeSleepersInReach(float dt) {
    struct Reach : btBroadphaseAabbCallback {
      Impl* impl;
      ColliderEntry* mover = nullptr;
      explicit Reach(Impl* i) : impl(i) {}
      bool process(const btBroadphaseProxy* proxy) override {
        ColliderEntry* e = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!e || !e->inWorld || !e->settled) return true;
        // Only what it heads for: a piece leaving the pile or sliding along it leaves it be.
        const btVector3 toward = e->body->getWorldTransform().getOrigin() - mover->body->getWorldTransform().getOrigin();
        if (toward.dot(mover->body->getLinearVelocity()) > 0) impl->WakeForBlow(*e);
        return true;
      }
    } reach(this);
    // The movers first: what they wake joins the awake list.
    reaching.clear();
    for (ColliderEntry* e : awake)
      if (!e->trigger && e->motion != Motion::Static && e->body->isActive() && HeadsSomewhere(*e, e->body->getLinearVelocity()))
        reaching.push_back(e);
    for (ColliderEntry* mover : reaching) {
      ColliderEntry& e = *mover;
      const btVector3 v = e.body->getLinearVelocity();
      reach.mover = &e;
      btVector3 lo, hi;
      e.body->getAabb(lo, hi);
      btVector3 sweep = v * dt;
      lo.setMin(lo + sweep);
      hi.setMax(hi + sweep);
      btVector3 spare(kTouchDistance, kTouchDistance, kTouchDistance);
      broadphase.aabbTest(lo - spare, hi + spare, reach);
    }
  }

  // After the step: who rests on what, and which quiet clusters settle now.
  // What a piece may settle on: static ground, or a piece that has settled itself.
  static bool Supports(const ColliderEntry& e) { return IsGround(e) || e.settled; }
  static bool MaySettle(const ColliderEntry& e) {
    return e.inWorld && e.motion == Motion::Dynamic && !e.settled && !e.trigger;
  }

  static ColliderEntry* ClusterOf(ColliderEntry* e) {
    while (e->cluster != e) e = e->cluster = e->cluster->cluster;
    return e;
  }

  // A pile comes to rest as a whole: quiet pieces (slow, resting on something, left alone by game
  // code, for the rest time) that touch form a cluster, and a cluster settles together as soon as
  // one of its pieces stands on the ground or on a settled piece. Settling piece by piece from the
  // ground up would never reach the top of a pile whose lower pieces are pressed by the ones above.
  // Pieces still moving join no cluster: a cluster that rests beside them settles all the same.
  void Settle() {
    candidates.clear();
    touching.clear();
    for (ColliderEntry* e : awake) {
      if (!MaySettle(*e)) continue;
      e->onGround = e->resting = false;
      e->supporters.clear();
      e->cluster = e;
      candidates.push_back(e);
    }
    for (btPersistentManifold* m : stepManifolds) {
      ColliderEntry* a = EntryOf(m->getBody0());
      ColliderEntry* b = EntryOf(m->getBody1());
      if (!a || !b || !a->inWorld || !b->inWorld || a->trigger || b->trigger || m->getNumContacts() == 0) continue;
      const bool aMay = MaySettle(*a), bMay = MaySettle(*b);
      if (!aMay && !bMay) continue;
      float nearest = m->getContactPoint(0).getDistance();
      for (int j = 1; j < m->getNumContacts(); ++j) nearest = std::min(nearest, m->getContactPoint(j).getDistance());
      if (nearest > kTouchDistance) continue;
      if (aMay && bMay) touching.emplace_back(a, b);
      for (auto [piece, under, sign] : {std::tuple{a, b, 1.f}, std::tuple{b, a, -1.f}}) {
        if (!MaySettle(*piece) || !(Supports(*under) || MaySettle(*under))) continue;
        for (int j = 0; j < m->getNumContacts(); ++j) {
          const btManifoldPoint& p = m->getContactPoint(j);
          // The normal points from the second body to the first: up out of the one below when the piece is first.
          if (p.getDistance() > kTouchDistance || sign * p.m_normalWorldOnB.y() <= kRestSlope) continue;
          piece->resting = true;
          if (Supports(*under)) piece->onGround = true;
          if (!IsGround(*under) && std::find(piece->supporters.begin(), piece->supporters.end(), under) == piece->supporters.end())
            piece->supporters.push_back(under);
          break;
        }
      }
    }
    for (ColliderEntry* e : candidates) {
      // Quiet: it stays where it is. A piece pressed between a heavy one and the floor jitters on the
      // spot for ever (the solver's few passes never quite balance such weights); it rests all the same.
      const btVector3& at = e->body->getWorldTransform().getOrigin();
      if (e->restSteps == 0) e->restAnchor = at;
      const bool quiet = e->resting && !e->woke && Speed(*e) < kJitterSpeed &&
                         (at - e->restAnchor).length2() < kQuietDrift * kQuietDrift &&
                         e->body->getAngularVelocity().length() < kSettleSpin;
      e->restSteps = quiet ? e->restSteps + 1 : 0;
      if (!e->dependents.empty() && (at - e->supportAnchor).length2() > kRestDrift * kRestDrift) WakeDependents(*e);
    }
    for (auto [a, b] : touching)
      if (Rested(*a) && Rested(*b)) ClusterOf(a)->cluster = ClusterOf(b);
    for (ColliderEntry* e : candidates)
      if (e->onGround && Rested(*e)) ClusterOf(e)->clusterStep = step;  // the cluster stands on something settled
    for (ColliderEntry* e : candidates)
      if (Rested(*e) && ClusterOf(e)->clusterStep == step) SettleOne(*e);  // leaves the awake list
    // Only now, with the whole cluster settled, does each piece know what it rests on.
    for (ColliderEntry* e : candidates)
      if (e->settled) NoteSupporters(*e);
    for (ColliderEntry* e : awake) e->woke = e->moved = false;
    anyWoke = false;
    ++step;
  }

  // Bodies game code asked to sleep settle at once, then each looks for what holds it up: the
  // ground, or a piece below it, which it then rests on (it wakes when that one wakes or goes). One
  // with nothing under it wakes again and falls.
  void SettleAskedToSleep(PhysicsWorld* owner) {
    if (sleepAsked.empty()) return;
    std::vector<ColliderEntry*> asked;
    for (const Ref<Rigidbody>& ref : sleepAsked) {
      Rigidbody* rb = ref.Get();
      ColliderEntry* e = rb && rb->gameObject() ? Primary(*rb->gameObject(), owner) : nullptr;
      if (!e || !MaySettle(*e)) continue;
      SettleOne(*e);
      asked.push_back(e);
    }
    sleepAsked.clear();
    struct Below : btBroadphaseAabbCallback {
      ColliderEntry* self = nullptr;
      btScalar middle = 0;
      bool held = false;
      bool process(const btBroadphaseProxy* proxy) override {
        ColliderEntry* other = EntryOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!other || other == self || !other->inWorld || other->trigger) return true;
        if (IsGround(*other)) {
          held = true;
          return true;
        }
        btVector3 lo, hi;
        other->body->getAabb(lo, hi);
        if (hi.y() > middle) return true;  // beside or above it
        held = true;
        const Ref<Collider> ref(self->collider);
        if (std::find(other->dependents.begin(), other->dependents.end(), ref) == other->dependents.end())
          other->dependents.push_back(ref);
        return true;
      }
    } below;
    for (ColliderEntry* e : asked) {
      btVector3 lo, hi;
      e->body->getAabb(lo, hi);
      below.self = e;
      below.middle = (lo.y() + hi.y()) * 0.5f;
      below.held = false;
      broadphase.aabbTest(lo - btVector3(0, kHoldReach, 0), hi, below);
      if (!below.held) WakeForBlow(*e);  // what rests on it follows only if it really falls
    }
  }

  static bool Rested(const ColliderEntry& e) { return !e.settled && e.restSteps >= kSettleSteps; }

  // Before a step: what moved or came (as for a query), every awake body (a field of theirs may
  // have changed), and a share of the rest in turn, so that a field changed on a resting or static
  // collider applies within a few steps without the step looking at the whole board.
  void SyncForStep(PhysicsWorld* owner) {
    SyncForQuery(owner);
    scratch.assign(awake.begin(), awake.end());  // a sync may take a body off the list
    RemoveLeavingPairsOf(scratch);
    for (ColliderEntry* e : scratch) Sync(*e, owner);
    const size_t share = std::min(entries.size(), std::max(kRestingSyncMin, entries.size() / kRestingSyncRounds));
    for (size_t i = 0; i < share; ++i) {
      if (syncCursor >= entries.size()) syncCursor = 0;
      ColliderEntry& e = *entries[syncCursor++];
      if (e.listedAt < 0) Sync(e, owner);
    }
    AfterSync();
  }

  void AfterSync() {
    if (groundChanged) {
      groundChanged = false;
      WakeAllSettled();
    }
  }

  // The colliders of this object and of its descendants (a parent's move moves them all).
  void SyncTree(const GameObject& object, PhysicsWorld* owner) {
    // Most of a piece's children are its labels: a look at the components is cheaper than the map.
    if (object.GetComponent<Collider>())
      if (auto it = byObject.find(&object); it != byObject.end())
        for (ColliderEntry* e : it->second) Sync(*e, owner);
    for (const GameObject* child : object.Children()) SyncTree(*child, owner);
  }

  // Queries run between steps and see every move and new collider at once; field changes wait for
  // the step. Only what changed since the last look is synced.
  void SyncForQuery(PhysicsWorld* owner) {
    if (!leavesMayLag) lagging.Catch(world);  // the step needs the tree current
    Transform::TakeMoved(moved);
    for (const GameObject* object : moved)
      for (ColliderEntry* e : subtrees.Of(*object, byObject)) Sync(*e, owner);
    if (!pending.empty()) {
      std::vector<Ref<Collider>> colliders;
      colliders.swap(pending);
      for (const Ref<Collider>& ref : colliders)
        if (Collider* c = ref.Get(); c && c->entry_ && c->world_ == owner) Sync(*c->entry_, owner);
    }
    AfterSync();
  }

  // After the write-back the moved list holds the awake bodies, already current; only colliders
  // on their children (which ride along without a body of their own) need a look.
  void SyncChildrenOfMoved(PhysicsWorld* owner) {
    Transform::TakeMoved(moved);
    for (const GameObject* object : moved)
      for (const GameObject* child : object->Children()) SyncTree(*child, owner);
  }

  void WriteBack() {
    for (ColliderEntry* e : awake) {
      if (e->motion != Motion::Dynamic || !e->body->isActive()) continue;
      Transform& t = e->collider->transform();
      const btTransform& pose = e->body->getWorldTransform();
      t.SetPositionAndRotation(Glm(pose.getOrigin() - pose.getBasis() * e->offset), Glm(pose.getRotation()));
      e->seenChange = t.ChangeCount();
      if (playArea && Outside(pose.getOrigin())) {
        btVector3 low, high;
        e->body->getAabb(low, high);
        strays.push_back({e->rigidbody, Glm(low), Glm(high)});
      }
    }
  }

  bool Outside(const btVector3& at) const {
    const btVector3& low = playArea->low;
    const btVector3& high = playArea->high;
    return at.x() < low.x() || at.y() < low.y() || at.z() < low.z() || at.x() > high.x() || at.y() > high.y() ||
           at.z() > high.z();
  }

  // After the callbacks, with the world open to changes: the game puts its strays back.
  void SendStrays() {
    if (strays.empty()) return;
    std::vector<Found> found;
    found.swap(strays);
    for (const Found& f : found) {
      Rigidbody* rb = f.body.Get();
      if (!rb || !playArea) continue;  // removed meanwhile, or the area went
      const std::function<void(const Stray&)> onStray = playArea->onStray;  // a call may change the area
      if (onStray) onStray({rb, f.low, f.high});
    }
  }

  void NoteVelocities() {
    for (const Ref<Collider>& ref : leftAwake) {
      ColliderEntry* e = ref ? ref->entry_ : nullptr;
      if (!e || e->listedAt >= 0) continue;  // gone, or back already
      e->velocityBefore = glm::vec3(0.f);
      e->stillBefore = true;
    }
    leftAwake.clear();
    for (ColliderEntry* e : awake) {
      e->velocityBefore = e->motion != Motion::Static ? Glm(e->body->getLinearVelocity()) : glm::vec3(0.f);
      const bool was = e->stillBefore;
      e->stillBefore = !e->body->isActive();
      if (was && !e->stillBefore) Stir(*e);
    }
  }

  // Bullet looks again only at pairs with a body awake: a settled pile's thousands of contacts stand
  // as the last step left them, and so do their reports.
  static bool LayStill(const ColliderEntry* e) { return e && e->inWorld && e->stillBefore; }

  void CollectContacts() {
    for (uint32_t slot : stirred) {
      if (slot >= stirredSlot.size()) stirredSlot.resize(slot + 1u, false);
      stirredSlot[slot] = true;
    }
    const auto stirredOne = [this](ObjectId a, ObjectId b) {
      return (a.slot < stirredSlot.size() && stirredSlot[a.slot]) || (b.slot < stirredSlot.size() && stirredSlot[b.slot]);
    };
    tracker.SetStillPairsAside([](const Collider* a, const Collider* b) { return a && b && LayStill(a->entry_) && LayStill(b->entry_); },
                               stirredOne, stillMoved);
    for (uint32_t slot : stirred) stirredSlot[slot] = false;
    stirred.clear();
    stillMoved = false;
    for (btPersistentManifold* m : stepManifolds) {
      ColliderEntry* a = EntryOf(m->getBody0());
      ColliderEntry* b = EntryOf(m->getBody1());
      if (!a || !b || !a->inWorld || !b->inWorld || a->trigger || b->trigger) continue;
      if (a->stillBefore && b->stillBefore) continue;  // kept from the last step
      int best = -1;
      float bestDistance = kTouchDistance;
      for (int j = 0; j < m->getNumContacts(); ++j) {
        float d = m->getContactPoint(j).getDistance();
        if (d <= bestDistance) {
          best = j;
          bestDistance = d;
        }
      }
      if (best < 0) continue;
      const btManifoldPoint& p = m->getContactPoint(best);
      glm::vec3 point = (Glm(p.getPositionWorldOnA()) + Glm(p.getPositionWorldOnB())) * 0.5f;
      tracker.AddContact(*a->collider, *b->collider, point, a->velocityBefore - b->velocityBefore, Glm(p.m_normalWorldOnB));
    }
  }

  void CollectTriggers() {
    for (ColliderEntry* e : awake) {
      if (!e->trigger) continue;
      TriggerHits hits(e, &tracker);
      world.contactTest(e->body.get(), hits);
    }
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::BeforeRemovals(const std::vector<GameObject*>& leaving) { impl_->RemoveLeavingPairs(leaving); }

void PhysicsWorld::PhysicsStep(float fixedDelta) {
  impl_->SyncForStep(this);
  impl_->SettleAskedToSleep(this);
  impl_->WakeSleepersOnWoken();
  impl_->WakeSleepersInReach(fixedDelta);
  impl_->NoteVelocities();
  impl_->manifoldsGathered = false;
  impl_->world.stepSimulation(fixedDelta, 0);
  impl_->WriteBack();
  impl_->SyncChildrenOfMoved(this);
  impl_->GatherStepManifolds();  // before settling takes bodies off the awake list
  impl_->CollectContacts();
  impl_->Settle();
  impl_->CollectTriggers();
  // The world is closed from here on: callbacks may add, move and remove objects freely.
  impl_->tracker.Dispatch();
  impl_->SendStrays();
}

void PhysicsWorld::SetPlayArea(glm::vec3 low, glm::vec3 high, std::function<void(const Stray&)> onStray) {
  impl_->playArea = Impl::PlayArea{Bt(low), Bt(high), std::move(onStray)};
}

void PhysicsWorld::ClearPlayArea() {
  impl_->playArea.reset();
  impl_->strays.clear();
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 TriggerInteraction triggers) {
  std::vector<RaycastHit> result;
  if (!(maxDistance > 0.f) || glm::length(ray.direction) < 1e-6f) return result;
  impl_->leavesMayLag = true;  // as for the sphere query: a piece moved just now is tested by itself
  impl_->SyncForQuery(this);
  impl_->leavesMayLag = false;
  glm::vec3 direction = glm::normalize(ray.direction);
  float length = std::min(maxDistance, kMaxRayLength);
  btVector3 from = Bt(ray.origin), to = Bt(ray.origin + direction * length);
  RayHits hits(mask, triggers);
  impl_->world.rayTest(from, to, hits);
  const btTransform rayFrom(btQuaternion::getIdentity(), from), rayTo(btQuaternion::getIdentity(), to);
  impl_->lagging.ForEach([&](ColliderEntry& e) {
    if (Accepts(&e, mask, triggers))
      btCollisionWorld::rayTestSingle(rayFrom, rayTo, e.body.get(), e.body->getCollisionShape(), e.body->getWorldTransform(), hits);
  });
  // Keep each collider's nearest hit, should a shape answer more than once.
  std::sort(hits.hits.begin(), hits.hits.end(), [](const auto& x, const auto& y) { return x.fraction < y.fraction; });
  for (const auto& h : hits.hits) {
    if (std::any_of(result.begin(), result.end(), [&](const RaycastHit& r) { return r.collider == h.entry->collider; }))
      continue;
    float distance = h.fraction * length;
    result.push_back({h.entry->collider, ray.origin + direction * distance, glm::normalize(Glm(h.normal)), distance});
  }
  return result;
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask,
                           TriggerInteraction triggers) {
  std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, mask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask,
                                                   TriggerInteraction triggers) {
  std::vector<Collider*> found;
  found.reserve(32);
  OverlapSphere(centre, radius, mask, triggers, found);
  return found;
}

void PhysicsWorld::OverlapSphere(glm::vec3 centre, float radius, LayerMask mask, TriggerInteraction triggers,
                                 std::vector<Collider*>& found) {
  found.clear();
  // A centre that is not a number is within reach of nothing (the box tests take it for inside).
  if (!(radius >= 0.f) || std::isnan(centre.x) || std::isnan(centre.y) || std::isnan(centre.z)) return;
  impl_->leavesMayLag = true;  // a piece moved just now is tested by itself rather than moved in the tree
  impl_->SyncForQuery(this);
  impl_->leavesMayLag = false;
  const btVector3 c = Bt(centre);
  auto test = [&](ColliderEntry& e) {
    if (Accepts(&e, mask, triggers) && SphereMeets(e, *e.body, c, radius)) found.push_back(e.collider);
  };
  // Gathered first and read after: the bodies behind the proxies are fetched from memory together.
  std::vector<const btCollisionObject*>& near = impl_->nearSphere;
  near.clear();
  ForEachProxyMeetingSphere(impl_->broadphase, c, radius, [&](const btBroadphaseProxy* proxy) {
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    __builtin_prefetch(object);
    near.push_back(object);
  });
  for (const btCollisionObject* object : near) __builtin_prefetch(object->getUserPointer());
  for (const btCollisionObject* object : near)
    if (const ColliderEntry* e = EntryOf(object)) __builtin_prefetch(e->collider);
  for (const btCollisionObject* object : near) {
    ColliderEntry* e = EntryOf(object);
    if (e && e->inWorld && !e->leafLags) test(*e);
  }
  // Most bodies moved since the step are nowhere near: their distance says so before anything else.
  impl_->lagging.ForEach([&](ColliderEntry& e) {
    if (OutOfReach(e, c, radius)) return;
    if (ExactlyTested(e) || BoxMeetsSphere(*e.body, c, radius)) test(e);
  });
}

glm::vec3 PhysicsWorld::gravity() const { return Glm(impl_->world.getGravity()); }

void PhysicsWorld::SetGravity(glm::vec3 g) {
  impl_->world.setGravity(Bt(g));
  // Bullet only tells awake bodies; sleeping ones would wake up with the old gravity.
  for (auto& e : impl_->entries)
    if (e->inWorld && e->motion == Motion::Dynamic && e->settings.useGravity) {
      impl_->Wake(*e);
      e->body->setGravity(Bt(g));
      e->body->activate(true);
    }
}

size_t PhysicsWorld::BodyCount() const {
  impl_->SyncForQuery(const_cast<PhysicsWorld*>(this));
  return static_cast<size_t>(std::count_if(impl_->entries.begin(), impl_->entries.end(),
                                           [](const auto& e) { return e->inWorld; }));
}

size_t PhysicsWorld::PairCount() const { return static_cast<size_t>(impl_->pairs.getNumOverlappingPairs()); }

void PhysicsWorld::Register(Collider& collider) {
  auto entry = std::make_unique<ColliderEntry>();
  entry->collider = &collider;
  entry->index = impl_->entries.size();
  collider.world_ = this;
  collider.entry_ = entry.get();
  impl_->byObject[collider.gameObject()].push_back(entry.get());
  impl_->subtrees.Forget();
  impl_->entries.push_back(std::move(entry));
  impl_->pending.emplace_back(&collider);
  // The object's other colliders: the first one in the world carries its Rigidbody.
  MarkChanged(*collider.gameObject());
}

void PhysicsWorld::Unregister(Collider& collider) {
  ColliderEntry* e = collider.entry_;
  collider.world_ = nullptr;
  collider.entry_ = nullptr;
  if (!e) return;
  impl_->RemoveFromWorld(*e, /*forGood=*/true);
  impl_->subtrees.Forget();
  if (auto it = impl_->byObject.find(collider.gameObject()); it != impl_->byObject.end()) {
    std::erase(it->second, e);
    if (it->second.empty()) impl_->byObject.erase(it);
  }
  auto& entries = impl_->entries;
  size_t index = e->index;
  std::swap(entries[index], entries.back());
  entries[index]->index = index;
  entries.pop_back();
  if (collider.gameObject()) MarkChanged(*collider.gameObject());
}

void PhysicsWorld::MarkChanged(const GameObject& object) {
  ++impl_->structure;
  if (auto it = impl_->byObject.find(&object); it != impl_->byObject.end())
    for (ColliderEntry* e : it->second) impl_->pending.emplace_back(e->collider);
}

btRigidBody* PhysicsWorld::BodyOf(const Rigidbody& rb) {
  // Only this object has to be current; syncing the whole world here would make every velocity
  // change cost a walk over the board (wandering animals set theirs every step).
  ColliderEntry* e = rb.gameObject() ? Impl::Primary(*rb.gameObject(), this) : nullptr;
  if (e) impl_->Sync(*e, this);
  return e && e->inWorld && e->motion != Motion::Static ? e->body.get() : nullptr;
}

btRigidBody* PhysicsWorld::BodyToChange(const Rigidbody& rb) {
  btRigidBody* body = BodyOf(rb);
  if (body) {
    ColliderEntry* e = EntryOf(body);
    impl_->Wake(*e);
    impl_->MarkWoken(*e);
  }
  return body;
}

glm::vec3 PhysicsWorld::LinearVelocity(const Rigidbody& rb) {
  // A settled body lies still whatever changed on it since the last sync (a change wakes it at
  // rest or rebuilds it): its speed needs no sync, and buried animals read theirs every step.
  const ColliderEntry* e = rb.gameObject() ? Impl::Primary(*rb.gameObject(), this) : nullptr;
  if (e && e->settled) return glm::vec3(0.f);
  btRigidBody* body = BodyOf(rb);
  return body ? Glm(body->getLinearVelocity()) : glm::vec3(0.f);
}

bool PhysicsWorld::IsSettled(const Rigidbody& rb) {
  btRigidBody* body = BodyOf(rb);
  return body && EntryOf(body)->settled;
}

void PhysicsWorld::PutToSleep(const Rigidbody& rb) { impl_->sleepAsked.emplace_back(const_cast<Rigidbody*>(&rb)); }

void PhysicsWorld::ApplyBodySettings(const Rigidbody& rb) {
  if (GameObject* object = rb.gameObject()) impl_->SyncTree(*object, this);
  impl_->AfterSync();
}

}  // namespace cb
