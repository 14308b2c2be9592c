#pragma once

#include <cstdint>
#include <limits>
#include <span>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/ParticleSystem.h"
#include "race/NitroChallenge/NitroFlame.h"
#include "race/Physics/VehiclePhysics.h"
#include "race/RoadItems/ISetActiveAndTransform.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace core {
class FloatEventChannelSO;
class VoidEventChannelSO;
}  // namespace core

namespace race {

class GenerateItemOnRoadSystem;
class PlayerCarController;
class RandomNitroDataSO;

// The player's nitro gauge of the nitro challenge: pickups on the road fill it from 0 to 1, and a double
// tap or the HUD's nitro control burns it as a nitro boost until it is empty, with a full or a half flame.
class ChallengeNitro : public engine::Component {
public:
    static constexpr int32_t kPoolPreset = 7;            // pickups of each kind made before placement
    static constexpr float kBurnPerSecond = 0.2857143f;  // a full gauge burns for 3.5 s
    static constexpr float kExpirySeconds = 1.0f;        // the boost winds down over this once empty

    // The player's car; the component's object is activated, the race does not run yet.
    void SetUp(PlayerCarController* player);
    // Pools the pickups and lays those of layout index along the road, following the player's car.
    void GenerateNitro(int32_t index, std::span<const RoadPoint> roadPoints,
                       std::span<const RoadLateral> roadLaterals);
    void StarRace();
    // The player finished: the boost ends at once, the gauge empties and the pickups go back.
    void OnRaceComplete();
    // A pickup's gain: x without a burn, y during one.
    void Collect(float valueX, float valueY, bool isFull);
    // Starts a burn of the whole gauge; nothing while one runs or with an empty gauge.
    void OnClickUseNitro();

    bool IsUsingNitro() const { return m_IsUsingNitro; }
    // Also the player's nitro module's flag, so the driver treats a burn as a running nitro.
    void SetIsUsingNitro(bool value);
    float CurrentNitro() const { return m_CurrentNitro; }
    bool IsPlayFullNitro() const { return m_IsPlayFullNitro; }
    const NitroFlame& Flame() const { return m_Flame; }
    RoadItemPool& NitroNormalPool() { return nitroNormalPool; }
    RoadItemPool& NitroFullPool() { return nitroFullPool; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<engine::Transform> m_Effect;              // the player's flames; follows the car's body
    RandomNitroDataSO* randomNitroData = nullptr;         // where the pickups go, and their pools
    engine::Ref<GenerateItemOnRoadSystem> generateNitro;  // shows the pickups near the car; their parent
    core::AudioCueProperties m_AudioNitroFull;            // burning sound of a full and of a half burn
    core::AudioCueProperties m_AudioNitroHalf;
    core::AudioCueProperties m_AudioCollectNitroFull;  // collect sound of the full and the normal kind
    core::AudioCueProperties m_AudioCollectNitroHalf;
    engine::Ref<engine::ParticleSystem> m_NitroHaft;   // the half flame
    engine::Ref<engine::ParticleSystem> m_NitroFull;   // the full flame
    engine::Vector2 m_NitroHaftLoopValue{0.8f, 1.6f};  // loop windows of the flames, seconds
    engine::Vector2 m_NitroFullLoopValue{0.8f, 1.6f};
    core::FloatEventChannelSO* m_ChangeNitro = nullptr;  // hears the gauge
    core::VoidEventChannelSO* m_OnClick = nullptr;       // the HUD's burn request
    float doubleClickTimeThreshold = 0.3f;               // most seconds between the taps of a double tap

private:
    void EndBurn();
    void NitroExpires(float time);
    void PlayAtCar(core::AudioCueProperties& cue) const;
    core::AudioCueProperties& BurningSound() {
        return m_IsPlayFullNitro ? m_AudioNitroFull : m_AudioNitroHalf;
    }

    engine::Ref<PlayerCarController> m_Player;         // the player's car
    race::GetBodyPositionAndRotation getBodyPosition;  // its body's pose
    NitroFlame m_Flame;                                // the flame of the running or last burn
    RoadItemPool nitroNormalPool;                      // pooled pickups, kept for the component's life
    RoadItemPool nitroFullPool;
    bool m_IsPlayFullNitro = false;                                 // the running burn is a full one
    bool m_IsUsingNitro = false;                                    // a burn runs
    float m_CurrentNitro = 0.0f;                                    // the gauge, 0 to 1
    bool m_IsPlayGame = false;                                      // the race runs
    float lastClickTime = -std::numeric_limits<float>::infinity();  // game time of the last tap
};

}  // namespace race
