/*
 * Drives the animated props through simulated frames and compares where they end with angles,
 * heights and play states worked out by hand. The spinning tests first run a frame of zero length,
 * which starts the components without moving them, so the frames after it add up to an exact time.
 * The snowman tests instead count their delay from the first timed frame and check on both sides
 * of it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "race/ObstacleLinks/LocalObstacleRotation.h"
#include "race/ObstacleLinks/ObstacleGraphicPositionUpDown.h"
#include "race/ObstacleLinks/ObstacleGraphicRotation.h"
#include "race/ObstacleLinks/ObstacleRotation.h"
#include "race/ObstacleLinks/SnowMan.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

using AnimatedPropTest = EngineFixture;

// Rotations compare as turns, whatever Euler angles describe them.
void ExpectSameTurn(Quaternion actual, Quaternion expected, const std::string& what) {
    // Angle gives the degrees between the two orientations, so the tolerance is a twentieth of a
    // degree.
    EXPECT_NEAR(Quaternion::Angle(actual, expected), 0.0f, 0.05f) << what;
}

}  // namespace

TEST_F(AnimatedPropTest, RotationsSpinTheChosenAxis) {
    struct Case {
        const char* name;
        bool x, y, z;
        Vector3 turned;  // degrees after the frames
    };
    // The switches are read in the order x, y, z and the first one set wins: the first row has all
    // three on, yet only x turns. With none set, z is the fallback.
    const Case cases[] = {
        {"x", true, true, true, {20.0f, 30.0f, 0.0f}},
        {"y", false, true, true, {0.0f, 50.0f, 0.0f}},
        {"z", false, false, true, {0.0f, 30.0f, 20.0f}},
        {"no switch: z", false, false, false, {0.0f, 30.0f, 20.0f}},
    };
    // The turned parent makes local and world rotation differ, so a component that writes the
    // wrong one of the two misses its expected pose.
    const Quaternion parentTurn = Quaternion::Euler(0.0f, 0.0f, 45.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->SetRotation(parentTurn);
        GameObject* local = GameObject::Create("Local", parent->transform());
        local->transform()->SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        GameObject* world = GameObject::Create("World", parent->transform());
        world->transform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
        // ObstacleRotation derives from LocalObstacleRotation, so one loop can set up both; the
        // first spins in the parent's frame and the second in the world's.
        LocalObstacleRotation* spins[] = {local->AddComponent<LocalObstacleRotation>(),
                                          world->AddComponent<ObstacleRotation>()};
        for (LocalObstacleRotation* spin : spins) {
            spin->x = c.x;
            spin->y = c.y;
            spin->z = c.z;
            spin->speed = 40;
        }
        Frame(0.0);
        // 40 degrees per second for 5 × 0.1 s gives 20, so the y row goes from 30 to 50.
        Frames(5, 0.1);  // 20 degrees
        ExpectSameTurn(local->transform()->localRotation(), Quaternion::Euler(c.turned), "local");
        ExpectSameTurn(world->transform()->rotation(), Quaternion::Euler(c.turned), "world");
        // Destroying the parent takes both children with it, so the next case starts without
        // leftover spinners.
        engine::Object::DestroyImmediate(parent);
    }
}

TEST_F(AnimatedPropTest, AGraphicSpinsEveryAxisAtItsRate) {
    GameObject* sign = GameObject::Create("Sign");
    sign->transform()->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto* spin = sign->AddComponent<ObstacleGraphicRotation>();
    spin->speed = {10.0f, 20.0f, -30.0f};
    Frame(0.0);
    Frames(4, 0.25);
    // originEulerAngles holds the running angles, not the starting ones: x begins at 10 and gains
    // 10 in the one second simulated.
    EXPECT_NEAR(spin->originEulerAngles.x, 20.0f, 1e-3f);
    ExpectSameTurn(sign->transform()->localRotation(), Quaternion::Euler(20.0f, 20.0f, -30.0f), "after 1 s");
}

TEST_F(AnimatedPropTest, ABobbingGraphicTurnsOnceAtEachEnd) {
    GameObject* buoy = GameObject::Create("Buoy");
    buoy->transform()->SetLocalPosition({0.0f, 1.5f, 0.0f});  // above its top
    auto* bob = buoy->AddComponent<ObstacleGraphicPositionUpDown>();
    bob->speed = 1.0f;
    bob->minMaxValue = {0.0f, 1.0f};
    std::vector<int> turns;  // the state at each change
    float lowest = 10.0f;
    float highest = -10.0f;
    for (int i = 0; i < 60; ++i) {
        const int before = bob->touchState;
        Frame(0.1);
        // Only changes are recorded, so the list shows the order of turns however many frames lie
        // between them.
        if (bob->touchState != before) turns.push_back(bob->touchState);
        const float y = buoy->transform()->localPosition().y;
        // The first frames are left out because the fall from 1.5 to the top at 1 would spoil the
        // highest reading.
        if (i > 10) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    // Down at once from above the top, still above it for a few frames without turning again.
    ASSERT_GE(turns.size(), 3u);
    EXPECT_EQ(turns[0], 1);
    for (size_t i = 1; i < turns.size(); ++i) EXPECT_EQ(turns[i], -turns[i - 1]);
    // One frame moves the buoy 0.1, so the tolerance of 0.11 allows a single step past an end
    // before it turns.
    EXPECT_NEAR(lowest, 0.0f, 0.11f);
    EXPECT_NEAR(highest, 1.0f, 0.11f);
}

TEST_F(AnimatedPropTest, ASnowManStartsItsClipAfterItsDelay) {
    GameObject* snowMan = GameObject::Create("SnowMan");
    auto* clips = snowMan->AddComponent<engine::Animation>();
    clips->SetPlayAutomatically(false);
    clips->AddClip(engine::AssetDatabase::Create<engine::AnimationClip>("Wave", 5.0f, true), "Wave");
    auto* prop = snowMan->AddComponent<SnowMan>();
    prop->time_delay = 2.0f;
    // 1.9 s is just short of the 2 s delay; the three frames further down bring it to 2.2 s.
    Frames(19, 0.1);
    // The test never assigns m_Animation, so the prop has found the component on its own object.
    EXPECT_EQ(prop->m_Animation.Get(), clips);
    EXPECT_FALSE(clips->isPlaying());
    Frames(3, 0.1);
    EXPECT_TRUE(clips->IsPlaying("Wave"));
    EXPECT_TRUE(clips->playAutomatically());
}

TEST_F(AnimatedPropTest, ASnowManWaitsOnGameTime) {
    GameObject* snowMan = GameObject::Create("SnowMan");
    auto* clips = snowMan->AddComponent<engine::Animation>();
    clips->SetPlayAutomatically(false);
    clips->AddClip(engine::AssetDatabase::Create<engine::AnimationClip>("Wave", 5.0f, true), "Wave");
    snowMan->AddComponent<SnowMan>()->time_delay = 0.5f;
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames would be well past the 0.5 s delay if it ran on unscaled time.
    Frames(20, 0.1);
    EXPECT_FALSE(clips->isPlaying());
    engine::Time::SetTimeScale(1.0f);
    Frames(6, 0.1);
    EXPECT_TRUE(clips->isPlaying());
}
