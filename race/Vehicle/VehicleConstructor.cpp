/*
 * Builds a car in four steps that share the control's body reference. ConstructBody has to come
 * first: the wheel, colour and LED steps read their positions and parts from the body it mounts,
 * and do nothing when there is none. Mounting another body therefore means running the other three
 * again.
 */
#include "race/Vehicle/VehicleConstructor.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "state/Vehicle/VehicleColorDataSO.h"

namespace race {

void VehicleConstructor::Construct(int32_t level, bool isPlayer) {
    ConstructBody(level, isPlayer);
    ConstructWheel(level);
    ConstructColor();
    ConstructLed();
}

void VehicleConstructor::ConstructBody(int32_t level, bool isPlayer) {
    VehicleBodyControl* control = vehicleBodyControl.Get();
    if (!control) return;
    if (VehicleBody* old = control->body.Get()) engine::Object::DestroyImmediate(old->gameObject());
    // Cleared before the new body is created, so that a template without a VehicleBody leaves the
    // car bodiless and the later steps return early.
    control->body = nullptr;
    engine::GameObject* instance = engine::Instantiate(bodyTemplate, control->transform());
    VehicleBody* body = instance ? instance->GetComponent<VehicleBody>() : nullptr;
    if (!body) return;
    body->SetBodyLevel(level);
    control->body = body;
    control->SetCenterOfMass(body->centerOfMass.Get());
    if (body->engineSound) body->engineSound->SetAsPlayer(isPlayer);
}

void VehicleConstructor::ConstructWheel(int32_t level) {
    VehicleBodyControl* control = vehicleBodyControl.Get();
    VehicleBody* body = control ? control->body.Get() : nullptr;
    if (!body) return;
    const WheelInfo info = body->GetWheelInfo(level);
    const engine::Transform& car = *control->transform();
    // The body reports world positions for one wheel per axle. In car space the other side is the
    // same point with x negated: 0.8 gives -0.8. The order must match wheelSuspensions, front pair
    // then back pair.
    const engine::Vector3 front = car.InverseTransformPoint(info.frontPosition);
    const engine::Vector3 back = car.InverseTransformPoint(info.backPosition);
    const std::array<engine::Vector3, 4> positions{front, engine::Vector3{-front.x, front.y, front.z}, back,
                                                   engine::Vector3{-back.x, back.y, back.z}};
    const std::array<engine::Vector3, 4> scales{info.frontScale, info.frontScale, info.backScale,
                                                info.backScale};
    for (size_t i = 0; i < positions.size(); ++i) {
        WheelSuspension* wheel = control->wheelSuspensions[i].Get();
        if (!wheel) continue;
        wheel->transform()->SetLocalPosition(positions[i]);
        wheel->transform()->SetLocalScale(scales[i]);
        if (engine::MeshFilter* filter = wheel->meshFilter.Get()) filter->SetSharedMesh(meshWheel.Get());
    }
    // The callback belongs to this body, so each new body needs it set again. It holds a Ref and
    // checks it, because the control may be gone when the body calls.
    body->OnShowWheel = [self = engine::Ref<VehicleBodyControl>(control)](bool components, bool meshes) {
        if (VehicleBodyControl* drive = self.Get()) drive->ShowWheel(components, meshes);
    };
}

void VehicleConstructor::ConstructColor() {
    VehicleBodyControl* control = vehicleBodyControl.Get();
    VehicleBody* body = control ? control->body.Get() : nullptr;
    if (!body) return;
    // Hidden even when no colour is chosen; a null color leaves the body's own paint.
    if (engine::GameObject* shield = body->TriggerShield.Get()) shield->SetActive(false);
    if (color) body->SetColor(*color);
}

void VehicleConstructor::ConstructLed() {
    VehicleBodyControl* control = vehicleBodyControl.Get();
    VehicleBody* body = control ? control->body.Get() : nullptr;
    engine::Transform* anchor = body ? body->ledPosition.Get() : nullptr;
    if (!anchor) return;
    // The old kit goes at once, before the new one becomes a child of the same anchor.
    if (anchor->childCount() > 0) engine::Object::DestroyImmediate(anchor->GetChild(0)->gameObject());
    // currentLedActive records the new kit as showing, and createNewLed keeps IsGrounded from
    // hiding it until StartRace clears the flag.
    control->currentLedActive = control->createNewLed = true;
    control->led = engine::Instantiate(ledTemplate, anchor);
    if (engine::GameObject* kit = control->led.Get()) kit->transform()->SetLocalScale(ledScale);
}

}  // namespace race
