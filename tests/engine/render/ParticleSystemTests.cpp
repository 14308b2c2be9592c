/*
 * Checks particle counts, playback states and start positions by stepping a system through frames
 * of known length. The helper sets one birth every 1/8 s and a lifetime of 1 s, so the expected
 * counts follow from the elapsed time. Emit and Simulate act at once, while Play, Stop and Pause
 * decide what the following frames do. Later tests cover child systems, emitter shapes and start
 * sizes.
 */
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ParticleSystemTest : public EngineFixture {
protected:
    ParticleSystem* Make(bool playOnAwake = false) {
        // The build bracket holds the system back until its settings are in place, so playOnAwake
        // is already set when the system wakes.
        Engine::BeginBuild();
        auto* system = GameObject::Create("sparks")->AddComponent<ParticleSystem>();
        system->main().playOnAwake = playOnAwake;
        // Binary-exact numbers, so births and deaths land on frame boundaries exactly.
        system->main().startLifetime = 1.0f;
        system->main().duration = 2.0f;
        // Eight per second is one birth per 0.125 s frame, and with a lifetime of 1 s the count
        // settles at 8.
        system->emission().rateOverTime = 8.0f;
        Engine::EndBuild();
        return system;
    }
};

TEST_F(ParticleSystemTest, CountRisesWithEmissionAndFallsWithLifetime) {
    ParticleSystem* system = Make();
    system->main().loop = false;
    system->Play();
    Frames(4, 0.125);
    EXPECT_EQ(system->particleCount(), 4);
    Frames(4, 0.125);
    EXPECT_EQ(system->particleCount(), 8);
    Frames(8, 0.125);
    EXPECT_EQ(system->particleCount(), 8);  // lifetime 1 s: births and deaths balance
    EXPECT_FALSE(system->isPlaying());      // the 2 s cycle is over
    // At 2.5 s only the particles born after 1.5 s are left, which is four. Emission has ended,
    // but the system does not count as stopped until the last one is gone.
    Frames(4, 0.125);
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FALSE(system->isStopped());
    Frames(4, 0.125);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST_F(ParticleSystemTest, LoopingSystemKeepsEmittingAcrossCycles) {
    ParticleSystem* system = Make();
    system->Play();
    // 40 frames are 5 s, which is two full cycles of 2 s and 1 s into the third.
    Frames(40, 0.125);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_NEAR(system->time(), 1.0f, 1e-5f);
    system->main().simulationSpeed = 0.5f;
    system->Stop();
    // One second of frames is half a second for the system. With no births, the older four of the
    // eight particles die.
    Frames(8, 0.125);
    EXPECT_EQ(system->particleCount(), 4);  // half speed: half of the lifetime went by
}

TEST_F(ParticleSystemTest, StopKeepsOrClearsParticles) {
    ParticleSystem* system = Make(true);
    EXPECT_TRUE(system->isPlaying());
    Frames(4, 0.125);
    system->Stop();
    EXPECT_FALSE(system->isEmitting());
    EXPECT_EQ(system->particleCount(), 4);
    // The oldest particle was born in the first frame and is 0.75 s old after these three.
    Frames(3, 0.125);
    EXPECT_EQ(system->particleCount(), 4);  // none born, none old enough to die
    system->Play();
    Frames(2, 0.125);
    system->Stop(ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PauseFreezesAndEmitAndSimulateWorkAtOnce) {
    ParticleSystem* system = Make();
    // Emit adds particles without starting playback.
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 3);
    EXPECT_FALSE(system->isPlaying());
    system->Pause();
    // 2.5 s is well beyond the lifetime, so the particles survive only because the pause stops
    // their ageing.
    Frames(20, 0.125);
    EXPECT_EQ(system->particleCount(), 3);

    // Simulate restarts by default: the three emitted particles are gone, and half a second of
    // emission gives four. It leaves the system paused.
    system->Simulate(0.5f);
    EXPECT_TRUE(system->isPaused());
    EXPECT_EQ(system->particleCount(), 4);
    EXPECT_FLOAT_EQ(system->time(), 0.5f);
    // Passing false continues from 0.5 s instead of restarting, so time reaches 1 s and the count
    // 8.
    system->Simulate(0.5f, false);
    EXPECT_EQ(system->particleCount(), 8);
    system->Play();
    Frame(0.125);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 8);  // one born, the oldest died
    EXPECT_FLOAT_EQ(system->time(), 1.125f);

    system->main().maxParticles = 12;
    // Eight particles are alive, so only four of the hundred fit under the limit.
    system->Emit(100);
    EXPECT_EQ(system->particleCount(), 12);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAlongForwardAtStartSpeed) {
    ParticleSystem* system = Make();
    system->main().startSpeed = 10.0f;
    system->transform()->SetPosition({1, 2, 3});
    system->Emit(1);
    Frame(0.1);
    const ParticleSystem::Particle& p = system->particles().front();
    // Speed 10 for 0.1 s is a path of 1. The z check asks only for a mostly forward direction,
    // leaving room for some spread.
    EXPECT_NEAR(Vector3::Distance(p.position, {1, 2, 3}), 1.0f, 1e-4f);
    EXPECT_GT(p.position.z, 3.5f);
    // With the time scale at zero the next frame adds no age, so the lifetime stays at 1 - 0.1.
    Time::SetTimeScale(0.0f);
    Frame(0.1);
    EXPECT_NEAR(system->particles().front().remainingLifetime, 0.9f, 1e-4f);
}

}  // namespace

