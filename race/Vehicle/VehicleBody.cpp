/*
 * Keeps two independent states for a car body: the body level, which picks meshes and wheel
 * anchors, and the level of detail, which switches shadow, light, effects and wheels. SetBodyLevel
 * swaps meshes but doesn't move the anchors; GetWheelInfo does that. Visibility callbacks enter
 * through OnLODShow and OnLODHide, which change parts only when the level of detail really
 * changes.
 */
#include "race/Vehicle/VehicleBody.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "state/Vehicle/IChangeColorVehicle.h"

namespace race {

namespace {
// An empty reference is skipped, so a body may lack any of these parts.
void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.Get()) go->SetActive(on);
}
void SetActive(const engine::Ref<engine::Transform>& transform, bool on) {
    if (engine::Transform* t = transform.Get()) t->gameObject()->SetActive(on);
}
}  // namespace

void VehicleBody::SetBodyLevel(int32_t level) {
    currentLevel = level;
    // Raised before the meshes are swapped: listeners already read the new currentLevel, but the
    // filters still hold the old meshes.
    OnSetBodyLevel.Raise(level);
    for (MeshContainer& container : meshRenderers) {
        engine::MeshFilter* filter = container.meshFilter.Get();
        if (!filter) continue;
        const engine::Ref<engine::Mesh>& mesh = level == 3   ? container.meshLevel3
                                                : level == 2 ? container.meshLevel2
                                                             : container.meshLevel1;
        filter->SetSharedMesh(mesh.Get());
    }
}

WheelInfo VehicleBody::GetWheelInfo(int32_t level) {
    currentLevel = level;
    // The anchors must be moved first, because the world positions read below follow from the
    // local ones set here.
    SetUpWheel(level);
    WheelInfo info;
    if (engine::Transform* front = forwardWheel.Get()) {
        info.frontPosition = front->position();
        info.frontScale = front->localScale();
    }
    if (engine::Transform* back = backWheel.Get()) {
        info.backPosition = back->position();
        info.backScale = back->localScale();
    }
    return info;
}

void VehicleBody::SetUpWheel(int32_t level) {
    // Levels 1, 2 and 3 map to entries 0, 1 and 2, and levels outside that range use the nearest
    // end, so 5 gives 2. With too few entries the anchors stay where they were.
    const size_t index = static_cast<size_t>(std::clamp(level - 1, 0, 2));
    if (index >= meshRenderers.size()) {
        engine::Debug::LogError("VehicleBody has no wheel anchors for body level " + std::to_string(level),
                                this);
        return;
    }
    const MeshContainer& container = meshRenderers[index];
    if (engine::Transform* front = forwardWheel.Get()) front->SetLocalPosition(container.forwardWheel);
    if (engine::Transform* back = backWheel.Get()) back->SetLocalPosition(container.backWheel);
}

void VehicleBody::SetColor(state::IChangeColorVehicle& changer) {
    std::vector<engine::Renderer*> renderers;
    renderers.reserve(meshRenderers.size());
    for (const MeshContainer& container : meshRenderers) renderers.push_back(container.mesh.Get());
    changer.SetColor(renderers, decal.Get());
}

float VehicleBody::GetContactWheelPointOffset(float wheelRadius) const {
    const float anchorHeight = forwardWheel ? forwardWheel->localPosition().y : 0.0f;
    // The wheel centre must sit one radius above the road. With radius 0.35, body height 0.1 and
    // anchor height 0.05, the origin goes 0.35 − 0.15 = 0.2 above it.
    return wheelRadius - (transform()->localPosition().y + anchorHeight);
}

void VehicleBody::ExplodeFX(bool on) {
    engine::ParticleSystem* explosion = particleExplosion.Get();
    if (!explosion) return;
    // Activated before Play, since particles on an inactive object don't run.
    explosion->gameObject()->SetActive(on);
    if (on) explosion->Play();
}

void VehicleBody::OnLODShow(int32_t level) {
    const int32_t old = currentLODLevel;
    currentLODLevel = level;
    if (old == level) return;
    // Shadow and Light are on at both of these levels, so only Effect and ledPosition need
    // switching.
    if (old == kLodReduced && level == kLodFull) {
        SetEffectAndLed(true);
    } else if (old == kLodFull && level == kLodReduced) {
        SetEffectAndLed(false);
    } else {
        ApplyLod(level);
    }
}

void VehicleBody::OnLODHide(int32_t level) {
    // Only the level now shown can hide the body. When detail drops from 0 to 1 and the new mesh
    // reports first, the late hide of 0 finds 1 current and is ignored.
    if (currentLODLevel != kLodHidden && currentLODLevel == level) OnLODShow(kLodHidden);
}

void VehicleBody::ApplyLod(int32_t level) {
    const bool full = level == kLodFull;
    const bool visible = level == kLodFull || level == kLodReduced;
    SetActive(Shadow, visible);
    SetActive(Light, visible);
    SetEffectAndLed(full);
    // The callback is optional, and calling an empty std::function would throw. The reduced level
    // passes (false, true).
    if (OnShowWheel) OnShowWheel(full, visible);
}

void VehicleBody::SetEffectAndLed(bool on) {
    SetActive(Effect, on);
    SetActive(ledPosition, on);
}

}  // namespace race
