/*
 * Checks how obstacles are looked up by their progress along the track and how a safe lateral
 * range is picked from an obstacle's avoidance data. The first tests build the registry and its
 * controllers in a scene, where the latest registry is reached through a static accessor. The last
 * two need no scene and work on plain data, where a separate count says how many of the stored
 * ranges are in use.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "race/Obstacles/ObstacleSystem.h"
#include "support/EngineFixture.h"

using namespace race;

namespace {

class ObstacleSystemTest : public EngineFixture {
protected:
    ObstacleController* Obstacle(float progress) {
        auto* obstacle = engine::GameObject::Create("Obstacle")->AddComponent<ObstacleController>();
        obstacle->progress = progress;
        return obstacle;
    }
};

}  // namespace

// The search goes through the list in order and answers the first obstacle whose progress is at
// least the one asked for. With obstacles at 100 and 250, asking for 100.5 gives the second; past
// 250, or with an empty list, the answer is null.
TEST_F(ObstacleSystemTest, GetObstacleAnswersTheFirstNotBehind) {
    engine::Engine::BeginBuild();
    auto* system = engine::GameObject::Create("Obstacles")->AddComponent<ObstacleSystem>();
    ObstacleController* first = Obstacle(100.0f);
    ObstacleController* second = Obstacle(250.0f);
    system->obstacles = {first, second};
    engine::Engine::EndBuild();

    EXPECT_EQ(ObstacleSystem::current(), system);
    EXPECT_EQ(system->GetObstacle(0.0f), first);
    EXPECT_EQ(system->GetObstacle(100.0f), first);  // exactly at it
    EXPECT_EQ(system->GetObstacle(100.5f), second);
    EXPECT_EQ(system->GetObstacle(251.0f), nullptr);
    system->obstacles.clear();
    EXPECT_EQ(system->GetObstacle(0.0f), nullptr);
}

TEST_F(ObstacleSystemTest, CurrentIsTheLastMadeAndClearsWhenItGoes) {
    engine::Engine::BeginBuild();
    engine::GameObject::Create("A")->AddComponent<ObstacleSystem>();
    auto* last = engine::GameObject::Create("B")->AddComponent<ObstacleSystem>();
    engine::Engine::EndBuild();
    EXPECT_EQ(ObstacleSystem::current(), last);
    engine::Object::DestroyImmediate(last->gameObject());
    // The older registry on "A" still exists, but current() does not fall back to it.
    EXPECT_EQ(ObstacleSystem::current(), nullptr);
}

TEST_F(ObstacleSystemTest, StartPutsEveryRangeInUse) {
    engine::Engine::BeginBuild();
    ObstacleController* obstacle = Obstacle(10.0f);
    obstacle->avoidData.lateralOffsetNormalizedSafeRanges = {{-1.0f, -0.2f}, {0.2f, 1.0f}};
    engine::Engine::EndBuild();
    Frame();
    // The count was not set by the test; it is filled from the two stored ranges by the time the
    // frame has run.
    EXPECT_EQ(obstacle->avoidData.floatRangeCount, 2);
    EXPECT_EQ(&obstacle->GetAvoidData(1.0f), &obstacle->avoidData);
}

// The midpoints are 0.625, -0.625 and 0. From 0.1 the distances are 0.525 and 0.725, so the first
// range wins; the third would be nearer still, but lies beyond the count of two. From 0 both are
// 0.625 away and the earlier entry is kept.
TEST(AvoidObstacleData, ClosestRangeByMidpointEarliestOnATie) {
    AvoidObstacleData data;
    data.lateralOffsetNormalizedSafeRanges = {{0.25f, 1.0f}, {-1.0f, -0.25f}, {-0.1f, 0.1f}};
    data.floatRangeCount = 2;  // the third is not in use
    EXPECT_FLOAT_EQ(data.GetClosestLateralOffsetNormalizedSafeRange(0.1f).min, 0.25f);
    EXPECT_FLOAT_EQ(data.GetClosestLateralOffsetNormalizedSafeRange(-0.3f).min, -1.0f);
    EXPECT_FLOAT_EQ(data.GetClosestLateralOffsetNormalizedSafeRange(0.0f).min, 0.25f);  // tie
    data.floatRangeCount = 0;
    EXPECT_FLOAT_EQ(data.GetClosestLateralOffsetNormalizedSafeRange(-0.9f).min, 0.25f);  // entry 0
    data.lateralOffsetNormalizedSafeRanges.clear();
    // With no ranges stored at all, the answer is a zero range rather than a read past the end.
    EXPECT_FLOAT_EQ(data.GetClosestLateralOffsetNormalizedSafeRange(0.5f).max, 0.0f);
}

TEST(AvoidObstacleData, RandomRangeAmongThoseInUse) {
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(3);
    AvoidObstacleData data;
    data.lateralOffsetNormalizedSafeRanges = {{-1.0f, 0.5f}};
    data.floatRangeCount = 0;
    EXPECT_FLOAT_EQ(data.GetRandomLateralOffsetNormalizedSafeRange().max, 0.5f);  // one range: entry 0
    data.lateralOffsetNormalizedSafeRanges = {{0.0f, 0.1f}, {0.2f, 0.3f}, {0.4f, 0.5f}};
    data.floatRangeCount = 2;
    bool sawFirst = false;
    bool sawSecond = false;
    for (int i = 0; i < 100; ++i) {
        const float min = data.GetRandomLateralOffsetNormalizedSafeRange().min;
        // The unused third range starts at 0.4, so drawing it even once would fail here.
        EXPECT_LT(min, 0.3f);
        sawFirst |= min == 0.0f;
        sawSecond |= min == 0.2f;
    }
    EXPECT_TRUE(sawFirst && sawSecond);
}
