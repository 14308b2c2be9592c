/*
 * Turns the state that other code sets (throttle, boost, steering) into drag, steer angle, wheel
 * torque, body forces and engine RPM, once per physics step. The ground test feeds drag, torque
 * and down force, and switches the LED kit on the way. Awake has to run first, because the step
 * returns without targetRigid and the boost tween is tagged with instanceID.
 */
#include "race/Vehicle/VehicleBodyControl.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "race/VehicleEffects/EngineSoundEffect.h"

namespace race {

namespace {
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kWheelRest = 0.001f;  // steer angle and torque of a released wheel
}  // namespace

void VehicleBodyControl::Awake() {
    targetRigid = GetComponent<engine::Rigidbody>();
    // While targetRigid is unset, SetCenterOfMass only stores its transform, so a centre assigned
    // before this point reaches the rigid body here.
    if (targetRigid && centerOfMass) SetCenterOfMass(centerOfMass.Get());
    instanceID = GetInstanceID();
}

void VehicleBodyControl::UpdatePhysics() {
    engine::Rigidbody* rigid = targetRigid.Get();
    if (!rigid) return;
    const engine::Transform& self = *transform();
    // Signed speed along the car's own forward axis: sideways sliding does not count, rolling
    // backwards is negative, and 20 m/s gives 72.
    const float speed = self.InverseTransformDirection(rigid->velocity()).z * kKmhPerMetrePerSecond;
    const bool grounded = IsGrounded();

    if (isThrottle) {
        rigid->SetDrag(grounded ? 0.1f : 0.0f);
    } else {
        rigid->SetDrag(grounded ? 0.55f : 0.01f);
    }

    // At a share of 0.2, steering 10 from angle 0 gives 2, then 3.6, then 4.88. The clamp keeps
    // larger shares from overshooting.
    const float steerShare = engine::Mathf::Clamp01(steerSpeed);
    for (const engine::Ref<engine::WheelCollider>& wheel : turnWheel) {
        if (engine::WheelCollider* w = wheel.Get())
            w->SetSteerAngle(w->steerAngle() + (steering - w->steerAngle()) * steerShare);
    }

    const float drive = grounded && isThrottle ? 1.0f : 0.0f;
    // At 50 km/h the default curve gives 300, so each wheel gets 300 × 4 × 0.25 = 300. Coasting or
    // airborne, the 0 is still written and clears the previous step's torque.
    const float torque = drive * motorTorque.Evaluate(speed) * diffGearing * 0.25f;
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (!suspension) continue;
        if (engine::WheelCollider* w = suspension->wheelCollider.Get()) w->SetMotorTorque(torque);
    }

    if (isBoosting) rigid->AddForce(self.forward() * (boostForce * boostForceFactor));
    if (grounded) rigid->AddForce(-self.up() * (speed * downForce));

    if (VehicleBody* mounted = body.Get(); mounted && mounted->engineSound) {
        EngineSoundEffect& engineSound = *mounted->engineSound;
        // The RPM moves a tenth of the way towards 30 per km/h: at 100 km/h, 1000 becomes 1200.
        const float rpm = engineSound.EngineRPM();
        engineSound.SetEngineRPM(rpm + (speed * 30.0f - rpm) * 0.1f);
    }
}

bool VehicleBodyControl::IsGrounded() {
    // Physics steps within one frame share the first answer, and only that first call can switch
    // the LED kit.
    const int64_t frame = engine::Time::frameCount();
    if (lastGroundCheck == frame) return isGrounded;
    lastGroundCheck = frame;
    int count = 0;
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (!suspension) continue;
        if (const engine::WheelCollider* w = suspension->wheelCollider.Get(); w && w->isGrounded()) ++count;
    }
    isGrounded = count > 0;
    // The kit needs three wheels down, while one is enough for grounded. SetActive runs only on a
    // change, so currentLedActive must match the kit's real state.
    const bool showLed = count >= 3 || createNewLed;
    if (showLed != currentLedActive) {
        currentLedActive = showLed;
        if (engine::GameObject* kit = led.Get()) kit->SetActive(showLed);
    }
    return isGrounded;
}

void VehicleBodyControl::SetCenterOfMass(engine::Transform* t) {
    centerOfMass = t;
    if (t && targetRigid) targetRigid->SetCenterOfMass(t->localPosition());
}

void VehicleBodyControl::ReleaseWheels() {
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (!suspension) continue;
        if (engine::WheelCollider* w = suspension->wheelCollider.Get()) {
            w->SetSteerAngle(kWheelRest);
            w->SetMotorTorque(kWheelRest);
        }
    }
}

void VehicleBodyControl::Explode() {
    if (targetRigid) targetRigid->SetDrag(0.8f);
    if (body) body->ExplodeFX(true);
    ReleaseWheels();
}

void VehicleBodyControl::ResetState() {
    if (engine::Rigidbody* rigid = targetRigid.Get()) {
        rigid->SetVelocity({});
        rigid->SetAngularVelocity({});
    }
    if (body) body->ExplodeFX(false);
    ReleaseWheels();
    isThrottle = isBoosting = false;
}

void VehicleBodyControl::UsingNitro() {
    // A fade still running from NitroExpires would keep overwriting the factor set below, so it is
    // ended first.
    engine::Tweens::Kill(instanceID);
    boostForceFactor = kNitroBoostFactor;
    SetUpLayer(core::GameConfig::SHIELD_LAYER);
    isThrottle = isBoosting = true;
}

void VehicleBodyControl::NitroExpires(float time) {
    if (time != 0.0f) {
        // Fading from 8 over 2 seconds, the factor is 4.5 after 1. isBoosting stays set, so the
        // plain boostForce keeps pushing afterwards. Both lambdas hold a bare this, hence the
        // link.
        engine::Tweens::To<float>([this] { return boostForceFactor; },
                                  [this](float v) { boostForceFactor = v; }, 1.0f, time)
            .SetEase(engine::Ease::Linear)
            .SetId(instanceID)
            .SetLink(this);
    } else {
        boostForceFactor = 1.0f;
    }
    SetUpLayer(core::GameConfig::CAR_LAYER);
}

void VehicleBodyControl::StartRace() {
    boostForceFactor = 1.0f;
    createNewLed = false;
}

// Nitro and shield write the same collider's layer, so the last call decides.
void VehicleBodyControl::SetUpLayer(int32_t layer) {
    if (!body) return;
    if (engine::GameObject* road = body->Collider_Road.Get()) road->SetLayer(layer);
}

void VehicleBodyControl::SetUpShield(bool on) {
    if (body) {
        if (engine::GameObject* shield = body->TriggerShield.Get()) shield->SetActive(on);
    }
    SetUpLayer(on ? core::GameConfig::SHIELD_LAYER : core::GameConfig::CAR_LAYER);
}

void VehicleBodyControl::ShowWheel(bool components, bool meshes) {
    for (const engine::Ref<WheelSuspension>& suspension : wheelSuspensions) {
        if (WheelSuspension* s = suspension.Get()) {
            s->SetEnabled(components);
            if (engine::MeshRenderer* renderer = s->meshRender.Get()) renderer->SetEnabled(meshes);
        }
    }
}

}  // namespace race
