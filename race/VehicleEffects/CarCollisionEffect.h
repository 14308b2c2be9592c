#pragma once

#include <vector>

#include "core/AudioSystem/AudioCue.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "race/VehicleEffects/SlideContactPoint.h"
#include "race/VehicleEffects/SparkSlidingParticle.h"

namespace race {

// Shows a car's contacts: a spark and smoke burst on a hard impact, a crash sound near the camera, and
// spark trails along the points where the car scrapes a wall or another car's flank.
class CarCollisionEffect : public engine::Component {
public:
    static constexpr float kBurstSpeedSquared = 20.0f;  // squared relative speed of a burst
    static constexpr float kSoundSpeedSquared = 40.0f;  // and of the crash sound
    static constexpr float kSoundDistance = 20.0f;      // the crash sounds only this close to the camera
    static constexpr float kSamePointDistance = 0.05f;  // a contact this close to a stored one continues it

    void Awake() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;

    // The first stored point closer than distance to local (car space), or -1.
    int GetClosedPoint(engine::Vector3 local, float distance) const;
    // A contact on the car's flank.
    static bool PositionShouldSpawnSparkOnCarCollision(float x, float z);

    engine::Ref<engine::Transform> cameraTransform;       // the race camera
    engine::Ref<engine::ParticleSystem> contactSparkVFX;  // impact sparks
    engine::Ref<engine::ParticleSystem> contactSmokeVFX;  // impact smoke
    engine::Ref<SparkSlidingParticle> slidingSparkVFX;    // the scrape trail
    engine::Ref<core::AudioCue> collisionSFX;             // the crash sound
    std::vector<SlideContactPoint> slideCollisionPoints;  // scrapes of the last step
    engine::Ref<engine::Rigidbody> m_Rigidbody;           // the car's body

private:
    // A contact that draws a trail: any contact with something that is not a car, a flank one with a car.
    bool LeavesTrail(bool isCar, engine::Vector3 local) const;
    void PlayCrash(engine::Vector3 point);
};

}  // namespace race
