#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "race/KnockOut/KnockOutFinishLeaderboard.h"
#include "race/KnockOut/PopupStartKnockOutManager.h"
#include "race/KnockOut/WinStreakManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

TEST(KnockOutCountdownText, ThreeFormsBySize) {
    struct Case {
        double seconds;
        const char* text;
    };
    const Case cases[] = {
        {200000.0, "<sprite=0>2d 07h 33m"},  {172800.0, "<sprite=0>2d 00h 00m"},
        {172799.9, "<sprite=0>47h 59m 59s"}, {100000.0, "<sprite=0>27h 46m 40s"},
        {3600.0, "<sprite=0>1h 00m 00s"},    {3599.0, "<sprite=0>59m 59s"},
        {0.0, "<sprite=0>0m 00s"},           {-5.0, "<sprite=0>0m 00s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(race::PopupStartKnockOutManager::HandleText(c.seconds), c.text) << c.seconds;
}

class WinStreakBarTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("Bar");
        bar = root->AddComponent<race::WinStreakManager>();
        bar->progress = GameObject::Create("Slider", root->transform())->AddComponent<engine::Slider>();
        for (auto& chest : bar->chest) {
            chest.chest = GameObject::Create("Chest", root->transform());
            chest.check = GameObject::Create("Check", root->transform());
        }
    }
    race::WinStreakManager* bar = nullptr;
};

TEST_F(WinStreakBarTest, ChestsFollowOpenedCountThenMilestones) {
    bar->UpdateChest(1, 5);
    using S = race::WinStreakManager::ChestStatus;
    EXPECT_EQ(bar->chest[0].status, S::Claimed);
    EXPECT_EQ(bar->chest[1].status, S::Clam);
    EXPECT_EQ(bar->chest[2].status, S::NonClaim);
    EXPECT_FALSE(bar->chest[0].chest->activeSelf());
    EXPECT_TRUE(bar->chest[0].check->activeSelf());
    EXPECT_TRUE(bar->chest[1].chest->activeSelf());
    EXPECT_FALSE(bar->chest[1].check->activeSelf());
}

TEST_F(WinStreakBarTest, ProgressClampsToTheTable) {
    struct Case {
        int point;
        float value;
    };
    for (const Case c : {Case{-1, 0.0f}, Case{1, 0.057f}, Case{2, 0.212f}, Case{5, 0.528f}, Case{10, 1.0f},
                         Case{14, 1.0f}}) {
        bar->UpdateProgress(c.point);
        EXPECT_FLOAT_EQ(bar->progress->value(), c.value) << c.point;
    }
}

TEST_F(WinStreakBarTest, ClaimOpensOnlyTheFirstReachedChest) {
    bar->UpdateChest(0, 5);
    bar->Claim();
    using S = race::WinStreakManager::ChestStatus;
    EXPECT_EQ(bar->chest[0].status, S::Claimed);
    EXPECT_EQ(bar->chest[1].status, S::Clam);
    bar->Claim();
    bar->Claim();
    EXPECT_EQ(bar->chest[1].status, S::Claimed);
    EXPECT_EQ(bar->chest[2].status, S::NonClaim);
}

class LeaderboardTest : public EngineFixture {};

TEST_F(LeaderboardTest, LongNameIsClippedAndTheFlagFollowsIt) {
    GameObject* root = GameObject::Create("Board");
    auto* board = root->AddComponent<race::KnockOutFinishLeaderboard>();
    GameObject* row = GameObject::Create("Win", root->transform());
    board->winRect = row->AddComponent<engine::RectTransform>();
    board->winRect->SetSizeDelta({100.0f, 120.0f});
    GameObject* name = GameObject::Create("Name", row->transform());
    name->AddComponent<engine::RectTransform>();
    board->winNameText = name->AddComponent<engine::Text>();
    GameObject* flag = GameObject::Create("Flag", row->transform());
    auto* flagRect = flag->AddComponent<engine::RectTransform>();
    flagRect->SetSizeDelta({90.0f, 60.0f});
    flagRect->SetAnchoredPosition({0.0f, 7.0f});
    board->winFlag = flag->AddComponent<engine::Image>();

    board->SetWin(std::string(400, 'W'), "vn");
    const float room = race::KnockOutFinishLeaderboard::kRowWidth - 90.0f - 45.0f;
    auto* nameRect = dynamic_cast<engine::RectTransform*>(name->transform());
    ASSERT_NE(nameRect, nullptr);
    EXPECT_FLOAT_EQ(nameRect->sizeDelta().x, room);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().x, room + 45.0f);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().y, 7.0f);
    EXPECT_FLOAT_EQ(board->winRect->sizeDelta().x, race::KnockOutFinishLeaderboard::kRowWidth);
    EXPECT_FLOAT_EQ(board->winRect->sizeDelta().y, 120.0f);

    board->SetWin("Al", "vn");
    EXPECT_LT(nameRect->sizeDelta().x, room);
    EXPECT_FLOAT_EQ(flagRect->anchoredPosition().x, nameRect->sizeDelta().x + 45.0f);
}

}  // namespace
