#pragma once
// The board's three calls into physics, in one place until platform/physics is merged: finding an
// object's rigid body, an impulse on it, and the objects whose colliders overlap a sphere. After the
// merge these become Rigidbody, AddForce(v, ForceMode::Impulse) and Physics::OverlapSphere.
#include <vector>

#include <glm/glm.hpp>

namespace cb {

class Component;
class GameObject;

Component* FindRigidbody(const GameObject& object);
void AddImpulse(Component& body, glm::vec3 impulse);
// Objects of the colliders overlapping the sphere, in the order the query reports them.
std::vector<GameObject*> ObjectsOverlappingSphere(glm::vec3 centre, float radius);

}  // namespace cb
