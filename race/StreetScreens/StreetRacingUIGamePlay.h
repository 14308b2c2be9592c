#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Gradient.h"
#include "engine/math/Vector.h"

namespace core {
class BoolEventChannelSO;
class LocalizedTextComponent;
class TapToContinueAnimation;
class Vector2EventChannelSO;
}  // namespace core

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace race {

// The street race's overlay: the countdown, and the views a time-out and a crash freeze the race with.
class StreetRacingUIGamePlay : public engine::Component {
public:
    static constexpr float kViewGrowTime = 0.333f;  // real seconds a failure view grows in
    static constexpr float kTapDelay = 2.0f;        // real seconds before its control takes taps

    struct UITime {
        engine::Ref<engine::Text> timeCountDown;
        engine::Gradient textColorGradient;  // over the elapsed share
        core::Vector2EventChannelSO* timeChange_Channel = nullptr;
        engine::Ref<engine::Transform> endGameTimeOutView;
        engine::Ref<core::TapToContinueAnimation> tapToContinue;
    };
    struct UICarCrash {
        engine::Ref<engine::Transform> view;
        engine::Ref<core::LocalizedTextComponent> distanceTraveled;  // variable "km"
        engine::Ref<core::TapToContinueAnimation> tapToContinue;
    };

    // Minutes and whole seconds of the time left, "{0}:{1:00}"; nothing left reads 0:00.
    static std::string CountdownText(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The countdown channel: seconds left and the elapsed share.
    void TimeOutChange(engine::Vector2 value);
    // The die channel: true for a time-out, false for a crash.
    void OnDie(bool dieByTime);

    // ------------------------------------------------------------------ set in the editor
    UITime _uiTime;
    UICarCrash uiCarCrash;
    core::BoolEventChannelSO* onDie_Channel = nullptr;

private:
    // Grows the view in real time, then runs grown.
    void GrowIn(engine::Transform& view, std::function<void()> grown);
};

}  // namespace race
