#pragma once

#include <cstdint>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {
class Material;
class Renderer;
class Text;
}  // namespace engine

namespace state {
class FinanceDataSO;
}

namespace race {

class CameraFollowTarget;
class LevelDifficultySO;
class PlayerMovement;
class VehicleBodyControl;

// The player's timed speed boost, on the car's nitro display: each start spends one nitro from the wallet,
// boosts the drive, raises the speed cap and widens the camera, then a timeline on game time drains the bar
// and counts down, winds the boost down and lets the next nitro start.
class NitroModule : public engine::Component {
public:
    static constexpr float kEffectTail = 2.0f;        // seconds the effect period outlasts the next start
    static constexpr float kRestartMargin = 0.1f;     // seconds after the wind-down before a new start
    static constexpr const char* kFillProperty = "_Fill";

    // Takes the bar's shared material and the timeline's tag.
    void Awake() override;

    // Starts a nitro: refused while one runs, and nothing starts when the wallet has no nitro to spend.
    void UsingNitro();
    // Boost, speed cap and field of view return over time seconds.
    void NitroExpires(float time);
    // Hides the display and winds the boost down.
    void HideNitro();
    // A new nitro may start.
    void CanUsingNitro() { IsUsingNitro = false; }
    // The nitro effect period is over.
    void HideNitroEffect() { IsNitroEffect = false; }
    // The race ended: the timeline stops and everything returns at once.
    void OnRaceComplete();

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<state::FinanceDataSO> m_FinanceData;           // the wallet
    engine::Ref<VehicleBodyControl> m_VehicleBodyControl;      // the car's drive
    engine::Ref<PlayerMovement> m_VehicleMovement;             // the car's movement
    engine::Ref<CameraFollowTarget> m_CameraFollowTarget;      // the camera rig
    engine::Ref<LevelDifficultySO> m_LevelDifficulty;          // told when a race is boosted
    engine::Ref<engine::Renderer> m_Progress;                  // the draining bar
    engine::Ref<engine::Text> m_TxtProgress;                   // the countdown
    core::AudioCueProperties m_AudioUseNitro;                  // played at each start
    float m_TimeBooster = 5.0f;                                // seconds of full boost
    float m_AppendInterval = 2.0f;                             // seconds of wind-down

    engine::Event<> OnUsingNitro;  // raised at each start

    // ------------------------------------------------------------------ state
    bool IsUsingNitro = false;   // a nitro runs or winds down; new starts are refused
    bool IsNitroEffect = false;  // the nitro effect period, 2 s longer
    int32_t id = 0;              // tag of the timeline

private:
    // Bar fill and countdown for the share of boost left.
    void ShowProgress(float value);
    void PlayTimeline();

    engine::Material* m_Material = nullptr;  // the bar's shared material
};

}  // namespace race
