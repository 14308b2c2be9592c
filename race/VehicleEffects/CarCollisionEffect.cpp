/*
 * Turns collision callbacks into sparks, smoke, a crash sound and scrape trails. Enter and stay
 * callbacks record contacts in slideCollisionPoints, in both world and car space, and mark them
 * retained. FixedUpdate clears the marks and drops points that were not marked again, so a scrape
 * lasts only while callbacks keep confirming it.
 */
#include "race/VehicleEffects/CarCollisionEffect.h"

#include <cmath>

#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"

namespace race {

namespace {
constexpr size_t kExpectedSlidePoints = 16;  // room kept so scraping allocates nothing

bool IsCar(const engine::Collision& collision) {
    return collision.collider && collision.collider->CompareTag(core::GameConfig::CAR_TAG);
}
}  // namespace

void CarCollisionEffect::Awake() {
    slideCollisionPoints.reserve(kExpectedSlidePoints);
}

bool CarCollisionEffect::PositionShouldSpawnSparkOnCarCollision(float x, float z) {
    // Car space: x 0.8 with z 0.2 is on the flank, while x 0.8 with z 1.5 is too near the nose or
    // tail.
    return std::fabs(z) < 0.65f && std::fabs(x) > 0.6f;
}

bool CarCollisionEffect::LeavesTrail(bool isCar, engine::Vector3 local) const {
    return !isCar || PositionShouldSpawnSparkOnCarCollision(local.x, local.z);
}

int CarCollisionEffect::GetClosedPoint(engine::Vector3 local, float distance) const {
    for (size_t i = 0; i < slideCollisionPoints.size(); ++i) {
        // Returns the first match in storage order, which need not be the nearest.
        if (engine::Vector3::Distance(slideCollisionPoints[i].localPosition, local) < distance)
            return static_cast<int>(i);
    }
    return -1;
}

void CarCollisionEffect::OnCollisionEnter(const engine::Collision& collision) {
    const bool isCar = IsCar(collision);
    const float speedSquared = collision.relativeVelocity.sqrMagnitude();
    // Both limits are squared to spare a square root: 20 is about 4.5 m/s and 40 about 6.3 m/s.
    if (speedSquared > kBurstSpeedSquared) {
        if (engine::ParticleSystem* sparks = contactSparkVFX.Get()) sparks->Emit(15);
        if (engine::ParticleSystem* smoke = contactSmokeVFX.Get()) smoke->Emit(3);
        if (speedSquared > kSoundSpeedSquared && !collision.contacts.empty())
            PlayCrash(collision.contacts.front().point);
    }
    const engine::Vector3 velocity = m_Rigidbody ? m_Rigidbody->velocity() : engine::Vector3{};
    for (const engine::ContactPoint& contact : collision.contacts) {
        const engine::Vector3 local = transform()->InverseTransformPoint(contact.point);
        if (!LeavesTrail(isCar, local)) continue;
        slideCollisionPoints.push_back({contact.point, local, true});
        if (SparkSlidingParticle* trail = slidingSparkVFX.Get()) {
            // A new contact has no earlier point, so the trail starts where one step of travel
            // would put it: at 20 m/s and 0.02 s, 0.4 m back. Without a rigid body it starts at
            // the contact itself.
            trail->SetPosition(contact.point - velocity * engine::Time::fixedDeltaTime());
            trail->EmitDistance(contact.point);
        }
    }
}

void CarCollisionEffect::PlayCrash(engine::Vector3 point) {
    const engine::Transform* camera = cameraTransform.Get();
    core::AudioCue* cue = collisionSFX.Get();
    if (!camera || !cue) return;
    const float distance = engine::Vector3::Distance(transform()->position(), camera->position());
    if (!(distance < kSoundDistance)) return;
    // Full volume of 0.65 up to 5 m from the camera, falling to 0.325 near 20 m, where the check
    // above cuts the sound off. The distance is the car's, not the impact point's.
    if (core::AudioConfigurationSO* configuration = cue->Configuration())
        configuration->SetVolume(engine::Mathf::Clamp01((distance - 35.0f) / -30.0f) * 0.65f);
    cue->PlayAudioCue(point);
}

void CarCollisionEffect::OnCollisionStay(const engine::Collision& collision) {
    const bool isCar = IsCar(collision);
    for (const engine::ContactPoint& contact : collision.contacts) {
        // Matching is done in car space because a scraping spot stays nearly still on the car
        // while its world position moves on.
        const engine::Vector3 local = transform()->InverseTransformPoint(contact.point);
        if (!LeavesTrail(isCar, local)) continue;
        const int j = GetClosedPoint(local, kSamePointDistance);
        // A point seen for the first time is only stored; its trail begins with the next callback
        // that matches it.
        if (j < 0) {
            slideCollisionPoints.push_back({contact.point, local, true});
            continue;
        }
        SlideContactPoint& stored = slideCollisionPoints[static_cast<size_t>(j)];
        if (SparkSlidingParticle* trail = slidingSparkVFX.Get()) {
            trail->SetPosition(stored.worldPosition);
            trail->EmitDistance(contact.point);
        }
        // Replaced only after the trail has used the old world position as its start.
        stored = {contact.point, local, true};
    }
}

void CarCollisionEffect::FixedUpdate() {
    // Walking backwards lets erase shift only points already visited. A point marked in one step
    // is unmarked by the next sweep, and the sweep after that erases it unless OnCollisionStay has
    // marked it again.
    for (size_t i = slideCollisionPoints.size(); i-- > 0;) {
        SlideContactPoint& point = slideCollisionPoints[i];
        if (!point.retain) {
            slideCollisionPoints.erase(slideCollisionPoints.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            point.retain = false;
        }
    }
}

}  // namespace race
