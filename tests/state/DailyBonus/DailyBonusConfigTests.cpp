/*
 * Checks the seven-day daily bonus: what each slot pays in which week, when the next claim opens,
 * how skips work and what the cards show. The fixture builds the bonus asset, two gift cars of
 * each kind and one icon per item type, then loads the saved data. HandleClaimReward grants the
 * reward, advances the claim index and queues screens on the hub; it returns a callback when a car
 * has to wait for the reward screen. Slot statuses, rewards and card graphics are derived from the
 * same index, so several tests set it directly instead of claiming.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Economic/RewardSendData.h"
#include "state/Manager/GameManager.h"
#include "state/support/EconomyFixture.h"

namespace {

using core::ItemType;
using state::DailyBonusItemStatus;
using state::EconomicContent;
using FROM = Kestrun::Tracking::DAILY_GIFT::FROM;

// The daily bonus on the hub with two gift cars of each kind, the default cash table and item icons.
class DailyBonusConfigTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        d3First = Gift("car_d3_a", "Comet", VehicleUnlockType::D3_GIFT);
        d3Last = Gift("car_d3_b", "Falcon", VehicleUnlockType::D3_GIFT);
        d7First = Gift("car_d7_a", "Titan", VehicleUnlockType::D7_GIFT);
        d7Last = Gift("car_d7_b", "Nova", VehicleUnlockType::D7_GIFT);
        // The order matters: the gift is the last car of its kind in this list, so d3Last and
        // d7Last are the ones expected and the first ones must stay locked.
        bodies->_database = {car1, d3First, d7First, car2, d3Last, d7Last};
        icons = engine::AssetDatabase::Create<core::ItemManagerSO>("Items");
        for (ItemType type :
             {ItemType::Cash, ItemType::Nitro, ItemType::Shield, ItemType::CarD3, ItemType::CarD7}) {
            // Each sprite is named after its item type and measures 40 by 30, unlike the 90 by 80
            // of cashSpecial, so a size check can tell them apart.
            auto* item = engine::AssetDatabase::Create<core::ItemData>("Icon");
            item->itemType = type;
            item->m_IconSprite = engine::AssetDatabase::Create<engine::Sprite>(
                std::string(core::kItemTypeNames.NameOf(type)), engine::Rect{0, 0, 40, 30});
            icons->m_ItemData.push_back(item);
        }
        bonus = engine::AssetDatabase::Create<state::DailyBonusConfig>("DailyBonusConfig");
        bonus->m_GameInfoData = gameInfo;
        bonus->m_ItemManager = icons;
        bonus->m_EconomicEvent = hub;
        bonus->cashSpecial =
            engine::AssetDatabase::Create<engine::Sprite>("cashSpecial", engine::Rect{0, 0, 90, 80});
        // The bonus is attached to the economy before Load, so it is in place when the data is
        // loaded.
        economy->dailyBonusConfig = bonus;
        Load();
    }
    state::VehicleBodyDataSO* Gift(std::string id, std::string name, VehicleUnlockType type) {
        auto* body = Body(std::move(id), type, 0);
        body->bodyName = std::move(name);
        return body;
    }
    state::GameInfoData& Info() const { return *gameInfo->Data(); }
    // Asks for the status of each slot from 0 to kDays - 1, so a test can compare a whole week at
    // once.
    std::vector<DailyBonusItemStatus> Statuses() const {
        std::vector<DailyBonusItemStatus> statuses;
        for (int32_t slot = 0; slot < state::DailyBonusConfig::kDays; ++slot)
            statuses.push_back(bonus->GetCurrentStatus(slot));
        return statuses;
    }
    // For tests that need only the answer; the remaining seconds are dropped.
    bool Ready() const {
        double seconds = 0;
        return bonus->IsReadyDailyBonus(seconds);
    }

    state::VehicleBodyDataSO *d3First = nullptr, *d3Last = nullptr, *d7First = nullptr, *d7Last = nullptr;
    core::ItemManagerSO* icons = nullptr;
    state::DailyBonusConfig* bonus = nullptr;
};

// One claim of a run of claims: the multiplier and what it must grant.
struct Claim {
    int32_t m;
    std::vector<EconomicContent> shown;  // the reward screen's items; empty: no screen
    const char* car = nullptr;           // the id of the gift car it unlocks
};

TEST_F(DailyBonusConfigTest, FifteenClaimsGiveEachSlotsRewardForItsWeekOneDayApart) {
    const EconomicContent cash300{ItemType::Cash, 300}, cash1200{ItemType::Cash, 1200},
        cash1500{ItemType::Cash, 1500};
    // Entries 1 to 7 are the first week, 8 to 14 the second, and 15 starts the third. Slot 3 gives
    // the car once and a shield in the second week; slot 5 changes from two shields to two nitro.
    // On doubled claims the amounts are multiplied: 3000 cash becomes 6000 in entry 7, and 300
    // becomes 600 in entry 15.
    const std::vector<Claim> claims = {
        {1, {cash300}},
        {2, {{ItemType::Nitro, 2}}},
        {2, {}, "car_d3_b"},  // the car ignores the doubling
        {1, {cash1200}},
        {1, {{ItemType::Shield, 2}}},
        {1, {cash1500}},
        {2, {{ItemType::Cash, 6000}, {ItemType::Nitro, 2}, {ItemType::Shield, 2}}, "car_d7_b"},
        {1, {cash300}},
        {1, {{ItemType::Nitro, 1}}},
        {1, {{ItemType::Shield, 1}}},
        {1, {cash1200}},
        {1, {{ItemType::Nitro, 2}}},
        {1, {cash1500}},
        {1, {{ItemType::Cash, 3000}, {ItemType::Nitro, 2}, {ItemType::Shield, 2}}},
        {2, {{ItemType::Cash, 600}}},
    };
    const engine::DateTime start = Utc(2025, 3, 14, 15, 42, 30);
    EXPECT_TRUE(Ready()) << "a new player may claim at once";
    for (size_t i = 0; i < claims.size(); ++i) {
        const Claim& claim = claims[i];
        SCOPED_TRACE("claim " + std::to_string(i + 1));
        // Each claim falls exactly 24 hours after the one before, so the loop also proves that the
        // wait ends at the full 24 hours and not a moment later.
        SetUtc(start.AddHours(24.0 * static_cast<double>(i)));
        ASSERT_TRUE(Ready());
        // Commands() keeps growing over the run; the count taken here lets the checks look only at
        // what this claim added.
        const size_t queued = Commands().size();
        saves.clear();

        const std::function<void()> reveal = bonus->HandleClaimReward(claim.m, FROM::_home_screen);

        // The index counts claims and does not wrap after seven: it reaches 15 at the end.
        EXPECT_EQ(bonus->GetCurrentIndex(), static_cast<int32_t>(i) + 1);
        double seconds = 0;
        EXPECT_FALSE(bonus->IsReadyDailyBonus(seconds));
        EXPECT_DOUBLE_EQ(seconds, 24.0 * 3600.0) << "24 hours after the claim";
        EXPECT_NE(std::find(saves.begin(), saves.end(), 7), saves.end());
        const std::vector<std::string> all = Commands();
        const std::vector<std::string> opened(all.begin() + static_cast<long>(queued), all.end());
        // When there are items to show, the reward screen must be the first command of the claim.
        if (!claim.shown.empty()) {
            ASSERT_FALSE(opened.empty());
            EXPECT_EQ(opened.front(), "+RewardElement");
            EXPECT_EQ(Payload<state::RewardSendData>("RewardElement")->rewards, claim.shown);
        }
        // Stays null for claims without a car, and the car checks below are then passed over.
        state::VehicleBodyDataSO* car = claim.car ? bodies->GetBody(claim.car, false) : nullptr;
        if (car) {
            EXPECT_TRUE(car->isUnlock);
        }
        // A car with no other items, as in claim 3, opens the garage at once.
        if (car && claim.shown.empty()) {
            EXPECT_EQ(opened, std::vector<std::string>{"+GarageElement"});
        }
        // Claim 7 brings items and a car. Only the reward screen is queued at first; the garage
        // follows when the returned callback runs, otherwise both would open together.
        if (car && !claim.shown.empty()) {
            ASSERT_TRUE(reveal) << "the seventh-day car is revealed after the reward screen";
            EXPECT_EQ(opened.size(), 1u);
            reveal();
            EXPECT_EQ(Commands().back(), "+GarageElement");
        } else {
            // With nothing left to reveal, the callback must be empty, so callers have to test it
            // before calling.
            EXPECT_FALSE(reveal);
        }
    }
    EXPECT_FALSE(d3First->isUnlock) << "the gift car is the last of its kind in the list";
    EXPECT_FALSE(d7First->isUnlock);
    // The sum is 15600: each cash claim is credited once, with the second-week amounts and the
    // doublings included.
    EXPECT_EQ(Amount(state::FinanceType::Cash), 300 + 1200 + 1500 + 6000 + 300 + 1200 + 1500 + 3000 + 600);
    const auto claimsSent = EventsNamed("daily_gift");
    ASSERT_EQ(claimsSent.size(), claims.size());
    // Claim 2 was made with multiplier 2, and its event is marked as an ad claim.
    EXPECT_NE(std::find(claimsSent[1].begin(), claimsSent[1].end(), "type_claim=_ads"), claimsSent[1].end());
}

TEST_F(DailyBonusConfigTest, StatusesFollowTheSlotOfTheNextClaim) {
    using S = DailyBonusItemStatus;
    EXPECT_EQ(Statuses(),
              (std::vector<S>{S::CURRENT, S::READY, S::READY, S::READY, S::READY, S::READY, S::READY}));
    // The status depends on the index modulo seven: 3 leaves slots 0 to 2 claimed and slot 3
    // current, while 7 comes back to slot 0.
    Info().SetLevelRewardDailyTask(3);
    EXPECT_EQ(Statuses(),
              (std::vector<S>{S::CLAIMED, S::CLAIMED, S::CLAIMED, S::CURRENT, S::READY, S::READY, S::READY}));
    Info().SetLevelRewardDailyTask(7);
    EXPECT_EQ(Statuses()[0], S::CURRENT) << "a new week";
    // Index 7 is in the second week, where this slot pays a shield instead of the car, as in the
    // tenth claim of the long run.
    EXPECT_EQ(bonus->GetRewardData(2), (EconomicContent{ItemType::Shield, 1}));
}

TEST_F(DailyBonusConfigTest, TwoSkipsADayMakeTheBonusClaimableUntilTheDailyReset) {
    auto* manager = engine::GameObject::Create("GameManager")->AddComponent<state::GameManager>();
    manager->playerData = player;
    manager->economicEventChannel = hub;
    // Switched off by hand, so that finding it on at the end proves the hub was initialised by the
    // completed load.
    hub->SetNeverUnload(false);

    bonus->HandleClaimReward(1, FROM::_auto_show);
    EXPECT_FALSE(Ready());
    // The clock stands still here: each skip alone makes the bonus claimable again, and the claim
    // closes it. One claim before the loop and two inside give index 3.
    for (int skip = 0; skip < state::DailyBonusConfig::kSkipsPerDay; ++skip) {
        ASSERT_TRUE(bonus->IsReadyNextDay());
        bonus->NextDay();
        EXPECT_TRUE(Ready());
        bonus->HandleClaimReward(1, FROM::_auto_show);
    }
    EXPECT_FALSE(bonus->IsReadyNextDay());
    EXPECT_EQ(bonus->GetCurrentIndex(), 3);

    // The clock has to move before loading is reported complete, because the reset is triggered by
    // that report and compares days.
    SetUtc(Utc(2025, 3, 15, 8, 0, 0));
    state::GameManager::SetLoadDataCompleted(true);
    EXPECT_TRUE(bonus->IsReadyNextDay()) << "the next day's reset";
    EXPECT_TRUE(hub->neverUnload()) << "the hub initialises when loading completes";
}

TEST_F(DailyBonusConfigTest, AShortSegmentTablePaysTheDefaultAmountForTheMissingSlot) {
    // Slots 0, 3 and 5 are the first three cash slots and use entries 0, 1 and 2. With two
    // entries, slot 5 finds none and falls back to 1500.
    Info().UserSegmentData()->DailyCashAmount = {500, 700};
    EXPECT_EQ(bonus->GetRewardData(0), (EconomicContent{ItemType::Cash, 500}));
    EXPECT_EQ(bonus->GetRewardData(5), (EconomicContent{ItemType::Cash, 1500}));
    EXPECT_TRUE(log->ContainsText("no entry 2"));
}

TEST_F(DailyBonusConfigTest, CardsShowTheGiftCarsByNameAndTheSeventhDayByWeek) {
    // Slot 2 in the first week is a car, so the card has the car's name in capitals and the icon
    // of its item type; a cash slot shows its amount.
    const auto graphic = bonus->GetRewardGraphic(2);
    EXPECT_EQ(graphic.icon, icons->GetSprite(ItemType::CarD3));
    EXPECT_EQ(graphic.text, "FALCON");
    EXPECT_EQ(bonus->GetRewardGraphic(3).text, "1200");

    // Image and text belong together by index, one pair for each reward the seventh-day card can
    // show.
    std::array<engine::Image*, 4> images{};
    std::array<engine::Text*, 4> texts{};
    for (size_t i = 0; i < 4; ++i) {
        engine::GameObject* go = engine::GameObject::Create("icon");
        go->AddComponent<engine::RectTransform>();
        images[i] = go->AddComponent<engine::Image>();
        texts[i] = engine::GameObject::Create("text")->AddComponent<engine::Text>();
    }
    // Reads the text objects anew at each call, so it can be used before and after the week
    // changes.
    const auto textsOf = [&] {
        std::vector<std::string> shown;
        for (const engine::Text* text : texts) shown.push_back(text->text());
        return shown;
    };
    bonus->SetUpSpecialGraphicData(images, texts);
    EXPECT_EQ(textsOf(), (std::vector<std::string>{"TITAN", "3000", "1", "1"}));
    EXPECT_EQ(images[0]->sprite(), icons->GetSprite(ItemType::CarD7));
    EXPECT_EQ(images[1]->sprite(), bonus->cashSpecial);
    EXPECT_EQ(images[1]->rectTransform()->sizeDelta(), engine::Vector2(90, 80)) << "native size";

    // From the second week the car is gone: cash moves up to the first place, the item counts rise
    // from 1 to 2, and the fourth place is left over.
    Info().SetLevelRewardDailyTask(7);
    bonus->SetUpSpecialGraphicData(images, texts);
    EXPECT_EQ(images[0]->sprite(), bonus->cashSpecial);
    const std::vector<std::string> later = textsOf();
    // Only three texts are compared, since the fourth place is hidden and its text is not seen.
    EXPECT_EQ(std::vector<std::string>(later.begin(), later.begin() + 3),
              (std::vector<std::string>{"3000", "2", "2"}));
    EXPECT_FALSE(images[3]->gameObject()->activeSelf());
}

}  // namespace
