/*
 * Checks the home screen's pass button through its refresh, PreUpdate, and its tap handler, both
 * called by hand. A test first writes the player's level, the season and the progress into the
 * shared game data and then refreshes, since the sprite, the pending level-up and the season reset
 * follow from that call. A tap ends in either the toast or the pass popup, so the toast's canvas
 * and text are set up before the button.
 */
#include <gtest/gtest.h>

#include "app/menus/BattlePassTemplates.h"
#include "app/menus/ToastCanvas.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "engine/localization/LocalizationSettings.h"
#include "menus/BattlePass/BattlePassFixture.h"
#include "menus/BattlePass/UIHomeBattlePass.h"
#include "menus/Toast/SimpleNotification.h"
#include "state/BattlePass/BattlePassDataSO.h"

namespace {

using menus::UIHomeBattlePass;

// The home screen's pass button on its own view, with the toast's canvas up.
class UIHomeBattlePassTest : public BattlePassFixture {
protected:
    void SetUp() override {
        BattlePassFixture::SetUp();
        // ToastShown compares with this exact text, so the toast only counts when its text was
        // found through the default string table.
        engine::LocalizationSettings::Database().SetString("en", "KestrunString", "season_level_reach",
                                                           "Reach 10");
        engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
        app::menus::ToastCanvas::Create();
        button = app::menus::BattlePassTemplates::HomeButton(*engine::GameObject::Create("View"));
        Frame();
    }
    void SetLevel(int32_t level) const { gamePlay->Data()->SetLevel(level); }
    // Asks for an instance, an active object and the right text, so a hidden toast still holding
    // the text does not count.
    bool ToastShown() const {
        const menus::SimpleNotification* toast = menus::SimpleNotification::Instance();
        return toast && toast->gameObject()->activeSelf() && toast->mess_Text->Target()->text() == "Reach 10";
    }

    UIHomeBattlePass* button = nullptr;
};

TEST_F(UIHomeBattlePassTest, BelowLevelTenTheButtonIsLockedAndATapShowsTheToastInsteadOfThePopup) {
    // The two levels lie on either side of the limit. The locked one comes first, because the
    // popup opened at level 10 is not closed again in the loop.
    for (const int32_t level : {9, 10}) {
        SCOPED_TRACE(level);
        const bool unlocked = level >= UIHomeBattlePass::kUnlockLevel;
        SetLevel(level);
        NewSeason();
        // One point is enough for a pending level-up: after the refresh the pass level reads 0 at
        // player level 9 and 1 at level 10.
        Progress().exp_batlepass = 1;
        button->PreUpdate();
        EXPECT_EQ(button->m_IconImage->sprite(), unlocked ? button->m_ActiveSprite : button->m_LockSprite);
        EXPECT_EQ(Progress().level_batlepass, unlocked ? 1 : 0) << "the pending level-up runs once unlocked";
        button->OnClick_BattlePass();
        Frames(3);
        EXPECT_EQ(ToastShown(), !unlocked);
        EXPECT_EQ(ScreenOf<Travion::PopupBattlePassElement>() != nullptr, unlocked);
        Run(2.0);  // the toast is gone
    }
    EXPECT_NE(button->m_ActiveSprite, button->m_LockSprite);
    EXPECT_EQ(button->UpdateType, menus::HomeUpdate::BattlePass);
}

TEST_F(UIHomeBattlePassTest, AnEndedSeasonIsResetAtTheNextRefresh) {
    SetLevel(12);
    NewSeason(5, true);
    (*Progress().unlock_itemfree)[2] = true;
    // A claimed item and a claimed wheel give the reset something to clear; on fresh data the
    // checks below would prove nothing.
    Season().isClaimWheel1 = true;
    // One second in the past is enough for the season to count as ended.
    Season().timeEndBattlePass = Stamp(core::Clock::UtcNow().AddSeconds(-1));
    button->PreUpdate();
    EXPECT_EQ(Progress().level_batlepass, 0);
    EXPECT_FALSE(Season().buy_battlepass);
    EXPECT_FALSE(Season().isClaimWheel1);
    EXPECT_EQ(*Progress().unlock_itemfree, std::vector<bool>(4, false));
    EXPECT_EQ(Season().timeEndBattlePass, state::BattlePassDataSO::NextSeasonEnd());
    EXPECT_EQ(core::DotNotificationManager::CheckId(core::DotNotificationType::BattlePass), nullptr);
}

}  // namespace
