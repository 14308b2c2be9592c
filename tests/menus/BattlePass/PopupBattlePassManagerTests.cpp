/*
 * Checks the battle pass popup: what its rows show, what a claim grants or refuses, the level
 * display, the rewarded skip, the countdown and the VIP button. Tests change the season data
 * directly and then make the popup redraw, since data changes alone do not reach the screen.
 * Table-driven tests reuse one open popup for all their cases and call NewSeason to reset the
 * season between them; unlocked garage items outlive that reset, which some cases depend on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameUtilities/ItemManagerSO.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "menus/BattlePass/BattlePassFixture.h"
#include "state/Garage/VehicleArchivedData.h"

namespace {

using core::ItemType;
using state::FinanceType;
using PopupBattlePassTest = BattlePassFixture;

// Looks at row index 1 while the level moves past it: level 0 is before it, level 1 makes it
// current and level 2 has reached it, because a row counts as reached when its index is below the
// level.
TEST_F(PopupBattlePassTest, EachRowShowsItsLocksMarksAndButtonsFromReachedCurrentAndVip) {
    struct Case {
        const char* name;
        int32_t level;
        bool vip;
        bool freeClaimed, vipClaimed;
        // row 1 as shown
        bool number, active, skip, vipLock, vipMark, vipButton, freeLock, freeMark, freeButton;
        // These are indices for Background. A claimed side takes 0 whatever the other side shows,
        // so a row with only VIP claimed has 0 and 1.
        int vipBackground, freeBackground;
    } const cases[] = {
        {"ahead of the level", 0, true, false, false, true, false, false, true, false, false, true, false,
         false, 2, 1},
        {"the current level", 1, true, false, false, true, false, true, true, false, false, true, false,
         false, 2, 1},
        {"reached without the VIP pass", 2, false, false, false, false, true, false, true, false, false,
         false, false, true, 2, 1},
        {"reached with the VIP pass", 2, true, false, false, false, true, false, false, false, true, false,
         false, true, 2, 1},
        {"both claimed", 2, true, true, true, false, true, false, false, true, false, false, true, false, 0,
         0},
        {"VIP claimed, pass since lapsed", 2, false, false, true, false, true, false, true, true, false,
         false, false, true, 0, 1},
    };
    ASSERT_NE(OpenPass(), nullptr);
    ASSERT_EQ(popup->m_Content.size(), 4u) << "one row per pass level";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The claim marks are written after NewSeason because its reset would wipe them, and
        // UpdateUI then draws the combination.
        NewSeason(c.level, c.vip);
        (*Progress().unlock_itemfree)[1] = c.freeClaimed;
        (*Progress().unlock_itemvip)[1] = c.vipClaimed;
        popup->UpdateUI();
        const Scripts::BattlePass::ItemBattlePass& row = Row(1);
        EXPECT_EQ(row.m_CurrentLevel->gameObject()->activeSelf(), c.number);
        // The text is the index plus one and is filled in even when the number object is hidden.
        EXPECT_EQ(row.m_CurrentLevel->text(), "2");
        EXPECT_EQ(Shown(row.m_ActiveGraphic), c.active);
        EXPECT_EQ(Shown(row.m_ButtonAds), c.skip);
        EXPECT_EQ(Shown(row.m_VipLock), c.vipLock);
        EXPECT_EQ(Shown(row.m_VipClaimed), c.vipMark);
        EXPECT_EQ(Shown(row.m_VipButtonClaim), c.vipButton);
        EXPECT_EQ(Shown(row.m_NormalLock), c.freeLock);
        EXPECT_EQ(Shown(row.m_NormalClaimed), c.freeMark);
        EXPECT_EQ(Shown(row.m_NormalButtonClaim), c.freeButton);
        EXPECT_EQ(row.m_VipBackground->sprite(), Background(c.vipBackground));
        EXPECT_EQ(row.m_NormalBackground->sprite(), Background(c.freeBackground));
        int skips = 0;
        // Counting over all four rows catches a skip button left behind on another row. At level
        // 2, for instance, only row 2 may show it.
        for (int32_t i = 0; i < 4; ++i) skips += Shown(Row(i).m_ButtonAds) ? 1 : 0;
        EXPECT_EQ(skips, c.level < 4 ? 1 : 0) << "the skip shows on the current row only";
    }
    // The background checks above would prove little if the sprites were the same, so neighbouring
    // indices must differ.
    EXPECT_NE(Background(0), Background(1));
    EXPECT_NE(Background(1), Background(2));
}

// Puts each reward type into row 0, first on the free side and then on the VIP side, and checks
// the preview, the granted amounts, the unlock, the season flag and the claim mark. The order of
// the cases matters: the owned colour and owned wheel cases have no preparation of their own and
// rely on the case just before them having unlocked the item.
TEST_F(PopupBattlePassTest, ClaimsGrantByTypeWithCashForOwnedItemsAndRecordOnlyWhatWasGranted) {
    struct Case {
        const char* name;
        ItemType type;
        int32_t amount;
        // Optional preparation, run after the season reset and before the redraw, so the row
        // already shows its effect. An empty function is skipped.
        std::function<void()> before;
        const char* shownText;  // the row's amount text before the claim
        bool cashIcon;          // the cash sprite shown before the claim
        // Expected changes in the balances, not totals. An owned item turns into cash here, such
        // as 1000 for the pass car or 200 for a colour.
        int32_t cash, nitro, shield;
        std::function<bool()> unlocked;
        // The one season flag the claim should set. Null matches none of the flags checked below,
        // so all four are then expected to be false.
        bool state::BattlePassData::*flag;
        // False when nothing could be granted; the claim must then leave the reward unmarked.
        bool recorded;
    };
    // Lambdas cannot capture fixture members by name, so the pointers are copied into locals
    // first.
    auto* const c2Colour = c2;
    auto* const wheel = w1;
    auto* const car = passCar;
    const Case cases[] = {
        {"cash", ItemType::Cash, 100, {}, "100", true, 100, 0, 0, {}, nullptr, true},
        {"nitro", ItemType::Nitro, 2, {}, "2", false, 0, 2, 0, {}, nullptr, true},
        {"shield", ItemType::Shield, 3, {}, "3", false, 0, 0, 3, {}, nullptr, true},
        {"the pass car",
         ItemType::BattlePassP1,
         1,
         {},
         "ROAD SPEEDER",
         false,
         0,
         0,
         0,
         [car] { return car->isUnlock; },
         &state::BattlePassData::isClaimCarD3,
         true},
        {"the pass car bought in the garage",
         ItemType::BattlePassP1,
         1,
         [this] { archive().UnlockBody("car_pass_1"); },
         "1000",
         true,
         1000,
         0,
         0,
         {},
         nullptr,
         true},
        {"a colour",
         ItemType::color_2,
         1,
         {},
         "NEW COLOR",
         false,
         0,
         0,
         0,
         [c2Colour] { return c2Colour->isUnlock; },
         &state::BattlePassData::isClaimColor2,
         true},
        {"a colour owned in all cars", ItemType::color_2, 1, {}, "200", true, 200, 0, 0, {}, nullptr, true},
        {"the wheel",
         ItemType::wheel_1,
         1,
         {},
         "NEW WHEEL",
         false,
         0,
         0,
         0,
         [wheel] { return wheel->isUnlock; },
         &state::BattlePassData::isClaimWheel1,
         true},
        {"the wheel owned", ItemType::wheel_1, 1, {}, "200", true, 200, 0, 0, {}, nullptr, true},
        {"no such pass car in the catalogue",
         ItemType::BattlePassP2,
         1,
         {},
         "TRAIL BLAZER",
         false,
         0,
         0,
         0,
         {},
         nullptr,
         false},
        {"another type", ItemType::RemoveAds, 1, {}, "1", false, 0, 0, 0, {}, nullptr, false},
    };
    ASSERT_NE(OpenPass(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool isVip : {false, true}) {
            SCOPED_TRACE(isVip ? "VIP" : "free");
            // The pass entry is edited in place, so the new type and amount have to be written
            // before UpdateUI draws the row.
            state::BattlePassItem& item = pass->battlePassItems[0];
            (isVip ? item.typeVip : item.typeFree) = c.type;
            (isVip ? item.amountVip : item.amountFree) = c.amount;
            NewSeason(1, true);
            if (c.before) c.before();
            // A one-off item is already owned after the free round, so the VIP round would preview
            // and pay cash. The colour, for example, would show 200 instead of NEW COLOR.
            if (isVip && c.unlocked && c.unlocked()) continue;  // granted on the free side already
            popup->UpdateUI();
            const Scripts::BattlePass::ItemBattlePass& row = Row(0);
            const engine::Text* shown = (isVip ? row.m_VipAmount : row.m_NormalAmount).Get();
            const engine::Image* icon = (isVip ? row.m_VipIcon : row.m_NormalIcon).Get();
            EXPECT_EQ(shown->text(), c.shownText);
            // Compares two truths: the cash sprite must appear exactly when the reward pays out as
            // cash, which includes items already owned.
            EXPECT_EQ(icon->sprite() == popup->m_GraphicConfig->m_CashSprite, c.cashIcon);
            if (!c.cashIcon) {
                EXPECT_EQ(icon->sprite(), popup->m_GraphicConfig->m_ItemManager->GetSprite(c.type));
            }
            // Balances are taken right before the claim because they carry over from earlier
            // cases; only the difference belongs to this one.
            const int32_t cash = Amount(FinanceType::Cash), nitro = Amount(FinanceType::Nitro),
                          shield = Amount(FinanceType::Shield);
            popup->ClaimReward(0, isVip);
            EXPECT_EQ(Amount(FinanceType::Cash) - cash, c.cash);
            EXPECT_EQ(Amount(FinanceType::Nitro) - nitro, c.nitro);
            EXPECT_EQ(Amount(FinanceType::Shield) - shield, c.shield);
            if (c.unlocked) {
                EXPECT_TRUE(c.unlocked());
            }
            // Checks the other flags too, so a claim that sets a wrong or additional flag fails.
            for (bool state::BattlePassData::*flag :
                 {&state::BattlePassData::isClaimCarD3, &state::BattlePassData::isClaimCarD7,
                  &state::BattlePassData::isClaimColor2, &state::BattlePassData::isClaimWheel1})
                EXPECT_EQ(Season().*flag, flag == c.flag);
            EXPECT_EQ((*(isVip ? Progress().unlock_itemvip : Progress().unlock_itemfree))[0], c.recorded);
            EXPECT_EQ(Shown(isVip ? row.m_VipClaimed : row.m_NormalClaimed), c.recorded);
            CloseGarage();
            Frames(3);
        }
    }
}

// Each case breaks one condition for claiming row 0. At level 0 the row is only the current one,
// since 0 is not below 0, and the VIP side also needs the pass.
TEST_F(PopupBattlePassTest, AClaimNeedsTheLevelReachedTheRewardUnclaimedAndForVipThePass) {
    struct Case {
        const char* name;
        int32_t level;
        bool vip;
        bool claimed;
        bool isVip;
    } const cases[] = {
        {"the current level", 0, true, false, false},
        {"VIP without the pass", 1, false, false, true},
        {"claimed already", 1, true, true, false},
        {"VIP claimed already", 1, true, true, true},
    };
    ASSERT_NE(OpenPass(), nullptr);
    const int32_t cash = Amount(FinanceType::Cash), nitro = Amount(FinanceType::Nitro);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewSeason(c.level, c.vip);
        (*(c.isVip ? Progress().unlock_itemvip : Progress().unlock_itemfree))[0] = c.claimed;
        popup->ClaimReward(0, c.isVip);
        // A refused claim must leave the mark exactly as it was, neither setting a missing one nor
        // clearing an existing one.
        EXPECT_EQ((*(c.isVip ? Progress().unlock_itemvip : Progress().unlock_itemfree))[0], c.claimed);
    }
    // The rows run from 0 to 3, so these fall just outside either end. Comparing with the level
    // would not stop -1, which is below level 1, so the lower bound needs its own check.
    popup->ClaimReward(-1, false);
    popup->ClaimReward(4, false);
    // One comparison after all the attempts is enough, because none of them may grant anything.
    EXPECT_EQ(Amount(FinanceType::Cash), cash);
    EXPECT_EQ(Amount(FinanceType::Nitro), nitro);
    EXPECT_EQ(PassEvents("action_name=_claim_reward"), 0u);
}

TEST_F(PopupBattlePassTest, OpeningHidesTheRedDotAndTheLevelTextStopsAt31) {
    // The dot is shown before opening, so its absence afterwards can only come from the popup.
    core::DotNotificationManager::Show(core::DotNotificationType::BattlePass, 0, false);
    ASSERT_NE(OpenPass(), nullptr);
    EXPECT_EQ(core::DotNotificationManager::CheckId(core::DotNotificationType::BattlePass), nullptr);
    EXPECT_EQ(PassEvents("action_type=_start"), 1u);
    // The text is the level plus one, capped at 31: level 29 reads 30, level 30 reads 31 and level
    // 45 still reads 31.
    for (const auto& [level, text] :
         {std::pair{0, "1"}, std::pair{29, "30"}, std::pair{30, "31"}, std::pair{45, "31"}}) {
        NewSeason(level);
        popup->UpdateUI();
        EXPECT_EQ(popup->m_CurrentLevel->text(), text) << level;
    }
    NewSeason(0);
    // One point of experience is enough to leave level 0. UpdateUI performs the level-up itself
    // and spends the point, so the bar restarts at 0/1.
    Progress().exp_batlepass = 1;
    popup->UpdateUI();
    EXPECT_EQ(Progress().level_batlepass, 1) << "the pending level-up runs";
    EXPECT_EQ(popup->m_FillAmountText->text(), "0/1");
    EXPECT_FLOAT_EQ(popup->m_FillAmount->fillAmount(), 0.0f);
}

// At level 1 the skip sits on row 1. The first click finds no advert ready, so the placement is
// requested but the level stays; the second earns the reward and moves the skip to row 2.
TEST_F(PopupBattlePassTest, TheSkipRaisesTheLevelAfterTheRewardedAdvertAndKeepsTheExperience) {
    NewSeason(1);
    Progress().exp_batlepass = 0;
    ASSERT_NE(OpenPass(), nullptr);
    ads.ready = false;
    Click(Row(1).m_ButtonAds);
    EXPECT_EQ(ads.placements, std::vector<std::string>{"skip_battlepass"});
    EXPECT_EQ(Progress().level_batlepass, 1) << "no reward, no skip";
    ads.ready = true;
    Click(Row(1).m_ButtonAds);
    EXPECT_EQ(Progress().level_batlepass, 2);
    // The skip adds a level without adding or spending experience.
    EXPECT_EQ(Progress().exp_batlepass, 0);
    EXPECT_FALSE(Shown(Row(1).m_ButtonAds));
    EXPECT_TRUE(Shown(Row(2).m_ButtonAds));
    EXPECT_TRUE(Shown(Row(1).m_NormalButtonClaim)) << "the skipped level is reached";
}

TEST_F(PopupBattlePassTest, TheSeasonCountdownTicksEachSecondAndClosesThePopupAtZero) {
    const engine::DateTime now = Utc(2025, 3, 14, 15, 42, 30);
    SetUtc(now);
    // The end time is set after the clock has been moved, replacing the fixture's end, which was
    // based on the earlier time.
    Season().timeEndBattlePass = Stamp(now.AddSeconds(62));
    ASSERT_NE(OpenPass(), nullptr);
    EXPECT_EQ(popup->m_TimeCountdown->text(), "1m 01s");
    Run(1.0);
    EXPECT_EQ(popup->m_TimeCountdown->text(), "1m 00s");
    // About 60.5 seconds have run since opening, short of the 62 available, so the popup must
    // still be there. The next 3 seconds pass the end and close it.
    Run(59.5);
    EXPECT_NE(ScreenOf<Travion::PopupBattlePassElement>(), nullptr);
    Run(3.0);
    EXPECT_EQ(ScreenOf<Travion::PopupBattlePassElement>(), nullptr) << "closed at zero";
    // Closing through the countdown must report the end event exactly once.
    EXPECT_EQ(PassEvents("action_type=_end"), 1u);
}

TEST_F(PopupBattlePassTest, TheVipButtonIsEnabledOnlyWhileThePassIsNotBought) {
    ASSERT_NE(OpenPass(), nullptr);
    EXPECT_TRUE(popup->m_UnlockVipButton->interactable());
    Season().buy_battlepass = true;
    // Buying the pass only changes the data; the button is updated when the popup regains focus.
    popup->OnReFocus();
    EXPECT_FALSE(popup->m_UnlockVipButton->interactable());
}

}  // namespace
