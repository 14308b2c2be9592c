/*
 * Follows a nitro from its start to the end of its effects by playing time forward and sampling
 * the display, the vehicle's factors, the camera and two flags. The stages end at different times:
 * the display after 5 s, the boost's wind-down between 7.0 and 7.2 s, and the effect flag by 9.2
 * s. IsUsingNitro blocks a new start until the wind-down is over, while IsNitroEffect lasts longer
 * and does not block one.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "race/support/BoostModulesRig.h"

namespace {

using state::FinanceType;

// Reads the nitro through what the display shows, namely the bar's material, the countdown text
// and whether its object is active.
class NitroModuleTest : public BoostModulesRig {
protected:
    void SetUp() override {
        BoostModulesRig::SetUp();
        movement->SetMaxSpeed(30.0f);  // the nitro cap doubles it
        // Counting the raises tells a real start from a refused one, which leaves the count as it
        // was.
        nitro->OnUsingNitro.Add([this] { ++starts; });
    }
    float Fill() const { return barMaterial->GetFloat(race::NitroModule::kFillProperty); }
    std::string Countdown() const { return nitro->m_TxtProgress->text(); }
    bool Shown() const { return nitro->gameObject()->activeSelf(); }

    int starts = 0;  // OnUsingNitro raises
};

TEST_F(NitroModuleTest, ANitroBoostsThenWindsDownOnItsTimeline) {
    SetBalance(FinanceType::Nitro, 3);
    player->UsingNitro();
    EXPECT_EQ(Balance(FinanceType::Nitro), 2);
    EXPECT_TRUE(Boosted());
    EXPECT_EQ(starts, 1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(nitro->IsUsingNitro && nitro->IsNitroEffect);
    EXPECT_FLOAT_EQ(control->boostForceFactor, race::VehicleBodyControl::kNitroBoostFactor);
    EXPECT_TRUE(control->isThrottle && control->isBoosting);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 2.0f);
    EXPECT_FLOAT_EQ(Fill(), 1.0f);
    EXPECT_EQ(Countdown(), "00:05");

    Play(2.0f);
    // After 2 of the 5 s, 1 - 2/5 = 0.6 of the bar is left, and the countdown shows the remaining
    // 3 s.
    EXPECT_NEAR(Fill(), 0.6f, 0.01f) << "the bar drains over the boost time";
    EXPECT_EQ(Countdown(), "00:03");
    EXPECT_FLOAT_EQ(camera->fieldOfView(), rig->nitroFieldOfView);

    Play(3.1f);  // 5.1 s: the display is gone and the boost winds down
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(nitro->IsUsingNitro) << "no new start while winding down";
    EXPECT_GT(movement->nitroFactor, 1.0f);
    EXPECT_LT(camera->fieldOfView(), rig->nitroFieldOfView);

    Play(2.1f);  // 7.2 s
    EXPECT_FALSE(nitro->IsUsingNitro);
    EXPECT_TRUE(nitro->IsNitroEffect);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), rig->cacheFieldOfView);

    Play(2.0f);  // 9.2 s
    EXPECT_FALSE(nitro->IsNitroEffect);
}

TEST_F(NitroModuleTest, SlowMotionSlowsTheTimeline) {
    player->SetEnabled(false);  // its touch rule would bring the time scale back
    SetBalance(FinanceType::Nitro, 1);
    // The module is called directly because the player component has just been disabled.
    nitro->UsingNitro();
    engine::Time::SetTimeScale(0.5f);
    // At half speed, 6 s of play move the timeline by only 3 s, so the display is still up and the
    // bar stands at 1 - 3/5 = 0.4.
    Play(6.0f);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Fill(), 0.4f, 0.01f);
}

TEST_F(NitroModuleTest, AStartIsRefusedUntilTheWindDownEndsAndALaterOneReplacesTheTimeline) {
    SetBalance(FinanceType::Nitro, 5);
    player->UsingNitro();
    Play(7.0f);
    player->UsingNitro();
    EXPECT_EQ(Balance(FinanceType::Nitro), 4) << "refused at 7.0 s";
    EXPECT_EQ(starts, 1);

    // This reaches 7.2 s, just past the wind-down, so the start is accepted while the first
    // nitro's effect flag is still set.
    Play(0.2f);
    player->UsingNitro();
    EXPECT_EQ(Balance(FinanceType::Nitro), 3);
    EXPECT_EQ(starts, 2);
    EXPECT_TRUE(Shown());

    // The first timeline is now at 9.2 s but the second only at 2 s, so the bar reads 0.6 again.
    Play(2.0f);  // past where the first timeline would have cleared the effect flag
    EXPECT_TRUE(nitro->IsNitroEffect);
    EXPECT_TRUE(nitro->IsUsingNitro);
    EXPECT_TRUE(Shown());
    EXPECT_NEAR(Fill(), 0.6f, 0.01f);
}

TEST_F(NitroModuleTest, WithoutANitroToSpendNothingStarts) {
    // The capture must exist before the call, or the warning would be logged unseen.
    engine::ScopedLogCapture log;
    player->UsingNitro();
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "There is no nitro to spend: the nitro does not start."));
    EXPECT_EQ(Balance(FinanceType::Nitro), 0);
    EXPECT_FALSE(Boosted());
    EXPECT_EQ(starts, 0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(nitro->IsUsingNitro || nitro->IsNitroEffect);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
}

TEST_F(NitroModuleTest, TheRaceEndStopsARunningNitroAtOnce) {
    SetBalance(FinanceType::Nitro, 1);
    player->UsingNitro();
    Play(1.0f);
    // The race ends 1 s in, while the display is still up and the boost is at full strength.
    player->RaceComplete();
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(nitro->IsUsingNitro || nitro->IsNitroEffect);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
    EXPECT_FLOAT_EQ(control->boostForceFactor, 1.0f);
    Frame();
    EXPECT_FLOAT_EQ(camera->fieldOfView(), rig->cacheFieldOfView) << "within the frame, not over the wind-down";

    Play(4.5f);  // where the timeline would have hidden the display and cleared the flags
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f);
}

}  // namespace
