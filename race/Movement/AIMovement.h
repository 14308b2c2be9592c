#pragma once

#include <functional>

#include "core/EventChannels/Channels.h"
#include "engine/core/Object.h"
#include "race/Movement/VehicleMovement.h"
#include "race/VehicleEffects/NitroAIEffect.h"

namespace race {

// The motion of a computer car: the spline following with the AI's nitro, its timed turn-off once the
// car leads, and the signal that reminds the player to use nitro.
class AIMovement : public VehicleMovement {
public:
    static constexpr float kNitroFadeBase = 1.0f;      // seconds a nitro at the speed limit takes to fade
    static constexpr float kNitroFadeExtraMin = 3.5f;  // more seconds, drawn, for a nitro above the limit
    static constexpr float kNitroFadeExtraMax = 5.5f;

    void ResetRoadStage() override;
    // Puts the car on nitro; getTimeDelayTurnOff answers how long the car keeps it once it leads.
    void UsingNitro(std::function<float()> getTimeDelayTurnOff, bool isDefaultMode);
    // Fades the nitro out; nothing without a running nitro.
    void NitroExpires();
    bool IsUsingNitro() const { return _isUsingNitro; }
    void OnTop1() override;
    void OnRaceCompleted() override;
    void UpdatePhysics() override;

    std::function<float()> m_GetTimeDelayTurnOff;          // seconds of nitro left once the car leads
    engine::Ref<NitroAIEffect> m_NitroAIEffect;           // the flame shown in the default mode
    core::BoolEventChannelSO* m_RemindNitroChannel = nullptr;  // true: remind the player to use nitro
    bool _isDefaultMode = false;                           // the mode shows the flame
    bool _isUsingNitro = false;                            // a nitro is running

private:
    void DelayTurnOff();
    void ShowFlame(bool on);
};

}  // namespace race
