#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace race {

// Shows or hides a particle object from events bound in the template.
class ParticleSystemControllerWindow : public engine::Component {
public:
    void ActiveParticle();
    void DeActiveParticle();

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::GameObject> particle;  // the particle object switched
};

}  // namespace race
