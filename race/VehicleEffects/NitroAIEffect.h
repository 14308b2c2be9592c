#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace race {

// The flame shown on a computer car while it uses nitro: it takes the followed car's pose every physics step.
class NitroAIEffect : public engine::Component {
public:
    // Follows the target from now on and shows the flame on it.
    void UsingNitro(engine::Transform* target);
    // Hides the flame.
    void NitroExpires();
    void FixedUpdate() override;

    engine::Ref<engine::Transform> m_AIFollow;  // the car it follows

private:
    void TakeFollowedPose();
};

}  // namespace race
