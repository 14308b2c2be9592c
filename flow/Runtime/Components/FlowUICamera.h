#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace Travion {

// Names the camera that every screen canvas renders with.
class FlowUICamera : public engine::Component {
public:
    // The camera of the UI camera's object, or none before one was created.
    static engine::Camera* instance();

    void Awake() override;
};

}  // namespace Travion
