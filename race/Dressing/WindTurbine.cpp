/*
 * Works out one physics step's turn in Awake, then repeats it in FixedUpdate.
 */
#include "race/Dressing/WindTurbine.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"

namespace race {

void WindTurbine::Awake() {
    const engine::Vector3 axis = transform()->forward();
    startAngle = engine::Random::Range(0.0f, 360.0f);
    if (engine::Rigidbody* blades = bladeRigidbody.Get())
        blades->SetRotation(engine::Quaternion::AngleAxis(startAngle, axis) * blades->rotation());
    // Speed is read only here: 60 degrees a second with a 0.02 s step gives 1.2 degrees.
    rotate = engine::Quaternion::AngleAxis(speed * engine::Time::fixedDeltaTime(), axis);
}

void WindTurbine::FixedUpdate() {
    if (engine::Rigidbody* blades = bladeRigidbody.Get()) blades->MoveRotation(rotate * blades->rotation());
}

}  // namespace race
