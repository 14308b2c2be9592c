/*
 * The brains answer the drivers' questions about speeds, turns, gaps and delays, and these tests
 * check the arithmetic behind the answers. Random getters are tested either by many draws against
 * bounds or by a range narrowed to one value, which makes the draw exact. Multipliers are then
 * changed to see which way each answer moves and where it is clamped. The progress brain adds
 * state: UpdateProgress selects an entry, and later speed getters use it until another entry
 * matches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/AssetDatabase.h"
#include "engine/math/Random.h"
#include "race/AI/ProgressAIIntelligenceSO.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::Vector2;

namespace {

class AIIntelligenceTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(7);
        simple = engine::AssetDatabase::Create<SimpleAIIntelligenceSO>("Simple");
    }
    SimpleAIIntelligenceSO* simple = nullptr;
};

// A getter, the range it draws from, and the bounds its answers must lie in.
struct RangeCase {
    std::string name;
    std::function<void(SimpleAIIntelligenceSO&)> configure;
    std::function<float(SimpleAIIntelligenceSO&)> get;
    float low;
    float high;
};

}  // namespace

TEST_F(AIIntelligenceTest, GettersDrawFromTheirRangesWithTheirMultipliers) {
    // The bounds are the default range after the multiplier: a reset speed of 0.75 to 0.9 doubled
    // is 1.5 to 1.8. Where the factor is 2 − m, a larger multiplier lowers the answer, so the jump
    // threshold is halved at 1.5. Turn positions are clamped to -1..1 after scaling, which is why
    // doubling them leaves those bounds.
    const std::vector<RangeCase> cases = {
        {"reset speed × speed multiplier", [](auto& b) { b.m_SpeedMultiplier = 2.0f; },
         [](auto& b) { return b.GetResetStateInitMaxSpeed(); }, 1.5f, 1.8f},
        {"wave target × speed multiplier", [](auto& b) { b.m_SpeedMultiplier = 0.5f; },
         [](auto& b) { return b.GetMaxSpeedTarget(); }, 0.45f, 0.7f},
        {"wave length", [](auto&) {}, [](auto& b) { return b.GetMaxSpeedChangeDuration(); }, 3.0f, 10.0f},
        {"wave delay", [](auto&) {}, [](auto& b) { return b.GetMaxSpeedChangeDelay(); }, 2.0f, 6.0f},
        {"turn delay × turn multiplier", [](auto& b) { b.m_TurnMultiplier = 1.5f; },
         [](auto& b) { return b.GetRandomTurnDelayTime(); }, 3.0f, 9.0f},
        {"turn position × (2 − m), clamped", [](auto& b) { b.m_TurnMultiplier = 0.0f; },
         [](auto& b) { return b.GetTurnPosition(); }, -1.0f, 1.0f},
        {"look-ahead × avoid multiplier", [](auto& b) { b.m_AvoidMultiplier = 2.0f; },
         [](auto& b) { return b.GetAheadDistance(); }, 0.0f, 30.0f},
        {"side size × avoid multiplier", [](auto& b) { b.m_AvoidMultiplier = 2.0f; },
         [](auto& b) { return b.GetAvoidOtherVehicleDistanceDirection(); }, 0.0f, 0.5f},
        {"side rate × avoid multiplier", [](auto& b) { b.m_AvoidMultiplier = 0.5f; },
         [](auto& b) { return b.GetAvoidOtherVehicleSpeed(); }, 0.4f, 0.6f},
        {"jump threshold × (2 − m)", [](auto& b) { b.m_TeleportMultiplier = 1.5f; },
         [](auto& b) { return b.GetRushPlayerThreshold(); }, 25.0f, 45.0f},
        {"rush × m", [](auto& b) { b.m_TeleportMultiplier = 0.5f; },
         [](auto& b) { return b.GetSpeedRush(); }, 0.7f, 0.8f},
        {"fast turn rate", [](auto&) {}, [](auto& b) { return b.GetSpeedTurnSpeed(); }, 0.01f, 0.025f},
    };
    for (const RangeCase& c : cases) {
        // A new brain for each case, so that no multiplier carries over to the next.
        SimpleAIIntelligenceSO& brain = *engine::AssetDatabase::Create<SimpleAIIntelligenceSO>(c.name);
        c.configure(brain);
        // The draws show that no answer leaves the range, not that its ends are reached; the small
        // slack allows for float rounding.
        for (int i = 0; i < 200; ++i) {
            const float value = c.get(brain);
            EXPECT_GE(value, c.low - 1e-5f) << c.name;
            EXPECT_LE(value, c.high + 1e-5f) << c.name;
        }
    }
}

// A range whose ends are equal must give that very value, which the other tests rely on to fix
// their draws.
TEST_F(AIIntelligenceTest, DrawsIncludeBothEnds) {
    simple->m_TurnTime = {2.0f, 2.0f};
    EXPECT_FLOAT_EQ(simple->GetTurnTime(), 2.0f);
    simple->m_TurnPosition = {1.0f, 1.0f};
    simple->m_TurnMultiplier = 0.5f;  // 1 × 1.5, clamped
    EXPECT_FLOAT_EQ(simple->GetTurnPosition(), 1.0f);
}

TEST_F(AIIntelligenceTest, FixedValuesAndRatios) {
    EXPECT_FLOAT_EQ(simple->GetMinDurationToContact(), 0.1f);
    // The argument is true for a car ahead of the player, which waits far longer than one behind.
    EXPECT_FLOAT_EQ(simple->GetTimeRespawn(true), 2.5f);
    EXPECT_FLOAT_EQ(simple->GetTimeRespawn(false), 0.05f);
    simple->m_TurnMultiplier = 4.0f;
    EXPECT_FLOAT_EQ(simple->GetSpeedTurnRatio(), 1.0f);  // 0.3 × 4, clamped
    simple->m_TurnMultiplier = 0.5f;
    EXPECT_FLOAT_EQ(simple->GetSpeedTurnRatio(), 0.15f);
    simple->m_TeleportMultiplier = 2.0f;
    // The overload without a gap is a different quantity from the one that takes a gap: it scales
    // with the multiplier and involves no window.
    EXPECT_FLOAT_EQ(simple->GetSpeedFactor(), 0.02f);
}

// A half goes to the even neighbour, so 12.5 and 13.5 part ways to 12 and 14. Rounding halves up
// would turn the first into 13.
TEST_F(AIIntelligenceTest, TeleportDistanceRoundsHalvesToEven) {
    for (const auto& [drawn, points] : std::vector<std::pair<float, int>>{{12.5f, 12}, {13.5f, 14}, {12.4f, 12},
                                                                          {12.6f, 13}, {10.0f, 10}}) {
        simple->m_TeleportDistance = {drawn, drawn};
        EXPECT_EQ(simple->GetTeleportPointDistance(), points) << drawn;
    }
    simple->m_TeleportDistance = {10.0f, 10.0f};
    // The scaling comes before the rounding; rounding 10 first would hide the half.
    simple->m_TeleportMultiplier = 0.75f;  // 10 × 1.25 = 12.5
    EXPECT_EQ(simple->GetTeleportPointDistance(), 12);
}

// The default window runs from 300 to 450 and the factor is the share of it still ahead: at 350
// that is 100 / 150. At 427.5 the share is 22.5 / 150 = 0.15, exactly the floor, and at 440 the
// floor holds although the share would be 0.067.
TEST_F(AIIntelligenceTest, SpeedFactorFallsOverItsWindowToTheFloor) {
    for (const auto& [gap, factor] : std::vector<std::pair<float, float>>{
             {0.0f, 1.0f}, {300.0f, 1.0f}, {350.0f, 100.0f / 150.0f}, {427.5f, 0.15f}, {440.0f, 0.15f},
             {500.0f, 0.15f}}) {
        EXPECT_NEAR(simple->GetSpeedFactor(gap), factor, 1e-5f) << gap;
    }
    simple->m_TeleportMultiplier = 2.0f;  // window 600..900, floor 0.3
    // The multiplier stretches the window and lifts the floor together: (900 − 700) / 300 is two
    // thirds.
    EXPECT_NEAR(simple->GetSpeedFactor(700.0f), 2.0f / 3.0f, 1e-5f);
    EXPECT_NEAR(simple->GetSpeedFactor(1000.0f), 0.3f, 1e-5f);
    // With equal ends the width is zero and cannot serve as a divisor, so the floor applies even
    // at a gap of 0.
    simple->m_DistanceToSpeedFactor = {300.0f, 300.0f};  // no window: the floor
    EXPECT_NEAR(simple->GetSpeedFactor(0.0f), 0.3f, 1e-5f);
}

// The two entries overlap from 0.4 to 0.5, which makes their order matter. Both draw a target of
// exactly 1, so the answer equals the multiplier of the active entry: 1 for the first, 2 for the
// second.
TEST_F(AIIntelligenceTest, ProgressBrainTakesTheFirstMatchingEntryAndKeepsItWhenNoneMatches) {
    auto* brain = engine::AssetDatabase::Create<ProgressAIIntelligenceSO>("Progress");
    ProgressSpeed early;
    early.m_ProgressActive = {0.0f, 0.5f};
    early.m_MaxSpeedTarget = {1.0f, 1.0f};
    early.m_SpeedMultiplier = 1.0f;
    ProgressSpeed late;
    late.m_ProgressActive = {0.4f, 0.8f};
    late.m_MaxSpeedTarget = {1.0f, 1.0f};
    late.m_SpeedMultiplier = 2.0f;
    // The entries are copied into the list, so they must be complete by this point.
    brain->m_ProgressSpeed = {early, late};

    brain->UpdateProgress(0.45f);  // both match: the first
    EXPECT_EQ(brain->CurrentProgressSpeedIndex(), 0);
    EXPECT_FLOAT_EQ(brain->GetMaxSpeedTarget(), 1.0f);
    brain->UpdateProgress(0.6f);
    EXPECT_EQ(brain->CurrentProgressSpeedIndex(), 1);
    EXPECT_FLOAT_EQ(brain->GetMaxSpeedTarget(), 2.0f);
    // 0.95 lies beyond both entries. Keeping the last one means a gap in the configured progress
    // does not change the speeds midway.
    brain->UpdateProgress(0.95f);  // none: the active one stays
    EXPECT_EQ(brain->CurrentProgressSpeedIndex(), 1);
    EXPECT_FLOAT_EQ(brain->GetMaxSpeedTarget(), 2.0f);
}

// With an empty list there is no entry to index, so the getter must fall back to the simple
// brain's range of 0.75 to 0.9.
TEST_F(AIIntelligenceTest, ProgressBrainWithoutEntriesUsesTheDefaultSpeeds) {
    auto* brain = engine::AssetDatabase::Create<ProgressAIIntelligenceSO>("Empty");
    brain->UpdateProgress(0.5f);
    const float speed = brain->GetResetStateInitMaxSpeed();
    EXPECT_GE(speed, 0.75f);
    EXPECT_LE(speed, 0.9f);
}
