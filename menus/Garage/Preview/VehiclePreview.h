#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventData.h"

namespace race {
class VehicleBody;
}
namespace state {
class VehicleColorDataSO;
}

namespace menus {

class GarageViewHandle;

// The garage's 3D car: assembled from catalogue parts (body mesh of the body level, wheels, LED kit,
// colour), orbited by dragging and turned slowly while nobody drags.
class VehiclePreview : public engine::Component {
public:
    // The "_Slider" property of the paint blend material.
    static int32_t Slider();

    // A colour change that blends in: the setter moves "_Slider" from 0 (old paint) to 1 (new paint),
    // the restore puts the body's own material back.
    struct ColorAnimation {
        std::function<void()> restore;
        std::function<void(float)> setter;
    };

    void ResetCamera();
    // Resets the camera and stops the automatic turn.
    void StopRotate();
    // Turns again, except in the garage's reward view.
    void ResumeRotate();

    // Bound to the preview's touch area.
    void UIBeginDrag(const engine::PointerEventData& eventData);
    void UIDrag(const engine::PointerEventData& eventData);
    void UIEndDrag(const engine::PointerEventData& eventData);

    // Builds the body from its template key at a body level; nothing when it is current and not forced.
    void UpdateVehicle(const std::string& bodyTemplate, int32_t level, bool forceUpdate);
    // Puts a wheel mesh (by name) on the four wheels; nothing when it is current and not forced.
    void UpdateWheel(const std::string& wheelMesh, bool forceUpdate);
    // Mounts an LED kit (template key) at a scale; nothing when it is current and not forced.
    void UpdateLed(const std::string& ledTemplate, engine::Vector3 scale, bool forceUpdate);
    void UpdateColor(state::VehicleColorDataSO* color);
    // The body copy takes the mesh of a body level.
    void UpdateLevel(int32_t level);
    void SnapVehicleToGround();
    static void SetLayerRecursively(engine::GameObject& object, int32_t layer);

    // The new wheel shows on the wheels' inner meshes; the action applies it for good.
    std::function<void()> UpdateWheelWithAnimation(const std::string& wheelMesh);
    // The action applies the LED kit.
    std::function<void()> UpdateLedWithAnimation(const std::string& ledTemplate, engine::Vector3 scale);
    // The new paint goes on the body under the blend material, at "_Slider" 0.
    ColorAnimation UpdateColorWithAnimation(state::VehicleColorDataSO* color);

    bool RotateEnabled() const { return rotateEnabled; }
    int32_t RotateDirection() const { return rotateDirection; }
    const std::string& CurrentBody() const { return currentBody; }
    const std::string& CurrentWheel() const { return currentWheel; }
    const std::string& CurrentLed() const { return currentLed; }
    state::VehicleColorDataSO* CurrentColor() const { return currentColor; }
    engine::MeshFilter* CurrentMeshFilter() const { return m_CurrentMeshFilter.Get(); }

    // ------------------------------------------------------------------ set in the template
    GarageViewHandle* m_Handle = nullptr;                     // whose view stops the automatic turn
    engine::Ref<engine::Transform> m_FlowCamera;              // camera anchor orbiting with the root
    engine::Ref<engine::Transform> m_RootCamera;              // orbit root
    engine::Ref<engine::Transform> m_Camera;                  // the rendering camera
    bool rotateEnabled = false;                               // the automatic turn runs
    int32_t rotateDirection = 1;                              // -1 after a drag to the left
    float rotateSpeed = 45.0f;                                // degrees per dragged pixel, halved for pitch
    float autoRotateSpeed = 10.0f;                            // degrees per second
    engine::Ref<engine::GameObject> vehicle;                  // the car root
    engine::Ref<engine::Renderer> vehicleBodyObjectRenderer;  // the body mesh's renderer
    engine::Ref<engine::Transform> vehicleBodyContainer;      // the current body object
    engine::Ref<engine::GameObject> shadowBodyObject;
    engine::Ref<engine::GameObject> effectObject;
    std::array<engine::Ref<engine::MeshFilter>, 4>
        vehicleWheelObjects;                              // front, back, front and back mirrored
    engine::Ref<engine::Transform> ledContainer;          // the LED kit hangs here
    engine::Ref<engine::WheelCollider> wheelCollider;     // its radius is the wheel radius
    engine::Ref<engine::Mesh> m_DefaultWheelMesh;         // the wheels' outer mesh during a wheel change
    engine::Material* m_AnimationBodyMaterial = nullptr;  // blends the old paint into the new by "_Slider"
    engine::Ref<engine::ParticleSystem> particleUpgrade;  // played on each stat upgrade

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    // The camera takes the orbiting anchor's world pose.
    void FollowFlowCamera();

    float currentWheelRadius = 0.0f;
    float cachedShadowDistance = 0.0f;  // restored when disabled
    std::string currentBody;            // template key of the body shown
    std::string currentWheel;           // mesh name of the wheels
    std::string currentLed;             // template key of the LED kit
    state::VehicleColorDataSO* currentColor = nullptr;
    engine::Vector2 m_LastInput;      // pointer position at the last drag step
    engine::Vector3 m_InitCameraPos;  // the camera's initial local pose
    engine::Quaternion m_InitCameraRotation;
    engine::Quaternion m_InitRootRotation;
    engine::Ref<engine::MeshFilter> m_CurrentMeshFilter;  // mesh filter of the body copy
    engine::Ref<race::VehicleBody> m_CurrentBody;         // the body copy's meshes and anchors
};

}  // namespace menus
