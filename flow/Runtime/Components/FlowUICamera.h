#pragma once

#include "engine/core/Component.h"

namespace Travion {

// Names the camera that every screen canvas renders with.
class FlowUICamera : public engine::Component {
public:
    // The UI camera, or none before one was created.
    static engine::Component* instance();
    // The camera component of this object (set by the scene builder).
    engine::Ref<engine::Component> camera;

    void Awake() override;
};

}  // namespace Travion
