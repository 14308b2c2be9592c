#pragma once

#include <cstdint>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "race/Modules/IPlayerShield.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace state {
class FinanceDataSO;
}

namespace race {

class GamePlayModeManagerSO;
class LevelDifficultySO;
class VehicleBodyControl;

// The player's one-hit protection, on the car's shield display: a use spends one shield from the wallet and
// shows the shield; in the level modes it also switches on the car's shield trigger and moves its road
// collider off the car layer. The first hit spends it, and it comes down half a second later.
class ShieldModule : public engine::Component, public IPlayerShield {
public:
    static constexpr float kRemoveDelay = 0.5f;  // seconds from a hit or a delayed use to its effect

    // Reads the balance from the wallet first.
    void UsingShield() override;
    // Puts a shield up for a wallet balance: nothing at 0 or less, nothing while one is up.
    void UsingShield(int32_t balance);
    // The same half a second of game time later.
    void UsingShieldHasDelay(int32_t balance);
    // A hit meets the shield: with a shield up, a pulse, the cue and the impact, and the removal; true.
    bool OnShieldHitObstacle() override;
    // Takes the shield down, after half a second with hasDelay.
    void RemoveShield(bool hasDelay);

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<state::FinanceDataSO> m_FinanceData;         // the wallet
    engine::Ref<VehicleBodyControl> m_VehicleBodyControl;    // the car's drive
    engine::Ref<LevelDifficultySO> m_LevelDifficulty;        // told when a race is boosted
    engine::Ref<GamePlayModeManagerSO> gameMode;             // the race modes
    engine::Ref<engine::ParticleSystem> m_ShieldImpactEffect;  // played at a hit
    engine::Ref<engine::Text> m_ShieldAmount;                // the shield balance left
    core::AudioCueProperties m_UsingAudio;                   // played at a hit

    // ------------------------------------------------------------------ state
    bool isUsingShield = false;  // a shield is up

private:
    void UsingShieldNormal(int32_t balance);
    // Street racing: no trigger and no layer change; the street health takes the hits.
    void UsingShieldStreetRacing(int32_t balance);
    // Shows or hides the display for a balance; true when a shield went up.
    bool RaiseShield(int32_t balance);
    void Spend(int32_t balance);
    engine::Routine IERemoveShield();
    void FinishRemoval();

    engine::Coroutine m_Removal;  // a removal waiting out its delay
};

}  // namespace race
