#pragma once
// How far sideways a new piece can travel between its bounce and coming to rest, so the spots where
// pieces land can keep that far from the volcano.
//
// A bounce kicks along (x, 50, z) normalised, x and z drawn from [-horizontalRandomness,
// +horizontalRandomness]: the sideways share is largest with both draws at a limit. The kick gives
// the piece jumpForce / mass of speed; it flies up and falls back under gravity, slowed by its
// body's drag, and drifts sideways all the while. Light pieces fly highest and drift farthest: a
// berry (mass 0.3) about 1.1 units, a blueprint (0.2) about 2.
#include "platform/core/component.h"

namespace cb {

class GameObject;

struct BounceFlight {
  float jumpForce = 5.f;
  float horizontalRandomness = 1.f;
  float mass = 1.f;
  float drag = 0.f;          // the body's linear damping: the share of speed lost per second, 0..1
  float dropHeight = 0.f;    // how far above its resting height the piece starts
  float gravity = 9.81f;     // downward pull; none means the piece never comes back down
};

// Where such a bounce ends: the farthest sideways distance it carries the piece before it is back
// on the ground (an upper bound: the physics steps in fixed time, which lands a little sooner), and
// the fastest it comes down.
struct BounceLanding {
  float drift = 0.f;
  float speed = 0.f;
};
BounceLanding Land(const BounceFlight& flight);
float BounceReach(const BounceFlight& flight);

// The flight of a piece (its Element and Rigidbody) created at `spawnHeight` above the ground in the
// running world, bounced or only let fall; none for a piece without either.
BounceFlight FlightOf(const GameObject& piece, float spawnHeight, bool bounced = true);
float BounceReach(const GameObject& piece, float spawnHeight);

// How far a falling piece can be thrown when it comes down on another piece instead of the ground:
// it slides off (about a piece's width) and keeps part of its speed sideways. Measured with light
// and heavy pieces dropped on bushes, trees, berries and a house: a berry from a bounce is thrown up
// to about 3 units, a blueprint 6, anything heavy less than one.
float ThrowReach(const BounceFlight& flight);
inline constexpr float kSlideOff = 1.f;
inline constexpr float kThrowPerSpeedSquared = 0.016f;  // units per (unit/s)^2 of the landing speed

// How far the corner of the piece's bounding box lies from its centre, seen from above (its
// object's scale included). The physics finds a piece in a trigger volume as soon as their bounding
// boxes meet, so a round piece reaches a corner of the volcano at its box's corner, not its rim.
float FootprintRadius(const GameObject& piece);

}  // namespace cb
