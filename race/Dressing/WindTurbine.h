#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"

namespace race {

// Turns a turbine's blades about the turbine's forward axis every physics step, from a start angle of
// its own so that copies of one prop do not turn in step.
class WindTurbine : public engine::Component {
public:
    void Awake() override;
    void FixedUpdate() override;

    // ------------------------------------------------------------------ set in the template
    float speed = 0.0f;                             // degrees per second
    engine::Ref<engine::Rigidbody> bladeRigidbody;  // the blades

    // ------------------------------------------------------------------ state
    float startAngle = 0.0f;    // degrees, drawn when created
    engine::Quaternion rotate;  // the turn of one physics step
};

}  // namespace race
