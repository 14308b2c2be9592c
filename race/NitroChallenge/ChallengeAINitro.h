#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "race/NitroChallenge/NitroFlame.h"
#include "race/Physics/VehiclePhysics.h"

namespace race {

class VehicleMovement;

// The nitro flames of one computer car in the nitro challenge, by its gap to the player: once it has
// fallen more than 10 m behind, a flame burns while it is within 10 m behind and 50 m ahead, for 3.5 s at
// most. Only a show: the car's driving does not change.
class ChallengeAINitro : public engine::Component {
public:
    static constexpr float kArmGap = -10.0f;          // falling further behind arms the next flame
    static constexpr float kMaxGap = 50.0f;           // flames burn below this gap ahead
    static constexpr float kMaxFlameSeconds = 3.5f;   // longest flame
    static constexpr float kNoParticleChance = 0.9f;  // a draw above this burns without a particle
    static constexpr float kFullFlameChance = 0.3f;   // a draw below this shows the full flame

    // The player's movement and the computer car's; not running, not armed.
    void SetUp(VehicleMovement* player, VehicleMovement* target);
    void StarRace();
    void OnRaceComplete();

    void FixedUpdate() override;

    bool IsUsingNitro() const { return m_IsUsingNitro; }
    bool IsArmed() const { return m_ActiveEffect; }
    const NitroFlame& Flame() const { return m_Flame; }

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<engine::Transform> m_Effect;           // the flames; follows the computer car's body
    engine::Ref<engine::ParticleSystem> m_NitroHaft;   // the half flame
    engine::Ref<engine::ParticleSystem> m_NitroFull;   // the full flame
    engine::Vector2 m_NitroHaftLoopValue{0.8f, 1.6f};  // loop windows of the flames, seconds
    engine::Vector2 m_NitroFullLoopValue{0.8f, 1.6f};

private:
    void StartFlame();
    void EndFlame();

    engine::Ref<VehicleMovement> m_Target;             // the computer car
    engine::Ref<VehicleMovement> m_Player;             // the player's car
    race::GetBodyPositionAndRotation getBodyPosition;  // the computer car body's pose
    NitroFlame m_Flame;                                // the flame of the running or last burn
    bool m_IsUsingNitro = false;                       // a flame burns
    bool m_IsPlayGame = false;                         // the race runs
    bool m_ActiveEffect = false;                       // armed
    float m_TimeActive = 0.0f;                         // seconds of the current flame
};

}  // namespace race
