#pragma once

namespace engine {

// Surface response of a collider.
struct PhysicsMaterial {
    float friction = 0.6f;    // Coulomb friction coefficient
    float bounciness = 0.0f;  // 0 = no bounce, 1 = fully elastic
};

}  // namespace engine
