/*
 * Works out how high a car's origin sits above the road when its front wheel touches it.
 */
#include "race/StreetTraffic/AIVehicleBody.h"

namespace race {

float AIVehicleBody::GetContactWheelPointOffset(float wheelRadius) const {
    // A radius of 0.35, body height -0.1 and anchor height 0.2 give 0.25.
    const float anchorHeight = forwardWheel ? forwardWheel->localPosition().y : 0.0f;
    return wheelRadius - (transform()->localPosition().y + anchorHeight);
}

}  // namespace race
