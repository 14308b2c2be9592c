#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "race/RoadItems/ISetActiveAndTransform.h"

namespace engine {
class Collider;
}

namespace race {

class ChallengeNitro;

// A nitro pickup on the road. The player's car filling the gauge through it, and any car hides it for a
// second of real time; placed on the road, it lifts itself out of the road surface.
class NitroCollect : public engine::Component, public ISetActiveAndTransform {
public:
    static constexpr float kReshowSeconds = 1.0f;  // real seconds a taken pickup stays hidden
    static constexpr float kLiftRayStart = 1.05f;  // the lift check's ray starts this far above the pickup
    static constexpr float kLiftRayLength = 1.0f;
    static constexpr float kLiftStep = 0.3f;  // height gained per hit of the lift check

    void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) override;
    // Activation also makes the pickup visible and takeable.
    void SetSceneObjectActive(bool active) override;
    void Active();

    void OnTriggerEnter(engine::Collider& other) override;
    void LateUpdate() override;

    // ------------------------------------------------------------------ set in the template
    engine::Ref<ChallengeNitro> challenge;            // the gauge it feeds, bound when pooled
    engine::Ref<engine::GameObject> m_Effect;         // the visible pickup
    engine::Ref<engine::GameObject> m_CollectEffect;  // the collect burst
    engine::Vector2 m_Value;                          // gauge gain: x without a burn, y during one
    bool m_IsFull = false;                            // the full kind
    int32_t m_Layer = 0;                              // road layers of the lift check

    // ------------------------------------------------------------------ state
    bool effectActive = true;  // the pickup can be taken
    bool checkPhysic = false;  // a lift check is pending
};

}  // namespace race
