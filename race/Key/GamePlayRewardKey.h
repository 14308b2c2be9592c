#pragma once

#include <optional>

#include "core/AudioSystem/AudioCueProperties.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {

// A key on the road: the player's car driving through it collects it, flashing the key graphic on the
// HUD where the key was on screen. Its visibility check can raise the key hint once, when the key is
// close, well inside the view and not hidden behind scenery.
class GamePlayRewardKey : public engine::Component {
public:
    static constexpr const char* kKeyTag = "Key";  // the tag of the collider seen by the check
    static constexpr float kViewportMinX = 0.2f;   // the check's window of viewport points
    static constexpr float kViewportMaxX = 0.8f;
    static constexpr float kViewportMinY = 0.25f;
    static constexpr float kViewportMaxY = 0.75f;

    // No level carries a key: both answer false.
    bool LevelHasKey() const;
    bool Generate(std::optional<engine::Vector3> position, engine::Quaternion rotation);

    // Once per frame, until it raises the hint: the camera within m_Distance of the key, the key's
    // bounds in the camera's frustum, its viewport point in the middle window, and a line from the
    // camera that meets the collider tagged "Key" first.
    engine::Routine IECheckSlowMotion();

    // Only the player's car collects the key.
    void OnTriggerEnter(engine::Collider& other) override;
    // Stops the check.
    void OnDisable() override;

    // ------------------------------------------------------------------ set in the scene
    core::Vector3EventChannelSO* m_CollectKeyChannel = nullptr;  // hears the key's viewport point
    core::Vector2EventChannelSO* m_SlowMotionChannel = nullptr;  // hears where to show the hint
    engine::Ref<engine::Camera> m_MainCamera;                    // the race camera
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;           // the key count and the hint flag
    core::AudioCueProperties m_AudioCollect;                     // the pickup sound
    engine::Ref<engine::GameObject> m_Key;                       // the key's visible object
    engine::Ref<engine::GameObject> m_Explosion;                 // the pickup effect
    engine::Ref<engine::Collider> m_KeyVisibleCollider;          // seen by the check, tagged "Key"
    float m_Distance = 75.0f;                                    // the check's reach from the camera

private:
    // The viewport point lies in the check's middle window.
    static bool InCheckWindow(engine::Vector3 viewport);
};

}  // namespace race
