/*
 * Puts a shield up, pays for it and takes it down. A use goes through RaiseShield, which sets the
 * flag from the balance, and through Spend only if the shield went up. A hit clears the flag at
 * once, while display and drive follow later through a routine whose handle lets a new use cancel
 * it.
 */
#include "race/Modules/ShieldModule.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/haptics/IHaptics.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Finance/FinanceDataSO.h"

namespace race {

void ShieldModule::UsingShield() {
    const state::FinanceDataSO* wallet = m_FinanceData.Get();
    const state::FinanceElementData* element =
        wallet ? wallet->GetFinanceElement(state::FinanceType::Shield) : nullptr;
    // A missing wallet or element counts as a balance of 0, which puts no shield up.
    UsingShield(element ? element->Value().Value() : 0);
}

void ShieldModule::UsingShield(int32_t balance) {
    const GamePlayModeManagerSO* modes = gameMode.Get();
    if (modes && modes->IsMode(GamePlayMode::StreetRacing)) {
        UsingShieldStreetRacing(balance);
    } else {
        UsingShieldNormal(balance);
    }
}

// The balance is fixed at the call and is not read again when the delay ends.
void ShieldModule::UsingShieldHasDelay(int32_t balance) {
    engine::Tweens::NewSequence()
        .AppendInterval(kRemoveDelay)
        .AppendCallback([this, balance] { UsingShield(balance); })
        .SetLink(this);
}

void ShieldModule::UsingShieldNormal(int32_t balance) {
    if (isUsingShield) return;
    const bool raised = RaiseShield(balance);
    // Called for a refused shield too: RaiseShield may just have cancelled the removal that would
    // have switched the drive's shield off.
    if (VehicleBodyControl* drive = m_VehicleBodyControl.Get()) drive->SetUpShield(raised);
    if (raised) Spend(balance);
}

void ShieldModule::UsingShieldStreetRacing(int32_t balance) {
    if (isUsingShield) return;
    if (RaiseShield(balance)) Spend(balance);
}

bool ShieldModule::RaiseShield(int32_t balance) {
    // A removal still waiting would take the new shield down with the old one.
    if (m_Removal) {
        StopCoroutine(m_Removal);
        m_Removal = {};
    }
    isUsingShield = balance > 0;
    gameObject()->SetActive(isUsingShield);
    return isUsingShield;
}

void ShieldModule::Spend(int32_t balance) {
    Kestrun::Tracking::GAME_PLAY::LevelRecord().isUserBooster = true;
    if (LevelDifficultySO* difficulty = m_LevelDifficulty.Get()) difficulty->UseBooster();
    if (state::FinanceDataSO* wallet = m_FinanceData.Get())
        wallet->DecreaseFinance(state::FinanceType::Shield, 1, "", "");
    // The text comes from the balance passed in, not from the wallet: a balance of 3 shows 2.
    if (engine::Text* amount = m_ShieldAmount.Get()) amount->SetText(std::to_string(balance - 1));
}

bool ShieldModule::OnShieldHitObstacle() {
    if (!isUsingShield) return false;
    platform::Services::Haptics().Pulse(platform::HapticStrength::Medium);
    m_UsingAudio.PlayAudioCue();
    if (engine::ParticleSystem* impact = m_ShieldImpactEffect.Get()) impact->Play();
    // This clears isUsingShield immediately, so a second hit within the half second returns false
    // although the shield is still on display.
    RemoveShield(true);
    return true;
}

void ShieldModule::RemoveShield(bool hasDelay) {
    isUsingShield = false;
    // A coroutine needs an active object; on an inactive one the removal is finished at once
    // instead.
    if (hasDelay && gameObject()->activeInHierarchy()) {
        m_Removal = StartCoroutine(IERemoveShield());
        return;
    }
    FinishRemoval();
}

engine::Routine ShieldModule::IERemoveShield() {
    co_await engine::WaitForSeconds(kRemoveDelay);
    FinishRemoval();
}

void ShieldModule::FinishRemoval() {
    // Dropped so that a later RaiseShield does not try to stop a routine that is done.
    m_Removal = {};
    gameObject()->SetActive(false);
    if (VehicleBodyControl* drive = m_VehicleBodyControl.Get()) drive->SetUpShield(false);
}

}  // namespace race
