#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"

namespace race {

// A breakable prop: the first car to touch it breaks it (the intact look goes, the broken one shows, its
// collider turns off), and a solid one also kills that car or meets its shield.
class EnableVfxOnCollision : public engine::Component {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::GameObject> _on;   // shown once broken
    engine::Ref<engine::GameObject> _off;  // shown until broken; may be absent
    engine::Ref<engine::Collider> _col;    // its collider
    bool destroyCar = true;                // a solid prop kills

private:
    // Breaks the prop for a car's collider; false when that collider is no car's or it is broken already.
    bool Break(const engine::Collider& other);
    // The prop kills: its collider is solid and destroyCar is set.
    bool Kills() const;
};

}  // namespace race
