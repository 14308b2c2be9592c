/*
 * Runs the player's nitro gauge from pickup to burn. Collect fills it, a double tap in Update or
 * the click channel calls OnClickUseNitro, and FixedUpdate drains it until EndBurn winds the boost
 * down. Starting and ending a burn both reach the drive component, the movement and the camera
 * rig, so the three stay in step. SetUp has to come before GenerateNitro and StarRace, because the
 * other methods reach the car through the player stored there.
 */
#include "race/NitroChallenge/ChallengeNitro.h"

#include <algorithm>

#include "core/EventChannels/Channels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Ease.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Modules/NitroModule.h"
#include "race/Movement/PlayerMovement.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/Player/PlayerCarController.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "race/Vehicle/VehicleBodyControl.h"

namespace race {

void ChallengeNitro::SetUp(PlayerCarController* player) {
    m_Player = player;
    const VehicleMovement* movement = player ? player->vehicleMovement.Get() : nullptr;
    getBodyPosition = movement ? movement->GetBodyPositionAndRotation() : nullptr;
    gameObject()->SetActive(true);
    m_IsPlayGame = false;
}

void ChallengeNitro::GenerateNitro(int32_t index, std::span<const RoadPoint> roadPoints,
                                   std::span<const RoadLateral> roadLaterals) {
    GenerateItemOnRoadSystem* placer = generateNitro.Get();
    if (!randomNitroData || !placer) return;
    // The data object gets the pools and the layout first, since Generate then places what was
    // prepared.
    randomNitroData->BeforeGenerate(this, index, nitroNormalPool, kPoolPreset, nitroFullPool, kPoolPreset,
                                    placer->transform());
    const PlayerCarController* player = m_Player.Get();
    placer->Generate(roadPoints, roadLaterals, player ? player->vehicleMovement.Get() : nullptr);
}

void ChallengeNitro::StarRace() {
    m_IsPlayGame = true;
}

// The flag lives here and in the player's nitro module; going through this setter keeps the two
// equal.
void ChallengeNitro::SetIsUsingNitro(bool value) {
    m_IsUsingNitro = value;
    if (const PlayerCarController* player = m_Player.Get())
        if (race::NitroModule* module = player->NitroModule()) module->IsUsingNitro = value;
}

void ChallengeNitro::PlayAtCar(core::AudioCueProperties& cue) const {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
    if (getBodyPosition) getBodyPosition(position, rotation);
    cue.PlayAudioCue(position);
}

void ChallengeNitro::Collect(float valueX, float valueY, bool isFull) {
    PlayAtCar(isFull ? m_AudioCollectNitroFull : m_AudioCollectNitroHalf);
    // The gain is clamped, so a pickup of 0.3 on a gauge of 0.9 gives exactly 1 and the rest is
    // lost. During a burn the added amount prolongs it.
    m_CurrentNitro = std::clamp(m_CurrentNitro + (m_IsUsingNitro ? valueY : valueX), 0.0f, 1.0f);
    if (m_ChangeNitro) m_ChangeNitro->RaiseEvent(m_CurrentNitro);
}

void ChallengeNitro::OnClickUseNitro() {
    if (m_IsUsingNitro || m_CurrentNitro <= 0.0f) return;
    // Decided once at the start, and before BurningSound, which picks its cue by this flag.
    // Pickups during the burn do not change it, so NitroExpires finishes the same cue that was
    // started here.
    m_IsPlayFullNitro = m_CurrentNitro >= 1.0f;
    engine::ParticleSystem* shown = (m_IsPlayFullNitro ? m_NitroFull : m_NitroHaft).Get();
    engine::ParticleSystem* hidden = (m_IsPlayFullNitro ? m_NitroHaft : m_NitroFull).Get();
    if (shown) shown->gameObject()->SetActive(true);
    if (hidden) hidden->gameObject()->SetActive(false);
    PlayAtCar(BurningSound());
    SetIsUsingNitro(true);
    m_Flame.Play(shown, m_IsPlayFullNitro ? m_NitroFullLoopValue : m_NitroHaftLoopValue);
    const PlayerCarController* player = m_Player.Get();
    // Without a player the gauge still burns and the flame still plays; only the car and camera
    // effects are left out.
    if (!player) return;
    if (VehicleBodyControl* drive = player->vehicleBodyControl.Get()) drive->UsingNitro();
    if (PlayerMovement* movement = player->playerMovement.Get()) movement->UsingNitro();
    if (CameraFollowTarget* rig = player->cameraFollowTarget.Get()) rig->StartNitroCameraEffect();
}

void ChallengeNitro::Update() {
    if (!m_IsPlayGame) return;
    if (engine::Transform* effect = m_Effect.Get(); effect && getBodyPosition) {
        // Starts from the effect's present pose, so it stays put if the getter leaves a value
        // unwritten.
        engine::Vector3 position = effect->position();
        engine::Quaternion rotation = effect->rotation();
        getBodyPosition(position, rotation);
        effect->SetPositionAndRotation(position, rotation);
    }
    if (!engine::Input::pointer().pressed) return;
    const float now = engine::Time::time();
    // Taps at 5.0 s and 5.2 s are 0.2 s apart and start a burn. The first tap never does, because
    // lastClickTime begins at minus infinity. A quick third tap is ignored while the burn runs.
    if (now - lastClickTime <= doubleClickTimeThreshold) OnClickUseNitro();
    lastClickTime = now;
}

void ChallengeNitro::FixedUpdate() {
    if (!m_IsUsingNitro) return;
    // Half a gauge lasts 0.5 / 0.2857143 = 1.75 s if nothing is collected meanwhile.
    m_CurrentNitro -= engine::Time::fixedDeltaTime() * kBurnPerSecond;
    if (m_CurrentNitro <= 0.0f) {
        // Set to zero before the event is raised, so listeners get an exact 0 and never a negative
        // gauge.
        m_CurrentNitro = 0.0f;
        EndBurn();
    }
    if (m_ChangeNitro) m_ChangeNitro->RaiseEvent(m_CurrentNitro);
    m_Flame.Loop();
}

void ChallengeNitro::EndBurn() {
    SetIsUsingNitro(false);
    m_Flame.PlayOut();
    NitroExpires(kExpirySeconds);
}

// Shared by the normal end, with a one second wind-down, and the race finish, with 0. The burning
// sound is finished at once in both cases, even without a player.
void ChallengeNitro::NitroExpires(float time) {
    if (const PlayerCarController* player = m_Player.Get()) {
        if (VehicleBodyControl* drive = player->vehicleBodyControl.Get()) drive->NitroExpires(time);
        if (PlayerMovement* movement = player->playerMovement.Get()) movement->NitroExpires(time);
        if (CameraFollowTarget* rig = player->cameraFollowTarget.Get())
            rig->EndNitroCameraEffect(time, engine::Ease::Linear);
    }
    BurningSound().FinishAudioCue();
}

void ChallengeNitro::OnRaceComplete() {
    // Runs whether or not a burn is active, so no boost, camera effect or burning sound outlasts
    // the race.
    NitroExpires(0.0f);
    SetIsUsingNitro(false);
    m_CurrentNitro = 0.0f;
    m_Flame.Stop();
    gameObject()->SetActive(false);
    m_IsPlayGame = false;
    if (GenerateItemOnRoadSystem* placer = generateNitro.Get()) placer->OnRaceCompleted();
}

// Paired with OnDisable, so the HUD's request is heard only while the component is enabled.
void ChallengeNitro::OnEnable() {
    if (m_OnClick) m_OnClick->OnEventRaised.Add(this, &ChallengeNitro::OnClickUseNitro);
}

void ChallengeNitro::OnDisable() {
    if (m_OnClick) m_OnClick->OnEventRaised.Remove(this, &ChallengeNitro::OnClickUseNitro);
}

void ChallengeNitro::OnDestroy() {
    if (randomNitroData) randomNitroData->DestroyNitroMode();
}

}  // namespace race
