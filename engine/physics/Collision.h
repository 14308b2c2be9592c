#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

// One point of a contact, seen from the object that receives the callback.
struct ContactPoint {
    Vector3 point;                      // world position of the contact
    Vector3 normal;                     // surface normal of the other collider, pointing at this one
    float separation = 0.0f;            // distance between the surfaces (negative when they overlap)
    Collider* thisCollider = nullptr;   // the receiver's collider
    Collider* otherCollider = nullptr;  // the collider it touches
};

// What a collision callback receives about the other collider.
struct Collision {
    Collider* collider = nullptr;        // the other collider
    Rigidbody* rigidbody = nullptr;      // the other collider's rigid body, or null
    std::vector<ContactPoint> contacts;  // every contact point this step
    Vector3 relativeVelocity;            // this body's velocity before the step minus the other's
    Vector3 impulse;                     // total impulse the solver applied to this body this step

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};

}  // namespace engine
