/*
 * Each physics step compares the distances driven by a computer car and the player and switches
 * the computer car's nitro flame on or off. SetUp stores both cars, StarRace lets the steps run,
 * and OnRaceComplete stops them. A burn needs m_ActiveEffect, which is set by falling far enough
 * behind and cleared when a flame ends, so one approach gives one flame.
 */
#include "race/NitroChallenge/ChallengeAINitro.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "race/Movement/VehicleMovement.h"

namespace race {

void ChallengeAINitro::SetUp(VehicleMovement* player, VehicleMovement* target) {
    m_Player = player;
    m_Target = target;
    getBodyPosition = target ? target->GetBodyPositionAndRotation() : nullptr;
    m_IsPlayGame = false;
    m_ActiveEffect = false;
    // A flame cut short by the last finish does not shorten the next race's first one.
    m_TimeActive = 0.0f;
}

void ChallengeAINitro::StarRace() {
    // OnRaceComplete deactivates the object, so each race has to switch it on again.
    gameObject()->SetActive(true);
    m_IsPlayGame = true;
}

void ChallengeAINitro::OnRaceComplete() {
    m_IsUsingNitro = false;
    m_Flame.Stop();
    gameObject()->SetActive(false);
    m_IsPlayGame = false;
}

void ChallengeAINitro::FixedUpdate() {
    const VehicleMovement* target = m_Target.Get();
    const VehicleMovement* player = m_Player.Get();
    if (!m_IsPlayGame || !target || !player) return;
    // Negative while the computer car is behind. A gap of -12 arms it, a flame starts once the gap
    // is above -10, and it ends at a gap of 50, on dropping back to -10, or when its time is up.
    const float gap = target->DistanceVehicleTraveled() - player->DistanceVehicleTraveled();
    if (gap < kArmGap) m_ActiveEffect = true;
    if (!m_ActiveEffect) return;
    bool wanted = kArmGap < gap && gap < kMaxGap;
    if (wanted) {
        m_TimeActive += engine::Time::fixedDeltaTime();
        if (m_TimeActive > kMaxFlameSeconds) wanted = false;
    }
    // Acts only on a change, so the random draws in StartFlame happen once per flame and not on
    // each step.
    if (wanted != m_IsUsingNitro) {
        if (wanted)
            StartFlame();
        else
            EndFlame();
    }
    if (!m_IsUsingNitro || !m_Flame.CurrentParticleSystem()) return;
    if (engine::Transform* effect = m_Effect.Get(); effect && getBodyPosition) {
        engine::Vector3 position = effect->position();
        engine::Quaternion rotation = effect->rotation();
        getBodyPosition(position, rotation);
        effect->SetPositionAndRotation(position, rotation);
    }
    m_Flame.Loop();
}

void ChallengeAINitro::StartFlame() {
    m_IsUsingNitro = true;
    // About one burn in ten shows nothing, yet it still counts as running and uses up its time. Of
    // the rest 30% are full, which makes roughly 27% full and 63% half overall.
    if (engine::Random::Range(0.0f, 1.0f) > kNoParticleChance) {
        m_Flame.Forget();
        return;
    }
    const bool full = engine::Random::Range(0.0f, 1.0f) < kFullFlameChance;
    engine::ParticleSystem* shown = (full ? m_NitroFull : m_NitroHaft).Get();
    engine::ParticleSystem* hidden = (full ? m_NitroHaft : m_NitroFull).Get();
    if (shown) shown->gameObject()->SetActive(true);
    if (hidden) hidden->gameObject()->SetActive(false);
    m_Flame.Play(shown, full ? m_NitroFullLoopValue : m_NitroHaftLoopValue);
}

void ChallengeAINitro::EndFlame() {
    m_IsUsingNitro = false;
    m_TimeActive = 0.0f;
    m_Flame.PlayOut();
    // The car must fall more than 10 m behind again before its next flame.
    m_ActiveEffect = false;
}

}  // namespace race
