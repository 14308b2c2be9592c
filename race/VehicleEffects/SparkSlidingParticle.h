#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"

namespace race {

// A spark emitter that draws a trail along its path: particles by distance moved, spread over the path.
class SparkSlidingParticle : public engine::Component {
public:
    void Start() override;
    // Moves the emitter without emitting.
    void SetPosition(engine::Vector3 p);
    // Moves the emitter and emits along the path from the previous position.
    void EmitDistance(engine::Vector3 p);

    engine::Ref<engine::ParticleSystem> ps;  // the sparks
    float rateOverDistance = 10.0f;          // particles per unit of path
    engine::Vector3 previousPosition;        // where the last move ended
};

}  // namespace race
