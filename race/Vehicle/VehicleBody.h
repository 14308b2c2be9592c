#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "race/Vehicle/MeshContainer.h"

namespace state {
class IChangeColorVehicle;
}

namespace race {

class EngineSoundEffect;

// The wheel anchors of a body level in world space, with their scales.
struct WheelInfo {
    engine::Vector3 frontPosition;  // front anchor, world
    engine::Vector3 backPosition;   // back anchor, world
    engine::Vector3 frontScale;     // front anchor's local scale
    engine::Vector3 backScale;      // back anchor's local scale
};

// A car body: meshes by body level, wheel anchors, paint, level of detail and the explosion.
class VehicleBody : public engine::Component {
public:
    static constexpr int32_t kLodFull = 0;     // everything on
    static constexpr int32_t kLodReduced = 1;  // shadow, light and wheel meshes only
    static constexpr int32_t kLodHidden = 2;   // everything off

    // Shows the meshes of a body level (1 to 3; anything else shows level 1).
    void SetBodyLevel(int32_t level);
    // Places the anchors for a body level and answers them.
    WheelInfo GetWheelInfo(int32_t level);
    void SetColor(state::IChangeColorVehicle& changer);
    // Height of the car's origin above the road for a wheel radius.
    float GetContactWheelPointOffset(float wheelRadius) const;
    void ExplodeFX(bool on);
    // A level-of-detail mesh became visible or stopped being visible.
    void OnLODShow(int32_t level);
    void OnLODHide(int32_t level);

    int32_t currentLevel = 1;                               // body level shown
    engine::Ref<engine::Transform> forwardWheel;            // front wheel anchor
    engine::Ref<engine::Transform> backWheel;               // back wheel anchor
    std::vector<MeshContainer> meshRenderers;               // the body's meshes
    EngineSoundEffect* engineSound = nullptr;               // on the body's object
    engine::Ref<engine::ParticleSystem> particleExplosion;  // the explosion
    engine::Ref<engine::Transform> centerOfMass;            // the rigid body's centre of mass
    engine::Ref<engine::GameObject> Collider_Road;          // meets the road and obstacles
    engine::Ref<engine::GameObject> TriggerShield;          // shown while the shield is on
    engine::Ref<engine::GameObject> Shadow;                 // level-of-detail parts
    engine::Ref<engine::GameObject> Light;
    engine::Ref<engine::GameObject> Effect;
    engine::Ref<engine::Transform> ledPosition;   // the LED kit hangs here
    engine::Ref<engine::Texture> decal;           // painted under the colour
    std::function<void(bool, bool)> OnShowWheel;  // (wheel components on, wheel meshes on)
    engine::Event<int32_t> OnSetBodyLevel;        // raised on every level change
    int32_t currentLODLevel = kLodHidden;         // level of detail shown

private:
    // Anchors' local positions from the container of a body level; logged when there is none.
    void SetUpWheel(int32_t level);
    void ApplyLod(int32_t level);
    void SetEffectAndLed(bool on);
};

}  // namespace race
