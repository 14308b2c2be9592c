#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "race/support/NitroGaugeRig.h"

using race::VehicleBodyControl;

namespace {

class ChallengeNitroTest : public NitroGaugeRig {
protected:
    // Physics steps until the running burn ends, at most limit.
    int StepsUntilBurnEnds(int limit = 400) {
        int steps = 0;
        while (gauge->IsUsingNitro() && steps < limit) {
            Frame();
            ++steps;
        }
        return steps;
    }
};

}  // namespace

TEST_F(ChallengeNitroTest, GainsGoByKindAndBurnAndStayWithinOne) {
    gauge->Collect(0.25f, 0.1f, false);
    gauge->Collect(0.25f, 0.1f, false);
    EXPECT_FLOAT_EQ(gauge->CurrentNitro(), 0.5f);
    gauge->OnClickUseNitro();
    ASSERT_TRUE(gauge->IsUsingNitro());
    const float burning = gauge->CurrentNitro();
    gauge->Collect(0.25f, 0.1f, false);  // during a burn the y gain counts
    EXPECT_FLOAT_EQ(gauge->CurrentNitro(), burning + 0.1f);
    gauge->Collect(1.0f, 0.5f, true);
    gauge->Collect(1.0f, 0.5f, true);
    EXPECT_FLOAT_EQ(gauge->CurrentNitro(), 1.0f);
    EXPECT_EQ(gauges.back(), 1.0f);
    EXPECT_EQ(played, (std::vector<std::string>{"CollectHalf", "CollectHalf", "BurnHalf", "CollectHalf",
                                                "CollectFull", "CollectFull"}));
}

TEST_F(ChallengeNitroTest, ADoubleTapWithinThreeTenthsOfASecondBurns) {
    gauge->StarRace();
    gauge->Collect(0.25f, 0.1f, false);
    const int64_t first = Next();
    input->Tap(first, {500.0f, 500.0f});
    input->Tap(first + 16, {500.0f, 500.0f});  // 0.32 s later: too slow, but it opens a new pair
    input->Tap(first + 30, {500.0f, 500.0f});  // 0.28 s after that one
    Frames(30);
    EXPECT_FALSE(gauge->IsUsingNitro());
    Frame();
    EXPECT_TRUE(gauge->IsUsingNitro());
}

TEST_F(ChallengeNitroTest, AnEmptyGaugeOrARunningBurnRefusesANewBurn) {
    click->RaiseEvent();
    EXPECT_FALSE(gauge->IsUsingNitro());
    gauge->Collect(0.25f, 0.1f, false);
    click->RaiseEvent();
    ASSERT_TRUE(gauge->IsUsingNitro());
    played.clear();
    click->RaiseEvent();
    EXPECT_TRUE(played.empty());
}

TEST_F(ChallengeNitroTest, BurnLengthAndFlameFollowTheGauge) {
    struct Case {
        const char* name;
        float fill;      // the gauge at the start of the burn
        bool fullFlame;  // the full flame burns, else the half one
        int steps;       // physics steps of 0.02 s the burn lasts
    };
    const Case cases[] = {
        {"full gauge", 1.0f, true, 175},
        {"almost full", 0.999f, false, 175},
        {"half gauge", 0.5f, false, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gauge->Collect(c.fill, 0.0f, false);
        gauges.clear();
        gauge->OnClickUseNitro();
        ASSERT_TRUE(gauge->IsUsingNitro());
        EXPECT_EQ(gauge->IsPlayFullNitro(), c.fullFlame);
        EXPECT_EQ(full->gameObject()->activeSelf(), c.fullFlame);
        EXPECT_EQ(half->gameObject()->activeSelf(), !c.fullFlame);
        EXPECT_TRUE(nitro->IsUsingNitro);  // the driver sees a running nitro
        // A partial burn drives like a full one.
        EXPECT_FLOAT_EQ(control->boostForceFactor, VehicleBodyControl::kNitroBoostFactor);
        Frames(25);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), rig->nitroFieldOfView);

        EXPECT_NEAR(25 + StepsUntilBurnEnds(), c.steps, 1);
        // The gauge channel hears every step of the burn, down to the empty gauge.
        EXPECT_NEAR(static_cast<int>(gauges.size()), c.steps, 1);
        EXPECT_EQ(gauges.back(), 0.0f);
        EXPECT_FALSE(nitro->IsUsingNitro);
        EXPECT_FALSE(gauge->Flame().IsLoop());
        // The boost winds down over a second.
        EXPECT_GT(control->boostForceFactor, 1.0f);
        Frames(51);
        EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
        EXPECT_FLOAT_EQ(camera->fieldOfView(), rig->cacheFieldOfView);
    }
}

TEST_F(ChallengeNitroTest, TheFlameCyclesInsideItsWindowWhileTheBurnLasts) {
    gauge->Collect(1.0f, 0.0f, true);
    gauge->OnClickUseNitro();
    float latest = 0.0f;
    for (int i = 0; i < 150; ++i) {
        Frame();
        latest = std::max(latest, full->time());
    }
    EXPECT_GT(latest, 1.5f);
    EXPECT_LT(latest, 1.6f + 0.05f);
    EXPECT_TRUE(full->isPlaying());
}

TEST_F(ChallengeNitroTest, TheRaceEndEndsTheBurnAtOnce) {
    gauge->StarRace();
    gauge->Collect(1.0f, 0.0f, true);
    gauge->OnClickUseNitro();
    Frames(10);
    gauges.clear();
    gauge->OnRaceComplete();
    EXPECT_FALSE(gauge->IsUsingNitro());
    EXPECT_FALSE(nitro->IsUsingNitro);
    EXPECT_EQ(gauge->CurrentNitro(), 0.0f);
    EXPECT_TRUE(gauges.empty());
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
    EXPECT_FALSE(full->isPlaying());
    EXPECT_FALSE(full->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
}
