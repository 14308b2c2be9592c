/*
 * Raises shields through the module or through the player, plays game time, and checks everything
 * that has to move together: wallet, flag, display, boost, the car's trigger and the road
 * collider's layer. The wallet is always filled before a use, because a use spends from it and is
 * refused when it is empty. One parameterised test covers a use in different modes; the single
 * tests cover how a shield ends. A hit drops the flag at once but the display and layer half a
 * second later, while a removal by the player drops them all together.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GameUtilities/GameConfig.h"
#include "engine/log/Debug.h"
#include "platform/haptics/FakeHaptics.h"
#include "race/support/BoostModulesRig.h"

namespace {

using core::GameConfig;
using race::GamePlayMode;
using state::FinanceType;

class ShieldModuleTest : public BoostModulesRig {
protected:
    bool Shown() const { return shield->gameObject()->activeSelf(); }
    bool TriggerOn() const { return control->body->TriggerShield->activeSelf(); }
    int32_t RoadLayer() const { return control->body->Collider_Road->layer(); }
    // Wallet and argument get the same number, so the remainder after a use follows from the
    // balance passed: 3 leaves 2, and 0 raises nothing.
    void RaiseShield(int32_t balance) {
        SetBalance(FinanceType::Shield, balance);
        shield->UsingShield(balance);
    }
};

struct UseCase {
    const char* name;
    GamePlayMode mode;
    int32_t balance;
    bool up;          // a shield is up and shown
    int32_t left;     // the wallet's shields after the use
    bool trigger;     // the car's shield trigger is on
    int32_t layer;    // the road collider's layer
};

class ShieldUseTest : public ShieldModuleTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ShieldUseTest, AUseShowsAndSpendsAShieldForItsMode) {
    const UseCase& c = GetParam();
    modes->ChangeToMode(c.mode);
    RaiseShield(c.balance);
    EXPECT_EQ(shield->isUsingShield, c.up);
    EXPECT_EQ(Shown(), c.up);
    EXPECT_EQ(Balance(FinanceType::Shield), c.left);
    EXPECT_EQ(Boosted(), c.up);
    EXPECT_EQ(TriggerOn(), c.trigger);
    EXPECT_EQ(RoadLayer(), c.layer);
    // The text is the balance after spending, so 3 shows "2". A refused use leaves it empty.
    EXPECT_EQ(shield->m_ShieldAmount->text(), c.up ? std::to_string(c.left) : "");

    // The cases with 2 left prove the guard, since there the wallet could still pay. With 0 left
    // the call would be refused for lack of balance anyway.
    shield->UsingShield(c.left);
    EXPECT_EQ(Balance(FinanceType::Shield), c.left) << "a second use while one is up does nothing";
}

// Street racing spends and shows a shield like the other modes but leaves the trigger off and the
// road collider on the car layer, so a check of the flag alone would miss that difference.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShieldUseTest,
    ::testing::Values(UseCase{"Normal", GamePlayMode::Normal, 3, true, 2, true, GameConfig::SHIELD_LAYER},
                      UseCase{"Nitro", GamePlayMode::NitroBoost, 1, true, 0, true, GameConfig::SHIELD_LAYER},
                      UseCase{"Street", GamePlayMode::StreetRacing, 3, true, 2, false, GameConfig::CAR_LAYER},
                      UseCase{"NoBalance", GamePlayMode::Normal, 0, false, 0, false, GameConfig::CAR_LAYER}),
    [](const ::testing::TestParamInfo<UseCase>& info) { return info.param.name; });

TEST_F(ShieldModuleTest, AHitSpendsTheShieldWhichComesDownHalfASecondLater) {
    EXPECT_FALSE(shield->OnShieldHitObstacle()) << "no shield up";
    EXPECT_EQ(fakes.haptics->CallCount("Pulse"), 0u);

    RaiseShield(2);
    EXPECT_TRUE(shield->OnShieldHitObstacle());
    // The flag falls with the hit itself, ahead of the display, which is why the repeated hit
    // below already returns false.
    EXPECT_FALSE(shield->isUsingShield);
    // A fatal check, because the next line reads the last recorded call and needs one to exist.
    ASSERT_EQ(fakes.haptics->CallCount("Pulse"), 1u);
    EXPECT_EQ(fakes.haptics->Calls().back().args, (std::vector<std::string>{"Medium"}));
    EXPECT_TRUE(impact->isPlaying());
    EXPECT_FALSE(shield->OnShieldHitObstacle()) << "the hit spent it";

    // The checks at 0.4 s and 0.6 s straddle the half second with 0.1 s to spare, so the frame
    // length does not decide the result.
    Play(0.4f);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(RoadLayer(), GameConfig::SHIELD_LAYER) << "still off the car layer while it comes down";
    Play(0.2f);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(TriggerOn());
    EXPECT_EQ(RoadLayer(), GameConfig::CAR_LAYER);
}

// The hit goes through the player, which looks at the nitro flag before it lets the shield be
// spent.
TEST_F(ShieldModuleTest, AnObstacleTouchSpendsTheShieldOnlyWhileNoNitroRuns) {
    RaiseShield(1);
    nitro->IsUsingNitro = true;
    player->OnShieldHitObstacle();
    EXPECT_TRUE(shield->isUsingShield);
    nitro->IsUsingNitro = false;
    player->OnShieldHitObstacle();
    EXPECT_FALSE(shield->isUsingShield);
}

TEST_F(ShieldModuleTest, ADelayedUseWaitsHalfASecondOfGameTime) {
    SetBalance(FinanceType::Shield, 2);
    player->UsingShield(true);
    Play(0.4f);
    EXPECT_FALSE(shield->isUsingShield);
    Play(0.2f);
    EXPECT_TRUE(shield->isUsingShield);
    EXPECT_EQ(Balance(FinanceType::Shield), 1);
    EXPECT_EQ(shield->m_ShieldAmount->text(), "1");
}

TEST_F(ShieldModuleTest, TheLevelClearTakesTheShieldDownAtOnce) {
    engine::ScopedLogCapture log;
    player->RemoveShield();  // nothing up: the hidden display starts no routine
    // Matches any logged text with this word, so a routine refused on the inactive display would
    // be caught.
    EXPECT_FALSE(log->ContainsText("Coroutine"));

    RaiseShield(1);
    // No time is played after this call, so a removal that waited like the one after a hit would
    // fail here.
    player->RemoveShield();
    EXPECT_FALSE(shield->isUsingShield);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(TriggerOn());
    EXPECT_EQ(RoadLayer(), GameConfig::CAR_LAYER);
}

// The hit at 0 s schedules a removal for 0.5 s, the new shield goes up at 0.2 s and the checks run
// at 0.6 s. If the old removal still ran, it would take the new shield down.
TEST_F(ShieldModuleTest, ANewShieldOutlastsTheRemovalOfTheOneBefore) {
    RaiseShield(2);
    shield->OnShieldHitObstacle();
    Play(0.2f);
    // One shield remains because raising the first spent one of the two.
    shield->UsingShield(1);
    Play(0.4f);
    EXPECT_TRUE(shield->isUsingShield);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(TriggerOn());
    EXPECT_EQ(RoadLayer(), GameConfig::SHIELD_LAYER);
}

}  // namespace
