/*
 * Moves a computer car relative to the player and counts the physics steps for which its nitro
 * flame burns. The flame follows a small cycle: falling far enough behind arms it, coming back
 * into range lights it, and time, a large lead or the race end puts it out and disarms it. Both
 * distances are set by the test and stay put until set again, so a gap holds while steps are
 * counted. SetUp and StarRace must run before each race.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "race/NitroChallenge/ChallengeAINitro.h"
#include "race/support/TestActors.h"
#include "support/EngineFixture.h"

namespace {

// One computer car's flames against the player's car; the test moves both along the track.
class ChallengeAINitroTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Makes the step counts below readable as time: 175 steps are 3.5 s.
        engine::Time::SetFixedDeltaTime(0.02f);
        engine::Random::InitState(3);
        player = engine::GameObject::Create("Player")->AddComponent<test_actors::PlainMovement>();
        computer = engine::GameObject::Create("Computer")->AddComponent<test_actors::PlainMovement>();
        engine::Engine::BeginBuild();
        engine::GameObject* root = engine::GameObject::Create("AINitro");
        flames = root->AddComponent<race::ChallengeAINitro>();
        flames->m_Effect = root->transform();
        flames->m_NitroHaft = Flame("NitroHaft", root);
        flames->m_NitroFull = Flame("NitroFull", root);
        engine::Engine::EndBuild();
        flames->SetUp(player, computer);
        flames->StarRace();
    }
    static engine::ParticleSystem* Flame(const char* name, engine::GameObject* parent) {
        auto* flame =
            engine::GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
        // Keeps the particles still on creation, so a playing flame is one that was lit.
        flame->main().playOnAwake = false;
        return flame;
    }
    // Steps with the computer car `gap` metres ahead of the player (behind when negative).
    void StepsAt(float gap, int steps) {
        // Starting at 500 m leaves room for gaps to either side without a negative distance.
        player->VehicleStartDistanceTraveled(500.0f);
        computer->VehicleStartDistanceTraveled(500.0f + gap);
        Frames(steps);
    }
    // Steps until the flame's state changes, at most limit.
    int StepsUntilFlameIs(bool on, int limit = 400) {
        int steps = 0;
        // If the state never changes the limit is returned, which is far from the counts expected
        // and so fails the caller's check.
        while (flames->IsUsingNitro() != on && steps < limit) {
            Frame();
            ++steps;
        }
        return steps;
    }

    test_actors::PlainMovement* player = nullptr;
    test_actors::PlainMovement* computer = nullptr;
    race::ChallengeAINitro* flames = nullptr;
};

}  // namespace

TEST_F(ChallengeAINitroTest, ACarThatNeverFallsBehindNeverBurns) {
    // The gaps run from just short of falling behind to just short of the 50 m lead, and at none
    // of them may an unarmed flame light.
    for (const float gap : {-9.0f, 0.0f, 30.0f, 49.0f}) {
        StepsAt(gap, 30);
        EXPECT_FALSE(flames->IsUsingNitro()) << gap;
    }
}

TEST_F(ChallengeAINitroTest, AFlameNeedsTheCarToFallBehindAndLastsAtMostThreeAndAHalfSeconds) {
    StepsAt(-11.0f, 2);  // armed, but too far behind to burn
    EXPECT_TRUE(flames->IsArmed());
    EXPECT_FALSE(flames->IsUsingNitro());
    StepsAt(5.0f, 1);
    EXPECT_TRUE(flames->IsUsingNitro());
    EXPECT_NEAR(StepsUntilFlameIs(false), 175, 1);  // 3.5 s with the gap still inside the window
    EXPECT_FALSE(flames->IsArmed());
    // Four seconds inside the window that lit it before: without being armed again it stays out.
    StepsAt(5.0f, 200);
    EXPECT_FALSE(flames->IsUsingNitro());

    // Re-armed by falling behind again; running 50 m ahead ends the flame early.
    StepsAt(-20.0f, 1);
    StepsAt(0.0f, 10);
    EXPECT_TRUE(flames->IsUsingNitro());
    StepsAt(50.0f, 1);
    EXPECT_FALSE(flames->IsUsingNitro());
    EXPECT_FALSE(flames->IsArmed());
}

TEST_F(ChallengeAINitroTest, TheRaceEndPutsTheFlameOut) {
    // Seeded so the first flame draws a particle.
    StepsAt(-11.0f, 1);
    StepsAt(0.0f, 1);
    ASSERT_TRUE(flames->IsUsingNitro());
    // Fetched while it burns, so the checks after the finish look at the very particle system that
    // was lit.
    engine::ParticleSystem* burning = flames->Flame().CurrentParticleSystem();
    ASSERT_NE(burning, nullptr);
    EXPECT_TRUE(burning->isPlaying());
    flames->OnRaceComplete();
    EXPECT_FALSE(flames->IsUsingNitro());
    EXPECT_FALSE(burning->isPlaying());
    EXPECT_FALSE(burning->gameObject()->activeSelf());
    EXPECT_FALSE(flames->gameObject()->activeSelf());
}

TEST_F(ChallengeAINitroTest, AFlameCutShortByTheFinishDoesNotShortenTheNextRacesFlame) {
    StepsAt(-11.0f, 1);
    // About two seconds of burning, which leaves some 1.5 s unused when the finish comes.
    StepsAt(0.0f, 100);
    ASSERT_TRUE(flames->IsUsingNitro());
    flames->OnRaceComplete();

    // The finish switched the flames' object off, so the next race has to set it up and start it
    // again.
    flames->SetUp(player, computer);
    flames->StarRace();
    StepsAt(-11.0f, 1);
    StepsAt(0.0f, 1);
    ASSERT_TRUE(flames->IsUsingNitro());
    // The added 1 is the step that lit the flame. Time carried over from the first race would end
    // this one after about 75 steps.
    EXPECT_NEAR(1 + StepsUntilFlameIs(false), 175, 1);
}
