/*
 * Builds the record of a hit: a contact level with the car gives angle 0 straight ahead and 90
 * directly to the right.
 */
#include "race/Street/CollisionEventChannelSO.h"

#include "engine/core/Transform.h"

namespace race {

CollisionData CollisionData::Of(engine::Vector3 point, const engine::Transform& playerCar) {
    const engine::Vector3 toContact = point - playerCar.position();
    return {point, engine::Vector3::SignedAngle(playerCar.forward(), toContact, engine::Vector3::up())};
}

}  // namespace race
