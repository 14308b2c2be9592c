#pragma once

#include "core/EventChannels/EventChannelSO.h"
#include "engine/math/Vector.h"

namespace engine {
class Transform;
}

namespace race {

// Where a street-racing hit met the player's car.
struct CollisionData {
    engine::Vector3 point;  // world position of the first contact
    float angle = 0.0f;     // degrees about world up from the car's heading to the contact; right is positive

    // The record of a contact at point on the car whose transform is given.
    static CollisionData Of(engine::Vector3 point, const engine::Transform& playerCar);
};

// Carries street-racing hits from traffic cars and street obstacles to the street health.
class CollisionEventChannelSO : public core::ValueEventChannelSO<CollisionData> {
public:
    using ValueEventChannelSO::ValueEventChannelSO;
};

}  // namespace race
