/*
 * Checks the events sent for daily gifts, progress gifts, chests and the battle pass. Each table
 * pairs one static sender call with the exact event expected, its name first and its key=value
 * fields in order. The tests need no setup beyond the shared fixture, since the expected fields
 * follow from the arguments alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/KestrunTracking/BATTLE_PASS.h"
#include "services/KestrunTracking/DAILY_GIFT.h"
#include "services/KestrunTracking/OPEN_CHEST.h"
#include "services/KestrunTracking/PROGRESS_GIFT.h"
#include "services/support/CatalogueFixture.h"

using Kestrun::Tracking::BATTLE_PASS;
using Kestrun::Tracking::DAILY_GIFT;
using Kestrun::Tracking::OPEN_CHEST;
using Kestrun::Tracking::PROGRESS_GIFT;

namespace {

using RewardEventTest = CatalogueFixture;

TEST_F(RewardEventTest, DailyGiftSendersSendTheirFieldsInRecordOrder) {
    using FROM = DAILY_GIFT::FROM;
    // The from field is left out both for NONE and for a value outside the enum's list, here 3,
    // while the rest of the event is still sent. A reward index of 0 is a real index and stays in.
    // The boolean picks the claim type: true gives _ads and false gives _normal.
    EXPECT_TRUE(EachSends({
        {"open",
         [] { DAILY_GIFT::_OPEN(FROM::_home_screen); },
         {{"daily_gift", "action_name=_start", "from=_home_screen"}}},
        {"open from nowhere", [] { DAILY_GIFT::_OPEN(FROM::NONE); }, {{"daily_gift", "action_name=_start"}}},
        {"claim",
         [] { DAILY_GIFT::REWARD(0, false, FROM::_auto_show); },
         {{"daily_gift", "action_name=_claim", "type_claim=_normal", "reward_index=0", "from=_auto_show"}}},
        {"claim with adverts",
         [] { DAILY_GIFT::REWARD(6, true, FROM::_home_screen); },
         {{"daily_gift", "action_name=_claim", "type_claim=_ads", "reward_index=6", "from=_home_screen"}}},
        {"claim from outside the list",
         [] { DAILY_GIFT::REWARD(2, true, static_cast<FROM>(3)); },
         {{"daily_gift", "action_name=_claim", "type_claim=_ads", "reward_index=2"}}},
        {"skip",
         [] { DAILY_GIFT::_SKIP(FROM::_auto_show); },
         {{"daily_gift", "action_name=_skip_next_day", "from=_auto_show"}}},
    }));
}

TEST_F(RewardEventTest, ProgressGiftAndChestSendersSendTheirFieldsInRecordOrder) {
    // The popup senders take no arguments and differ only in event name and action. For a chest
    // the boolean selects type_open, with true meaning it was opened through an advert.
    EXPECT_TRUE(EachSends({
        {"progress open", [] { PROGRESS_GIFT::OPEN_POPUP(); }, {{"progress_gift", "action_name=_show"}}},
        {"progress claim", [] { PROGRESS_GIFT::CLAIM_REWARD(); }, {{"progress_gift", "action_name=_claim"}}},
        {"progress close", [] { PROGRESS_GIFT::CLOSE_POPUP(); }, {{"progress_gift", "action_name=_exit"}}},
        {"chest open", [] { OPEN_CHEST::OPEN_POPUP(); }, {{"open_chest", "action_name=_show"}}},
        {"chest opened",
         [] { OPEN_CHEST::REWARD_CHEST(false); },
         {{"open_chest", "action_name=_open_chest", "type_open=_normal"}}},
        {"chest opened with an advert",
         [] { OPEN_CHEST::REWARD_CHEST(true); },
         {{"open_chest", "action_name=_open_chest", "type_open=_ads"}}},
    }));
}

TEST_F(RewardEventTest, BattlePassSendersSendTheirFieldsInRecordOrder) {
    // CLAIM_REWARD takes the reward index first and the milestone second, but the event lists the
    // milestone first: (1, 4, false) gives milestone=4 and reward_index=1. Its boolean chooses
    // between _vip and _normal. Unlocking and skipping send the milestone alone, without action
    // fields.
    EXPECT_TRUE(EachSends({
        {"open", [] { BATTLE_PASS::OPEN_POPUP(); }, {{"battle_pass", "action_type=_start"}}},
        {"close", [] { BATTLE_PASS::CLOSE_POPUP(); }, {{"battle_pass", "action_type=_end"}}},
        {"claim",
         [] { BATTLE_PASS::CLAIM_REWARD(1, 4, false); },
         {{"battle_pass", "action_type=_action", "action_name=_claim_reward", "milestone=4",
           "type_claim=_normal", "reward_index=1"}}},
        {"VIP claim",
         [] { BATTLE_PASS::CLAIM_REWARD(0, 12, true); },
         {{"battle_pass", "action_type=_action", "action_name=_claim_reward", "milestone=12",
           "type_claim=_vip", "reward_index=0"}}},
        {"unlock", [] { BATTLE_PASS::UNLOCK_MILESTONE(7); }, {{"battle_pass", "milestone=7"}}},
        {"skip", [] { BATTLE_PASS::SKIP_MILESTONE(7); }, {{"battle_pass", "milestone=7"}}},
    }));
}

TEST_F(RewardEventTest, SkippingToAMilestoneSendsTheSameMilestoneEventTwice) {
    // Skipping and unlocking produce identical events, and nothing merges repeats. A skip followed
    // by an unlock of milestone 7 therefore counts twice, and the two cannot be told apart from
    // the event.
    BATTLE_PASS::SKIP_MILESTONE(7);
    BATTLE_PASS::UNLOCK_MILESTONE(7);
    EXPECT_EQ(Events(), (std::vector<Event>{{"battle_pass", "milestone=7"}, {"battle_pass", "milestone=7"}}));
}

}  // namespace
