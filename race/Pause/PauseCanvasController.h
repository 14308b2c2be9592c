#pragma once

#include "engine/core/Component.h"

namespace core {
class FloatEventChannelSO;
}

namespace engine {
class CanvasGroup;
}

namespace race {

// The full-screen overlay that fades in as the game slows down and hides while time runs normally.
class PauseCanvasController : public engine::Component {
public:
    // Renders with the flow's UI camera, fits the screen and follows the time-scale channel.
    void Initialization();
    // Alpha = 1 - time scale (0 at normal speed and above); the overlay shows exactly while it is above 0.
    void OnTimeScaleChange(float timeScale);
    void OnDestroy() override;

    core::FloatEventChannelSO* _timeScaleChange_Channel = nullptr;  // the new time scale

private:
    bool _isActive = false;                         // the overlay's object is active
    engine::Ref<engine::CanvasGroup> _canvasGroup;  // faded by the time scale
};

}  // namespace race
