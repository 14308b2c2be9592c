/*
 * Checks that a car entering a trigger starts the linked show, and that the show is paced by that
 * car's speed. The fixture builds one link of each kind with everything switched off, so whatever
 * runs later was started by a link. Tests make a car with AddCar and hand its collider to the
 * links through EnterAll, which calls OnTriggerEnter directly, so no physics overlap is needed. A
 * link remembers that it has fired in isPlayed, which has to be cleared before it can fire again.
 * TriggerEventObject is tested apart, with a plain collider.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineFollower.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/PlayerMovement.h"
#include "race/ObstacleLinks/TriggerEventObject.h"
#include "race/ObstacleLinks/TriggerLinkToAnim.h"
#include "race/ObstacleLinks/TriggerLinkToSplineFollow.h"
#include "race/ObstacleLinks/TriggerLinkToVFX.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;

namespace {

// The three trigger links, each with its show: a clip, two path followers and two particle systems.
class TriggerLinkTest : public EngineFixture {
protected:
    // Objects are created and wired between BeginBuild and EndBuild, and the closing Frame runs
    // only after the links have their targets. Keep new props inside that bracket.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Engine::BeginBuild();
        GameObject* prop = GameObject::Create("Gate");
        clips = prop->AddComponent<engine::Animation>();
        // Automatic play is off here, as it is for the particle systems below, so a playing state
        // can only come from a link.
        clips->SetPlayAutomatically(false);
        clips->AddClip(engine::AssetDatabase::Create<engine::AnimationClip>("Open", 10.0f, false), "Open");
        animLink = GameObject::Create("AnimLink")->AddComponent<TriggerLinkToAnim>();
        animLink->anim = clips;

        auto* path = GameObject::Create("Path")->AddComponent<engine::Spline>();
        path->SetPoints({{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 50.0f}, {0.0f, 0.0f, 100.0f}}, false);
        followLink = GameObject::Create("FollowLink")->AddComponent<TriggerLinkToSplineFollow>();
        for (int i = 0; i < 2; ++i) {
            auto* follower =
                GameObject::Create("Bird" + std::to_string(i))->AddComponent<engine::SplineFollower>();
            follower->SetSpline(path);
            // The speeds differ, 5 and 6, so a test can tell scaling each follower's own speed
            // from giving both the same one.
            follower->SetFollowSpeed(5.0f + static_cast<float>(i));
            follower->SetEnabled(false);
            followers.push_back(follower);
            followLink->splineFollowers.emplace_back(follower);
        }

        vfxLink = GameObject::Create("VfxLink")->AddComponent<TriggerLinkToVFX>();
        for (int i = 0; i < 2; ++i) {
            GameObject* burst = GameObject::Create("Firework" + std::to_string(i));
            auto* system = burst->AddComponent<engine::ParticleSystem>();
            system->main().playOnAwake = false;
            auto* spark =
                GameObject::Create("Spark", burst->transform())->AddComponent<engine::ParticleSystem>();
            spark->main().playOnAwake = false;
            // Only the parent system is linked, while systems also lists its spark; AllPlaying
            // therefore proves that children are started too.
            vfxLink->particles.emplace_back(system);
            systems.push_back(system);
            systems.push_back(spark);
        }
        engine::Engine::EndBuild();
        Frame();
    }

    // A car body whose collider is tagged "Car", moving at a surface speed.
    template <class Movement>
    engine::BoxCollider* AddCar(const std::string& name, float surfaceSpeed, const char* tag = "Car") {
        // The movement sits on the root and the tagged collider on a child, so a link has to get
        // from the collider it receives to the movement above it. Gravity is off to keep the body
        // from falling.
        GameObject* root = GameObject::Create(name);
        root->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        root->AddComponent<Movement>()->surfaceSpeed = surfaceSpeed;
        GameObject* shell = GameObject::Create("Collider_Road", root->transform());
        shell->SetTag(tag);
        auto* collider = shell->AddComponent<engine::BoxCollider>();
        Frame();
        return collider;
    }
    std::vector<TriggerLinkTo_Base*> Links() const { return {animLink, followLink, vfxLink}; }
    void EnterAll(engine::Collider& car) const {
        for (TriggerLinkTo_Base* link : Links()) link->OnTriggerEnter(car);
    }
    // The state must exist under the name Open, since the pointer is used unchecked.
    float ClipSpeed() const { return clips->GetState("Open")->speed; }
    bool AnyPlaying() const {
        for (const engine::ParticleSystem* system : systems)
            if (system->isPlaying()) return true;
        return false;
    }
    bool AllPlaying() const {
        for (const engine::ParticleSystem* system : systems)
            if (!system->isPlaying()) return false;
        return true;
    }

    engine::Animation* clips = nullptr;
    TriggerLinkToAnim* animLink = nullptr;
    TriggerLinkToSplineFollow* followLink = nullptr;
    std::vector<engine::SplineFollower*> followers;
    TriggerLinkToVFX* vfxLink = nullptr;
    std::vector<engine::ParticleSystem*> systems;  // the linked systems and their children
};

}  // namespace

TEST_F(TriggerLinkTest, OnlyThePlayerSetsALinkOffByDefault) {
    // Each of these cars fails one condition: the first has the tag but a computer's movement, the
    // second the player's movement but not the tag.
    EnterAll(*AddCar<AIMovement>("Computer", 30.0f));
    EnterAll(*AddCar<PlayerMovement>("Untagged", 30.0f, "Untagged"));
    for (TriggerLinkTo_Base* link : Links()) EXPECT_FALSE(link->isPlayed);
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FALSE(followers[0]->enabled());
    EXPECT_FALSE(AnyPlaying());

    EnterAll(*AddCar<PlayerMovement>("Player", 30.0f));
    for (TriggerLinkTo_Base* link : Links()) EXPECT_TRUE(link->isPlayed);
    EXPECT_TRUE(clips->IsPlaying("Open"));
    EXPECT_TRUE(followers[0]->enabled() && followers[1]->enabled());
    EXPECT_TRUE(AllPlaying());
}

TEST_F(TriggerLinkTest, TheShowIsPacedUpNeverDownByTheCarThatSetItOff) {
    struct Case {
        float surfaceSpeed;
        float scale;
    };
    // The scale is the surface speed divided by 48.8679 and never below 1: 97.7358 gives 2, while
    // 20 would give about 0.41 and is raised to 1.
    for (const Case& c : {Case{97.7358f, 2.0f}, Case{20.0f, 1.0f}}) {
        SCOPED_TRACE(c.surfaceSpeed);
        // Firing multiplies the speeds already there, so they are put back for each case;
        // otherwise the second would start from 10 and 12. Clearing isPlayed lets the links fire
        // again.
        clips->GetState("Open")->speed = 1.0f;
        followers[0]->SetFollowSpeed(5.0f);
        followers[1]->SetFollowSpeed(6.0f);
        for (TriggerLinkTo_Base* link : Links()) link->isPlayed = false;
        EnterAll(*AddCar<PlayerMovement>("Player", c.surfaceSpeed));
        EXPECT_NEAR(ClipSpeed(), c.scale, 1e-5f);
        EXPECT_NEAR(followers[0]->followSpeed(), 5.0f * c.scale, 1e-4f);
        EXPECT_NEAR(followers[1]->followSpeed(), 6.0f * c.scale, 1e-4f);
    }
}

TEST_F(TriggerLinkTest, ALinkFiresOncePerLevel) {
    // At this speed the scale is exactly 1, so the first entry leaves the clip at 1 and the
    // follower at 5.
    EnterAll(*AddCar<PlayerMovement>("Player", 48.8679f));
    clips->Stop();
    for (engine::ParticleSystem* system : systems) system->Stop(false);
    // A second firing would be plain to see: 200 gives a scale of about 4.1, and the stopped clip
    // and particles would play again.
    EnterAll(*AddCar<PlayerMovement>("Fast", 200.0f));
    EXPECT_FALSE(clips->isPlaying());
    EXPECT_FLOAT_EQ(ClipSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(followers[0]->followSpeed(), 5.0f);
    EXPECT_FALSE(AnyPlaying());
}

TEST_F(TriggerLinkTest, WithoutPlayerOnlyAComputerCarSetsItOffAtItsPace) {
    for (TriggerLinkTo_Base* link : Links()) link->playerOnly = false;
    // Twice the reference speed, so the computer car's own pace shows as a clip speed of 2.
    EnterAll(*AddCar<AIMovement>("Computer", 97.7358f));
    for (TriggerLinkTo_Base* link : Links()) EXPECT_TRUE(link->isPlayed);
    EXPECT_NEAR(ClipSpeed(), 2.0f, 1e-5f);
    EXPECT_TRUE(followers[1]->enabled());
    EXPECT_TRUE(AllPlaying());
}

TEST_F(TriggerLinkTest, TheFollowersMoveOnlyOnceSetOff) {
    Frames(10);
    EXPECT_FLOAT_EQ(followers[0]->distance(), 0.0f);
    // A slow car keeps the scale at 1, so the follower runs at its own 5 m/s.
    EnterAll(*AddCar<PlayerMovement>("Player", 10.0f));
    Frames(10);  // 0.2 s at 5 m/s
    // 5 m/s for 0.2 s is 1 m. A frame adds 0.1 m, so the tolerance of 0.05 also catches starting a
    // frame late.
    EXPECT_NEAR(followers[0]->distance(), 1.0f, 0.05f);
}

using TriggerEventObjectTest = EngineFixture;

TEST_F(TriggerEventObjectTest, FiresOnEveryEntryOrOnlyTheFirst) {
    auto* anything = GameObject::Create("Anything")->AddComponent<engine::BoxCollider>();  // no tag test
    for (const bool once : {false, true}) {
        SCOPED_TRACE(once);
        auto* trigger = GameObject::Create("Trigger")->AddComponent<TriggerEventObject>();
        trigger->m_IsOnce = once;
        int fired = 0;
        // The handler refers to this pass's counter, so the trigger must not be entered after the
        // pass ends.
        trigger->m_Event.Add([&fired] { ++fired; });
        for (int i = 0; i < 3; ++i) trigger->OnTriggerEnter(*anything);
        EXPECT_EQ(fired, once ? 1 : 3);
        // The flag is set after an entry in both modes, but it blocks further events only when
        // m_IsOnce is on.
        EXPECT_TRUE(trigger->m_PlayOne);
    }
}