TEST_F(ParticleSystemTest, PlayAndStopReachChildSystemsOnlyWhenAsked) {
    ParticleSystem* parent = Make();
    Engine::BeginBuild();
    // This object has no particle system, so reaching the grandchild means searching the whole
    // hierarchy and not only direct children.
    GameObject* middle = GameObject::Create("middle", parent->transform());
    auto* grandchild = GameObject::Create("smoke", middle->transform())->AddComponent<ParticleSystem>();
    grandchild->main().playOnAwake = false;
    Engine::EndBuild();

    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(grandchild->isPlaying());
    parent->Stop(false);
    // Without an argument, Play and Stop include the systems below. Passing false limits them to
    // this one.
    parent->Play();
    EXPECT_TRUE(grandchild->isPlaying()) << "through an object without a system";
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    parent->Stop();
    EXPECT_FALSE(grandchild->isPlaying());
}

TEST_F(ParticleSystemTest, ConeVolumeShapeStartsParticlesAlongItsLengthInTheEmittersOrientation) {
    ParticleSystem* system = Make();
    system->transform()->SetPosition({2.0f, 0.0f, 0.0f});
    // Forward becomes the world's +x, so an emitter that ignored its rotation would spread
    // particles along z instead.
    system->transform()->SetRotation(Quaternion::LookRotation(Vector3::right()));
    ParticleSystem::ShapeModule& shape = system->shape();
    shape.enabled = true;
    shape.shapeType = ParticleSystemShapeType::ConeVolume;
    // Zero radius and angle shrink the volume to a line from x = 2 to x = 5. No frame runs after
    // Emit, so the positions read below are the starting ones.
    shape.radius = 0.0f;
    shape.angle = 0.0f;
    shape.length = 3.0f;
    system->Emit(50);
    float nearest = 10.0f;
    float farthest = 0.0f;
    for (const ParticleSystem::Particle& p : system->particles()) {
        EXPECT_NEAR(p.position.y, 0.0f, 1e-4f);
        EXPECT_NEAR(p.position.z, 0.0f, 1e-4f);
        EXPECT_NEAR(p.velocity.normalized().x, 1.0f, 1e-4f) << "they leave along the emitter's forward";
        nearest = std::min(nearest, p.position.x);
        farthest = std::max(farthest, p.position.x);
    }
    EXPECT_GE(nearest, 2.0f - 1e-4f);
    EXPECT_LE(farthest, 5.0f + 1e-4f);
    EXPECT_GT(farthest - nearest, 2.0f) << "spread over the length";

    // Clears the earlier particles, which would break the check that all of them start at x = 2.
    system->Clear();
    shape.shapeType = ParticleSystemShapeType::Cone;
    shape.radius = 0.5f;
    system->Emit(50);
    for (const ParticleSystem::Particle& p : system->particles()) {
        EXPECT_NEAR(p.position.x, 2.0f, 1e-4f) << "a cone starts on its base disc";
        // The disc stands across the forward direction x, so the radius is measured in y and z.
        EXPECT_LE(std::hypot(p.position.y, p.position.z), 0.5f + 1e-4f);
    }
}

TEST_F(ParticleSystemTest, PerAxisStartSizesDrawParticlesAtTheLargerSide) {
    ParticleSystem* system = Make();
    system->Emit(1);
    // The size is fixed at emission: the first particle keeps 1, and only the second takes the
    // larger of 300 and 500.
    system->main().startSize3D = true;
    system->main().startSizeX = 300.0f;
    system->main().startSizeY = 500.0f;
    system->Emit(1);
    ASSERT_EQ(system->particleCount(), 2);
    EXPECT_FLOAT_EQ(system->particles()[0].size, 1.0f);
    EXPECT_FLOAT_EQ(system->particles()[1].size, 500.0f);
}
