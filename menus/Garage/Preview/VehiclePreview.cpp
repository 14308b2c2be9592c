/*
 * Builds the car shown in the garage and turns the camera around it. UpdateVehicle replaces the
 * body and places wheels, LED mount and paint to fit it, while the other update methods change one
 * part each; the current names and colour are remembered to skip repeated work and to paint a new
 * body again. The methods ending in WithAnimation prepare a change and return functions with which
 * the caller drives or finishes it. Dragging and LateUpdate share the orbit root and the
 * rotateEnabled flag, so only one of them turns the view at a time. Awake must have stored the
 * camera poses before a reset.
 */
#include "menus/Garage/Preview/VehiclePreview.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/Shader.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Garage/GarageViewHandle.h"
#include "race/Vehicle/CarEffectByLevelController.h"
#include "race/Vehicle/MeshCarVisibleCallback.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "state/Vehicle/VehicleColorDataSO.h"

namespace menus {

using engine::Quaternion;
using engine::Vector3;

namespace {

// SnapVehicleToGround shifts the root vertically from here, so each rebuild starts from the same
// place and not from the previous car's height.
constexpr Vector3 kCarRootPosition{0.06f, -0.5f, 0.0f};  // where every rebuild puts the car root
constexpr float kShadowDistance = 10.0f;                 // while the preview is enabled
constexpr float kMaxPitch = 35.0f;                       // orbit tilt range, degrees
// A step covers 85 percent of the way: from a pitch of 10 towards a target of 20 it lands on 18.5.
constexpr float kDragFollow = 0.85f;                     // how far a drag step moves towards its target

// An angle in degrees brought into (-180, 180].
float SignedAngle(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, -190 becomes 170 and -180 becomes 180. Without this a slight upward tilt
    // reported as 350 would be clamped to the far end of the pitch range.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// The mesh a fresh body shows at a level: 1 and 2 their own, anything else the third.
engine::Mesh* BuildMesh(const race::MeshContainer& container, int32_t level) {
    // The fallback differs from LevelMesh: level 0 or 4 shows the third mesh here but the first
    // one there.
    if (level == 1) return container.meshLevel1.Get();
    if (level == 2) return container.meshLevel2.Get();
    return container.meshLevel3.Get();
}

// The mesh a level change shows: 2 and 3 their own, anything else the first.
engine::Mesh* LevelMesh(const race::MeshContainer& container, int32_t level) {
    // Used when only the level of an existing body changes; a level outside 2 and 3 falls back to
    // the first mesh.
    if (level == 3) return container.meshLevel3.Get();
    if (level == 2) return container.meshLevel2.Get();
    return container.meshLevel1.Get();
}

std::vector<engine::Renderer*> BodyRenderers(const race::VehicleBody* body) {
    std::vector<engine::Renderer*> renderers;
    // No body gives an empty list, so callers can paint without a test. Containers without a
    // renderer are left out, so positions in the list need not match those in meshRenderers.
    if (!body) return renderers;
    for (const race::MeshContainer& container : body->meshRenderers)
        if (engine::MeshRenderer* renderer = container.mesh.Get()) renderers.push_back(renderer);
    return renderers;
}

engine::Prefab FindTemplate(const std::string& key) {
    const engine::AssetEntry* entry = engine::Addressables::Catalog().Find(key);
    // An entry of another kind counts as missing. The empty prefab returned then tests false,
    // which is how callers notice the failure.
    if (!entry || entry->kind != engine::AssetKind::Template) {
        engine::Debug::LogError("VehiclePreview: no template under \"" + key + "\".");
        return {};
    }
    return entry->prefab;
}

// A body copy for the preview: no race physics, sound or visibility callbacks.
void StripRaceParts(engine::GameObject& copy, race::VehicleBody& body) {
    // Removal is immediate so that these parts are gone before the rest of the build goes on.
    // Inactive children are searched too, since they could be switched on later.
    for (auto* callback : copy.GetComponentsInChildren<race::MeshCarVisibleCallback>(true))
        engine::Object::DestroyImmediate(callback);
    for (auto* sound : copy.GetComponentsInChildren<race::EngineSoundEffect>(true))
        engine::Object::DestroyImmediate(sound);
    // The component it may point to has just been destroyed, so the body must not keep the
    // pointer.
    body.engineSound = nullptr;
    for (engine::Ref<engine::GameObject>* part : {&body.Collider_Road, &body.TriggerShield})
        if (engine::GameObject* object = part->Get()) engine::Object::DestroyImmediate(object);
}

}  // namespace

int32_t VehiclePreview::Slider() {
    // Looked up on the first call and kept, as the blend sets this property on each tween step.
    static const int32_t id = engine::Shader::PropertyToID("_Slider");
    return id;
}

void VehiclePreview::Awake() {
    // These poses are what ResetCamera returns to, so they have to be taken before a drag or the
    // automatic turn moves the camera.
    if (engine::Transform* camera = m_Camera.Get()) {
        m_InitCameraPos = camera->localPosition();
        m_InitCameraRotation = camera->localRotation();
    }
    if (engine::Transform* root = m_RootCamera.Get()) m_InitRootRotation = root->localRotation();
}

void VehiclePreview::OnEnable() {
    // The garage element's show event starts the automatic turn. OnDisable has to bind the same
    // object and method for the listener to be found and removed.
    Travion::FlowObservable::UIEvent<Travion::GarageElement>()->OnShowCompleted.Add(
        engine::Event<>::Listener::Bind(this, &VehiclePreview::ResumeRotate));
    ResetCamera();
    // The shadow distance is a global setting, so the old value is read before it is replaced and
    // OnDisable puts it back for the rest of the game.
    cachedShadowDistance = engine::QualitySettings::shadowDistance();
    engine::QualitySettings::SetShadowDistance(kShadowDistance);
}

void VehiclePreview::OnDisable() {
    Travion::FlowObservable::UIEvent<Travion::GarageElement>()->OnShowCompleted.Remove(
        engine::Event<>::Listener::Bind(this, &VehiclePreview::ResumeRotate));
    engine::QualitySettings::SetShadowDistance(cachedShadowDistance);
}

void VehiclePreview::ResetCamera() {
    if (engine::Transform* camera = m_Camera.Get()) {
        camera->SetLocalPosition(m_InitCameraPos);
        camera->SetLocalRotation(m_InitCameraRotation);
    }
    if (engine::Transform* root = m_RootCamera.Get()) root->SetLocalRotation(m_InitRootRotation);
}

void VehiclePreview::StopRotate() {
    // With the flag off LateUpdate no longer copies the anchor's pose, so the camera stays at the
    // starting pose set here.
    ResetCamera();
    rotateEnabled = false;
}

void VehiclePreview::ResumeRotate() {
    // In the reward view the flag is left as it is, so the camera stays still there even when a
    // cinematic ends or the show event fires. Without a handle the view counts as an ordinary one.
    const bool rewardView =
        m_Handle && m_Handle->ActiveData().viewType == state::GarageActiveData::ViewType::Reward;
    if (!rewardView) rotateEnabled = true;
}

void VehiclePreview::UIBeginDrag(const engine::PointerEventData& eventData) {
    rotateEnabled = false;
    // The first UIDrag measures its step from this point; without it the view would jump by the
    // distance from the previous drag's end.
    m_LastInput = eventData.position;
}

void VehiclePreview::UIDrag(const engine::PointerEventData& eventData) {
    const engine::Vector2 p = eventData.position;
    // Remembers the side for LateUpdate, so that after release the car goes on turning the way it
    // was dragged: 1 for a drag to the right, -1 for one to the left or with no sideways movement.
    rotateDirection = m_LastInput.x - p.x >= 0.0f ? -1 : 1;
    if (engine::Transform* root = m_RootCamera.Get()) {
        const Vector3 e = root->localEulerAngles();
        const float pitch = SignedAngle(e.x);
        // Vertical drags tilt at half the horizontal speed. Clamping the target keeps the tilt
        // between 0 and 35 degrees, however large one step is.
        const float target = std::clamp(pitch + rotateSpeed * 0.5f * (m_LastInput.y - p.y), 0.0f, kMaxPitch);
        root->SetLocalEulerAngles({pitch + (target - pitch) * kDragFollow, e.y, e.z});
        const Quaternion r = root->localRotation();
        // The turn is multiplied from the left, so it goes about the parent's upright axis and not
        // the tilted one; the view keeps its pitch and does not roll. r is read after the new
        // pitch is set and so contains it.
        const Quaternion q = Quaternion::AngleAxis((m_LastInput.x - p.x) * -rotateSpeed, Vector3::up());
        root->SetLocalRotation(Quaternion::Slerp(r, q * r, kDragFollow));
    }
    // LateUpdate returns early during a drag, so the camera has to be brought along here.
    FollowFlowCamera();
    m_LastInput = p;
}

void VehiclePreview::UIEndDrag(const engine::PointerEventData&) {
    rotateEnabled = true;
}

void VehiclePreview::LateUpdate() {
    if (!rotateEnabled) return;
    if (engine::Transform* root = m_RootCamera.Get()) {
        // Scaled by the frame time, so the speed is in degrees per second and does not depend on
        // the frame rate.
        const float degrees =
            autoRotateSpeed * static_cast<float>(rotateDirection) * engine::Time::deltaTime();
        root->SetLocalRotation(Quaternion::AngleAxis(degrees, Vector3::up()) * root->localRotation());
    }
    FollowFlowCamera();
}

void VehiclePreview::FollowFlowCamera() {
    engine::Transform* camera = m_Camera.Get();
    engine::Transform* anchor = m_FlowCamera.Get();
    // Copies the anchor's world pose, so callers turn the orbit root first and call this
    // afterwards.
    if (camera && anchor) camera->SetPositionAndRotation(anchor->position(), anchor->rotation());
}

void VehiclePreview::UpdateVehicle(const std::string& bodyTemplate, int32_t level, bool forceUpdate) {
    // An unchanged template is skipped even when the level differs, so a caller that changes the
    // level must force the rebuild or use UpdateLevel.
    if (bodyTemplate == currentBody && !forceUpdate) return;
    engine::GameObject* car = vehicle.Get();
    if (!car) return;
    car->transform()->SetLocalPosition(kCarRootPosition);
    // Stored before the lookup: a key without a template is reported once, and unforced calls with
    // the same key then return early while the old body stays in place.
    currentBody = bodyTemplate;
    const engine::Prefab prefab = FindTemplate(bodyTemplate);
    if (!prefab) return;
    // The new body becomes a sibling of the old one and takes over its local pose. The old one is
    // destroyed only near the end, so a failed build leaves a car on screen.
    engine::Transform* old = vehicleBodyContainer.Get();
    engine::Transform* parent = old ? old->parent() : car->transform();
    engine::GameObject* copy = engine::Instantiate(prefab, parent);
    auto* body = copy->GetComponent<race::VehicleBody>();
    if (!body) {
        engine::Debug::LogError("VehiclePreview: the template \"" + bodyTemplate + "\" has no car body.");
        engine::Object::DestroyImmediate(copy);
        return;
    }
    if (old) {
        copy->transform()->SetLocalPosition(old->localPosition());
        copy->transform()->SetLocalRotation(old->localRotation());
    }
    StripRaceParts(*copy, *body);
    for (race::MeshContainer& container : body->meshRenderers)
        if (engine::MeshFilter* filter = container.meshFilter.Get())
            filter->SetSharedMesh(BuildMesh(container, level));
    m_CurrentMeshFilter =
        body->meshRenderers.empty() ? nullptr : body->meshRenderers.front().meshFilter.Get();
    // Set in world space because the LED container and the body's mount point may have different
    // parents.
    if (engine::Transform* led = ledContainer.Get(); led && body->ledPosition)
        led->SetPosition(body->ledPosition->position());
    // Instantiated objects carry the template's layers; cameras and lights that select by layer
    // must treat the copy like the preview itself.
    SetLayerRecursively(*copy, gameObject()->layer());

    // Read only after the copy has its final pose, because the wheel positions come in world space
    // and are converted to the car root's space below.
    const race::WheelInfo wheels = body->GetWheelInfo(level);
    const Vector3 front = car->transform()->InverseTransformPoint(wheels.frontPosition);
    const Vector3 back = car->transform()->InverseTransformPoint(wheels.backPosition);
    // The body supplies one side only and the other is mirrored in x: a front wheel at (0.8, 0.3,
    // 1.2) gives a partner at (-0.8, 0.3, 1.2). The order is front, back, mirrored front, mirrored
    // back, and vehicleWheelObjects must follow it with no more than four entries.
    const std::array<std::pair<Vector3, Vector3>, 4> placement{
        std::pair{front, wheels.frontScale}, std::pair{back, wheels.backScale},
        std::pair{Vector3{-front.x, front.y, front.z}, wheels.frontScale},
        std::pair{Vector3{-back.x, back.y, back.z}, wheels.backScale}};
    for (size_t i = 0; i < vehicleWheelObjects.size(); ++i) {
        if (engine::MeshFilter* wheel = vehicleWheelObjects[i].Get()) {
            // The values are in the car root's space, so the wheels' parent has to share that
            // space for them to land on the axles.
            wheel->transform()->SetLocalPosition(placement[i].first);
            wheel->transform()->SetLocalScale(placement[i].second);
        }
    }
    if (old) engine::Object::DestroyImmediate(old->gameObject());
    vehicleBodyContainer = copy->transform();
    // Must be set before UpdateColor, which takes its renderers and decal from m_CurrentBody and
    // would otherwise still address the destroyed body.
    m_CurrentBody = body;
    vehicleBodyObjectRenderer =
        body->meshRenderers.empty() ? nullptr : body->meshRenderers.front().mesh.Get();
    // A fresh copy wears its template's paint, so the remembered colour is applied again; with
    // none remembered the template's look stays.
    UpdateColor(currentColor);
    // Comes after the wheels are placed, since the height is measured from the first of them.
    SnapVehicleToGround();
    shadowBodyObject = body->Shadow;
    effectObject = body->Effect;
    for (engine::GameObject* shown : {shadowBodyObject.Get(), effectObject.Get()})
        if (shown) shown->SetActive(true);
    if (auto* effects = copy->GetComponentInChildren<race::CarEffectByLevelController>(true))
        effects->OnCarLevelChangeIsNull(level);
}

void VehiclePreview::UpdateWheel(const std::string& wheelMesh, bool forceUpdate) {
    if (wheelMesh == currentWheel && !forceUpdate) return;
    if (engine::GameObject* car = vehicle.Get()) car->transform()->SetLocalPosition(kCarRootPosition);
    currentWheel = wheelMesh;
    engine::Mesh* mesh = engine::AssetDatabase::Find<engine::Mesh>(wheelMesh);
    for (const engine::Ref<engine::MeshFilter>& wheel : vehicleWheelObjects)
        if (wheel) wheel->SetSharedMesh(mesh);
    // The radius has to be renewed before the snap that uses it. Without a collider it is 0, and
    // the wheel's centre rather than its lower edge then ends up at ground height.
    currentWheelRadius = wheelCollider ? wheelCollider->radius() : 0.0f;
    SnapVehicleToGround();
}

void VehiclePreview::SnapVehicleToGround() {
    engine::GameObject* car = vehicle.Get();
    engine::MeshFilter* wheel = vehicleWheelObjects[0].Get();
    if (!car || !wheel) return;
    engine::Transform* self = transform();
    // Ground is y = 0 in this object's space, and d is how far the first wheel's lower edge is
    // above it. With the centre at 0.1 and a radius of 0.35, d is -0.25, so the car rises by 0.25
    // and the centre ends at 0.35. This relies on the wheel moving with the car root.
    const float d = self->InverseTransformPoint(wheel->transform()->position()).y - currentWheelRadius;
    Vector3 local = self->InverseTransformPoint(car->transform()->position());
    local.y -= d;
    car->transform()->SetPosition(self->TransformPoint(local));
}

void VehiclePreview::UpdateLed(const std::string& ledTemplate, Vector3 scale, bool forceUpdate) {
    if (ledTemplate == currentLed && !forceUpdate) return;
    engine::Transform* container = ledContainer.Get();
    if (!container) return;
    currentLed = ledTemplate;
    // The container holds one kit as its first child. It is removed before the lookup, so a key
    // without a template leaves the car without a kit instead of keeping the old one.
    if (container->childCount() > 0) engine::Object::DestroyImmediate(container->GetChild(0)->gameObject());
    const engine::Prefab prefab = FindTemplate(ledTemplate);
    if (!prefab) return;
    engine::GameObject* kit = engine::Instantiate(prefab, container);
    kit->transform()->SetLocalScale(scale);
    SetLayerRecursively(*kit, gameObject()->layer());
}

void VehiclePreview::UpdateColor(state::VehicleColorDataSO* color) {
    // Stored even when null: that forgets the paint for later bodies but leaves the present one as
    // it looks.
    currentColor = color;
    if (!color) return;
    const std::vector<engine::Renderer*> renderers = BodyRenderers(m_CurrentBody.Get());
    color->SetColor(renderers, m_CurrentBody ? m_CurrentBody->decal.Get() : nullptr);
}

void VehiclePreview::UpdateLevel(int32_t level) {
    // Swaps meshes on the existing body only; wheel positions, height and level effects keep the
    // state of the last UpdateVehicle.
    race::VehicleBody* body = m_CurrentBody.Get();
    if (!body) return;
    for (race::MeshContainer& container : body->meshRenderers)
        if (engine::MeshFilter* filter = container.meshFilter.Get())
            filter->SetSharedMesh(LevelMesh(container, level));
}

void VehiclePreview::SetLayerRecursively(engine::GameObject& object, int32_t layer) {
    object.SetLayer(layer);
    engine::Transform* t = object.transform();
    // The object itself is set first, then its children in depth, inactive ones included, since
    // the walk follows transforms.
    for (int i = 0; i < t->childCount(); ++i) SetLayerRecursively(*t->GetChild(i)->gameObject(), layer);
}

std::function<void()> VehiclePreview::UpdateWheelWithAnimation(const std::string& wheelMesh) {
    engine::Mesh* mesh = engine::AssetDatabase::Find<engine::Mesh>(wheelMesh);
    for (const engine::Ref<engine::MeshFilter>& wheel : vehicleWheelObjects) {
        if (!wheel) continue;
        // During the clip the outer wheel shows the default mesh while its first child carries the
        // new one, so both can be seen on the same axle.
        wheel->SetSharedMesh(m_DefaultWheelMesh.Get());
        engine::Transform* t = wheel->transform();
        if (t->childCount() == 0) continue;
        if (auto* inner = t->GetChild(0)->gameObject()->GetComponent<engine::MeshFilter>())
            inner->SetSharedMesh(mesh);
    }
    // currentWheel is still the old name until this runs. The update is forced because the outer
    // meshes were replaced above, so an equal name would not mean that the right mesh is showing.
    return [self = engine::Ref<VehiclePreview>(this), wheelMesh] {
        if (VehiclePreview* preview = self.Get()) preview->UpdateWheel(wheelMesh, true);
    };
}

std::function<void()> VehiclePreview::UpdateLedWithAnimation(const std::string& ledTemplate, Vector3 scale) {
    // Nothing changes until the caller runs the function, which may be at once or at the end of a
    // clip. It holds its own copy of the arguments and tests the preview, as it can outlive both.
    return [self = engine::Ref<VehiclePreview>(this), ledTemplate, scale] {
        if (VehiclePreview* preview = self.Get()) preview->UpdateLed(ledTemplate, scale, true);
    };
}

VehiclePreview::ColorAnimation VehiclePreview::UpdateColorWithAnimation(state::VehicleColorDataSO* color) {
    engine::Material* blend = m_AnimationBodyMaterial;
    const std::vector<engine::Renderer*> renderers = BodyRenderers(m_CurrentBody.Get());
    // The blend material's own colour is the paint being replaced.
    if (blend && currentColor) blend->SetColor(currentColor->colorSetting.color);
    // The new paint goes on before the materials are saved, so restore brings back what SetColor
    // left on the renderers and not the old look.
    if (color) color->SetColor(renderers, m_CurrentBody ? m_CurrentBody->decal.Get() : nullptr);
    currentColor = color;
    std::vector<std::pair<engine::Ref<engine::Renderer>, engine::Ref<engine::Material>>> saved;
    if (blend) {
        for (engine::Renderer* renderer : renderers) {
            engine::Material* own = renderer->sharedMaterial();
            saved.emplace_back(renderer, own);
            // The blend takes over the texture of the material it replaces, so the body keeps its
            // pattern while the colour changes.
            if (own) blend->SetMainTexture(own->mainTexture());
            renderer->SetSharedMaterial(blend);
        }
        // Starts the shared material at 0, where the setter's tween begins; a value left from an
        // earlier blend would show for a moment.
        blend->SetFloat(Slider(), 0.0f);
    }
    ColorAnimation animation;
    // Set even without a blend material, in which case it does nothing, so a caller's tween keeps
    // its length and still reaches its end.
    animation.setter = [blend = engine::Ref<engine::Material>(blend)](float value) {
        if (engine::Material* material = blend.Get()) material->SetFloat(Slider(), value);
    };
    // Has to run at the end, or the renderers would stay on the shared blend material. Without a
    // blend the list is empty, and renderers destroyed in the meantime are skipped.
    animation.restore = [saved = std::move(saved)] {
        for (const auto& [renderer, material] : saved)
            if (renderer) renderer->SetSharedMaterial(material.Get());
    };
    return animation;
}

}  // namespace menus
