/*
 * Drives the race overlay from two event channels, listened to only while the component is
 * enabled. One brings the seconds left and the elapsed share, which become the countdown's text
 * and colour; the other reports a failure and opens the time-out or the crash view. Both views
 * grow through one shared tween, which ignores the time scale and is killed by id when the overlay
 * is destroyed.
 */
#include "race/StreetScreens/StreetRacingUIGamePlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/EventChannels/Channels.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/text/NumberFormat.h"
#include "race/StreetTraffic/StreetRacingAIManager.h"

namespace race {
namespace {

constexpr float kLongestCountdown = 1.0e8f;  // seconds; beyond any level

}  // namespace

std::string StreetRacingUIGamePlay::CountdownText(float seconds) {
    // Negative, NaN and infinite input reads 0:00, and the upper cap keeps the integer conversions
    // in range. Fractions are cut off: 125.7 gives 2 minutes and 5.7 left over, shown as 2:05, and
    // the last second already reads 0:00.
    const float left = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, kLongestCountdown) : 0.0f;
    const auto minutes = static_cast<int64_t>(left) / 60;
    const auto rest = static_cast<int64_t>(left - 60.0f * static_cast<float>(minutes));
    return fmt::format("{}:{:02}", minutes, rest);
}

void StreetRacingUIGamePlay::OnEnable() {
    if (_uiTime.timeChange_Channel)
        _uiTime.timeChange_Channel->OnEventRaised.Add(this, &StreetRacingUIGamePlay::TimeOutChange);
    if (onDie_Channel) onDie_Channel->OnEventRaised.Add(this, &StreetRacingUIGamePlay::OnDie);
}

void StreetRacingUIGamePlay::OnDisable() {
    if (_uiTime.timeChange_Channel)
        _uiTime.timeChange_Channel->OnEventRaised.Remove(this, &StreetRacingUIGamePlay::TimeOutChange);
    if (onDie_Channel) onDie_Channel->OnEventRaised.Remove(this, &StreetRacingUIGamePlay::OnDie);
}

void StreetRacingUIGamePlay::TimeOutChange(engine::Vector2 value) {
    engine::Text* text = _uiTime.timeCountDown.Get();
    if (!text) return;
    text->SetText(CountdownText(value.x));
    text->SetColor(_uiTime.textColorGradient.Evaluate(engine::Mathf::Clamp01(value.y)));
}

void StreetRacingUIGamePlay::OnDestroy() {
    engine::Tweens::Kill(this);
}

void StreetRacingUIGamePlay::OnDie(bool dieByTime) {
    if (dieByTime) {
        engine::Transform* view = _uiTime.endGameTimeOutView.Get();
        if (!view) return;
        // The tap control appears only once the view is fully grown, so taps count about 2.33 s
        // after the time-out: 0.333 s of growth and 2 s of delay.
        GrowIn(*view, [self = engine::Ref<StreetRacingUIGamePlay>(this)] {
            StreetRacingUIGamePlay* overlay = self.Get();
            core::TapToContinueAnimation* tap = overlay ? overlay->_uiTime.tapToContinue.Get() : nullptr;
            if (!tap) return;
            tap->Show();
            overlay->StartCoroutine(tap->IEShowEnableClickRealTime(kTapDelay));
        });
        return;
    }
    if (core::LocalizedTextComponent* distance = uiCarCrash.distanceTraveled.Get()) {
        const auto* traffic = engine::GameObject::FindObjectOfType<StreetRacingAIManager>();
        distance->SetVariable("km", traffic ? platform::NumberFormat::Format(traffic->GetDistanceDrive(), "0.0")
                                            : std::string());
        distance->RefreshString();
    }
    // Here the delay runs alongside the growth, so taps count 2 s after the crash.
    if (core::TapToContinueAnimation* tap = uiCarCrash.tapToContinue.Get())
        StartCoroutine(tap->IEShowEnableClickRealTime(kTapDelay));
    if (engine::Transform* view = uiCarCrash.view.Get()) GrowIn(*view, nullptr);
}

void StreetRacingUIGamePlay::GrowIn(engine::Transform& view, std::function<void()> grown) {
    view.gameObject()->SetActive(true);
    view.SetLocalScale(engine::Vector3::zero());
    engine::Tween grow = engine::TweenScale(&view, 1.0f, kViewGrowTime);
    // The unscaled update lets the view grow even while the game's time is stopped.
    grow.SetEase(engine::Ease::OutBack).SetUpdate(true).SetId(this);
    if (grown) grow.OnComplete(std::move(grown));
}

}  // namespace race
