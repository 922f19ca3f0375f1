#pragma once
// The small bar above a villager or an animal: a world-space canvas named "Health Bar" holding a
// slider from 0 to the creature's full health, which its behaviour finds on every clone. It starts
// hidden; the creature's HealthBarReveal shows it while the creature is hurt, fighting, carried or
// hovered.
namespace cb {

class App;
class GameObject;

GameObject* AddHealthBar(App& app, GameObject& creature, float height, int fullHealth);

}  // namespace cb
