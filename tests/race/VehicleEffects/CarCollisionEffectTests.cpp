/*
 * Feeds hand-made collisions to a car's collision effect and checks the spark and smoke bursts,
 * the crash sound and the sliding trail that result. The fixture wires particle systems, an audio
 * cue and a camera to the effect, and records each cue request that reaches the channel. Contacts
 * go straight to OnCollisionEnter and OnCollisionStay, and FixedUpdate is called by hand, so a
 * test decides exactly which steps happen and in what order. Scrapes live in
 * `slideCollisionPoints` between those calls.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/AudioSystem/AudioConfigurationSO.h"
#include "core/AudioSystem/AudioCue.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "race/VehicleEffects/CarCollisionEffect.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A car at the origin with its effects, a camera, a wall and another car; contacts are handed in directly.
class CarCollisionEffectTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A step of 0.125 s is exact in binary, so at a speed of 4 the car covers exactly 0.5 per
        // step and the trail lengths can be compared without drift.
        Time::SetFixedDeltaTime(0.125f);
        channel = AssetDatabase::Create<core::AudioCueEventChannelSO>("SFXChannel");
        // The volume is read while the request is being raised. The configuration is one shared
        // asset whose volume differs from hit to hit, so reading it later would give only the
        // latest value.
        channel->OnAudioCuePlayRequested.Add([this](core::AudioCuePlayRequest& request) {
            plays.push_back({request.position, request.configuration->Volume()});
        });
        configuration = AssetDatabase::Create<core::AudioConfigurationSO>("CrashConfig");
        auto* cue = AssetDatabase::Create<core::AudioCueSingleSO>("Crash");

        Engine::BeginBuild();
        car = GameObject::Create("Car");
        rigid = car->AddComponent<Rigidbody>();
        rigid->SetUseGravity(false);
        effect = car->AddComponent<race::CarCollisionEffect>();
        effect->m_Rigidbody = rigid;
        sparks = Particles("Sparks");
        smoke = Particles("Smoke");
        effect->contactSparkVFX = sparks;
        effect->contactSmokeVFX = smoke;
        trailSystem = Particles("Trail");
        trailSystem->shape().enabled = true;
        trailSystem->shape().shapeType = ParticleSystemShapeType::ConeVolume;
        trail = trailSystem->gameObject()->AddComponent<race::SparkSlidingParticle>();
        trail->ps = trailSystem;
        // Ten particles per unit of path: a trail of 0.5 yields 5.
        trail->rateOverDistance = 10.0f;
        effect->slidingSparkVFX = trail;
        auto* crash = car->AddComponent<core::AudioCue>();
        crash->m_Cue.m_AudioCue = cue;
        crash->m_Cue.m_AudioCueEventChannel = channel;
        crash->m_Cue.m_AudioConfiguration = configuration;
        effect->collisionSFX = crash;
        camera = GameObject::Create("Camera");
        effect->cameraTransform = camera->transform();
        wall = GameObject::Create("Wall")->AddComponent<BoxCollider>();
        otherCar = GameObject::Create("OtherCar")->AddComponent<BoxCollider>();
        // The tag is what separates the two colliders for the effect; both are otherwise plain
        // boxes.
        otherCar->gameObject()->SetTag("Car");
        Engine::EndBuild();
    }

    ParticleSystem* Particles(const char* name) {
        auto* system = GameObject::Create(name, car->transform())->AddComponent<ParticleSystem>();
        // With play on awake off, the particle counts start from zero and come only from what the
        // effect emits.
        system->main().playOnAwake = false;
        return system;
    }

    // The contact carries one point, and its relative velocity lies wholly along x, so `speed` is
    // also the magnitude of the impact. The car's own motion is set separately on its rigidbody.
    static Collision Contact(Collider* other, Vector3 point, float speed) {
        Collision collision;
        collision.collider = other;
        collision.relativeVelocity = {speed, 0.0f, 0.0f};
        collision.contacts.push_back({point, Vector3::left(), 0.0f, nullptr, other});
        return collision;
    }

    struct Play {
        Vector3 position;  // where the cue played
        float volume;      // the configuration's volume then
    };

    core::AudioCueEventChannelSO* channel = nullptr;
    core::AudioConfigurationSO* configuration = nullptr;
    GameObject* car = nullptr;
    Rigidbody* rigid = nullptr;
    race::CarCollisionEffect* effect = nullptr;
    ParticleSystem* sparks = nullptr;
    ParticleSystem* smoke = nullptr;
    ParticleSystem* trailSystem = nullptr;
    race::SparkSlidingParticle* trail = nullptr;
    GameObject* camera = nullptr;
    BoxCollider* wall = nullptr;
    BoxCollider* otherCar = nullptr;
    std::vector<Play> plays;
};

}  // namespace

// The rows bracket two speed thresholds: no burst at 4, a burst at 5, and a sound as well at 7. A
// burst is 18 particles, 3 of smoke and 15 of sparks. With the camera at 4 the volume is 0.65, at
// 10 it falls to five sixths of that, about 0.5417, and at 25 the cue is not requested at all,
// although the particles still appear.
TEST_F(CarCollisionEffectTest, ImpactBurstsAndSoundsByRelativeSpeedAndCameraDistance) {
    struct Case {
        float speed;
        float cameraDistance;
        int particles;  // sparks + smoke
        bool sound;
        float volume;
    };
    for (const Case& c : {Case{4.0f, 10.0f, 0, false, 0.0f}, Case{5.0f, 10.0f, 18, false, 0.0f},
                          Case{7.0f, 10.0f, 18, true, 0.5416667f}, Case{7.0f, 4.0f, 18, true, 0.65f},
                          Case{7.0f, 25.0f, 18, false, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.speed << " at " << c.cameraDistance);
        // No time passes between the rows, so particles and recorded cues of one row would
        // otherwise be counted in the next.
        sparks->Clear();
        smoke->Clear();
        plays.clear();
        camera->transform()->SetPosition({0.0f, 0.0f, -c.cameraDistance});
        effect->OnCollisionEnter(Contact(wall, {1.0f, 0.2f, 1.5f}, c.speed));
        EXPECT_EQ(sparks->particleCount() + smoke->particleCount(), c.particles);
        if (c.particles > 0) {
            EXPECT_EQ(smoke->particleCount(), 3);
        }
        // This has to be an assertion that stops the test, since `plays[0]` is read below and must
        // exist.
        ASSERT_EQ(plays.size(), c.sound ? 1u : 0u);
        if (!c.sound) continue;
        EXPECT_NEAR(plays[0].volume, c.volume, 1e-5f);
        EXPECT_EQ(plays[0].position, (Vector3{1.0f, 0.2f, 1.5f}));
    }
}

TEST_F(CarCollisionEffectTest, TrailsOnlyOnACarsFlankButOnAnyWall) {
    // The trail is drawn along the car's path, so the car needs a velocity for particles to
    // appear. The contact speed of 1 used below is too low for an impact burst.
    rigid->SetVelocity({0.0f, 0.0f, 4.0f});
    struct Case {
        const char* what;
        bool car;
        Vector3 point;
        bool trail;
    };
    // The car stands unrotated at the origin, so these points are also its local coordinates.
    // Against another car the point must be far enough out to the side: x = 0.9 leaves a trail,
    // while x = 0.5 at the same z does not. The wall is accepted even straight ahead.
    for (const Case& c : {Case{"head-on car", true, {0.2f, 0.3f, 0.65f}, false},
                          Case{"flank of a car", true, {0.9f, 0.3f, 0.2f}, true},
                          Case{"inner side of a car", true, {0.5f, 0.3f, 0.2f}, false},
                          Case{"wall ahead", false, {0.2f, 0.3f, 2.0f}, true}}) {
        SCOPED_TRACE(c.what);
        // A point left from the flank row would make the following row see one scrape where it
        // expects none.
        effect->slideCollisionPoints.clear();
        trailSystem->Clear();
        effect->OnCollisionEnter(Contact(c.car ? otherCar : wall, c.point, 1.0f));
        EXPECT_EQ(effect->slideCollisionPoints.size(), c.trail ? 1u : 0u);
        EXPECT_EQ(trailSystem->particleCount() > 0, c.trail);
    }
}

TEST_F(CarCollisionEffectTest, NewScrapeDrawsOneStepOfTrailBehindTheContact) {
    rigid->SetVelocity({0.0f, 0.0f, 4.0f});  // 0.5 per 0.125 s step
    effect->OnCollisionEnter(Contact(wall, {1.0f, 0.3f, 0.0f}, 1.0f));
    EXPECT_EQ(trailSystem->particleCount(), 5) << "0.5 of path at 10 per unit";
    EXPECT_FLOAT_EQ(trailSystem->shape().length, 0.5f);
    EXPECT_EQ(trail->transform()->position(), (Vector3{1.0f, 0.3f, 0.0f}));
    // The emitter's forward axis points against the velocity, so its cone volume covers the
    // stretch the car has just passed, from the contact at z = 0 back to z = -0.5.
    const Vector3 back = trail->transform()->forward();
    EXPECT_NEAR(back.z, -1.0f, 1e-5f) << "the emitter looks back along the path";
    for (const ParticleSystem::Particle& p : trailSystem->particles()) {
        EXPECT_LE(p.position.z, 1e-4f);
        EXPECT_GE(p.position.z, -0.5f - 1e-4f);
    }
}

// Each stored point has a `retain` flag that contact renews. A fixed step clears a set flag and
// keeps the point; a step that finds the flag already clear removes it. The car has no velocity
// here, so only the movement of the contact itself could produce a trail.
TEST_F(CarCollisionEffectTest, OngoingScrapeContinuesItsPointAndDropsItAStepAfterContactEnds) {
    effect->OnCollisionEnter(Contact(wall, {1.0f, 0.3f, 0.0f}, 1.0f));
    trailSystem->Clear();
    effect->FixedUpdate();
    ASSERT_EQ(effect->slideCollisionPoints.size(), 1u);
    EXPECT_FALSE(effect->slideCollisionPoints[0].retain);

    // The contact moved by 0.04, inside the matching distance of 0.05, so the stored point is
    // updated in place and its flag is set again.
    effect->OnCollisionStay(Contact(wall, {1.0f, 0.3f, 0.04f}, 1.0f));
    ASSERT_EQ(effect->slideCollisionPoints.size(), 1u) << "within 0.05 it continues the stored point";
    EXPECT_TRUE(effect->slideCollisionPoints[0].retain);
    EXPECT_EQ(effect->slideCollisionPoints[0].worldPosition, (Vector3{1.0f, 0.3f, 0.04f}));
    EXPECT_EQ(trailSystem->particleCount(), 0) << "0.04 of path is below the emission threshold";

    // This contact is 0.46 from the stored point, too far to match, so it is added as a second
    // one. The first keeps the flag it got from the previous call.
    effect->OnCollisionStay(Contact(wall, {1.0f, 0.3f, 0.5f}, 1.0f));
    EXPECT_EQ(effect->slideCollisionPoints.size(), 2u)
        << "a point further away starts a scrape without a trail";
    EXPECT_EQ(trailSystem->particleCount(), 0);

    // No contact is reported from here on. The first step only clears both flags, and the second
    // removes both points.
    effect->FixedUpdate();
    EXPECT_EQ(effect->slideCollisionPoints.size(), 2u);
    effect->FixedUpdate();
    EXPECT_TRUE(effect->slideCollisionPoints.empty());
    // The search is centred exactly where the second point was stored, so -1 can only mean that
    // the point is gone.
    EXPECT_EQ(effect->GetClosedPoint({1.0f, 0.3f, 0.5f}, 0.05f), -1);
}
