#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "race/Triggers/SplineSnap.h"

namespace race {

// A soft stack on the road: a car driving into it knocks its pieces away; nobody is harmed.
class SoftObstacleTrigger : public SplineSnap {
public:
    // Puts its object on the soft obstacle layer and, with no pieces set, takes every rigid body below it.
    void Awake() override;
    // Its collider becomes a trigger.
    void OnEnable() override;
    // A car turns the collider off and every piece loose.
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Collider> coll;                       // the trigger around the stack
    std::vector<engine::Ref<engine::Rigidbody>> rigidbodies;  // the pieces, kinematic until hit
};

}  // namespace race
