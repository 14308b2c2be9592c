/*
 * Gives a computer car its nitro and fades it out again, either some time after the car takes the
 * lead or at the end of the race. Both ways meet in NitroExpires, where _isUsingNitro makes a
 * second ending do nothing. The same flag tells the shared physics step whether the car is on
 * nitro.
 */
#include "race/Movement/AIMovement.h"

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/tween/Tweens.h"

namespace race {

void AIMovement::ResetRoadStage() {
    useTargetLateralOffset = false;
    fixRotationSpeed = fixVelocitySpeed = 0.0f;
}

void AIMovement::UsingNitro(std::function<float()> getTimeDelayTurnOff, bool isDefaultMode) {
    m_GetTimeDelayTurnOff = std::move(getTimeDelayTurnOff);
    _isDefaultMode = isDefaultMode;
    _isUsingNitro = true;
    nitroFactor = NitroFactorFor(maxSpeed);
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->UsingNitro();
    if (_isDefaultMode) ShowFlame(true);
}

void AIMovement::NitroExpires() {
    if (!_isUsingNitro) return;
    // A nitro that raised the cap above the speed limit fades for longer, the more it raised it.
    const float limitFactor = maxSpeed > 0.0f ? kNitroSpeedLimit / maxSpeed : 1.0f;
    // The share is 0 at the limit factor and 1 at a factor of 1. With a limit factor of 0.8, a
    // nitro factor of 0.9 gives 0.5 and a fade of 2.75 to 3.75 s. The test for 1 avoids a division
    // by zero and also covers a maxSpeed of 0.
    const float share =
        limitFactor == 1.0f ? 0.0f : engine::Mathf::Clamp01((nitroFactor - limitFactor) / (1.0f - limitFactor));
    const float fade = kNitroFadeBase + share * engine::Random::Range(kNitroFadeExtraMin, kNitroFadeExtraMax);
    // Untagged: a later nitro start does not stop this fade.
    engine::Tweens::To<float>([this] { return nitroFactor; }, [this](float value) { nitroFactor = value; }, 1.0f,
                              fade)
        .SetEase(engine::Ease::Linear)
        .SetLink(this);
    if (VehicleBodyControl* control = vehicleBodyControl.Get()) control->NitroExpires(fade);
    // The flag falls at once, so physics steps run without nitro while nitroFactor is still fading
    // to 1.
    _isUsingNitro = false;
    if (_isDefaultMode) ShowFlame(false);
}

void AIMovement::OnTop1() {
    if (!_isUsingNitro) return;
    if (m_RemindNitroChannel) m_RemindNitroChannel->RaiseEvent(true);
    const float delay = m_GetTimeDelayTurnOff ? m_GetTimeDelayTurnOff() : 0.0f;
    if (delay == 0.0f) {
        NitroExpires();
        return;
    }
    // The race may end during the delay; the flag is then already down and DelayTurnOff changes
    // nothing.
    engine::Tweens::NewSequence().AppendInterval(delay).SetLink(this).OnComplete(
        [self = engine::Ref<AIMovement>(this)] {
            if (AIMovement* movement = self.Get()) movement->DelayTurnOff();
        });
}

void AIMovement::DelayTurnOff() {
    NitroExpires();
}

void AIMovement::OnRaceCompleted() {
    // Set before the nitro check, so that a car without nitro gets the drag too.
    if (engine::Rigidbody* body = targetBody.Get()) body->SetDrag(kRaceEndDrag);
    if (!_isUsingNitro) return;
    if (m_RemindNitroChannel) m_RemindNitroChannel->RaiseEvent(false);
    NitroExpires();
}

void AIMovement::UpdatePhysics() {
    HandlePhysics(_isUsingNitro);
}

void AIMovement::ShowFlame(bool on) {
    NitroAIEffect* flame = m_NitroAIEffect.Get();
    if (!flame) return;
    if (on) {
        flame->UsingNitro(transform());
    } else {
        flame->NitroExpires();
    }
}

}  // namespace race
