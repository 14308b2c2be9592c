#pragma once

#include <cstdint>

namespace Kestrun::Tracking {

// The "battle_pass" events of the battle-pass popup and its milestones.
class BATTLE_PASS {
public:
    static void OPEN_POPUP();
    static void CLAIM_REWARD(int32_t rewardIndex, int32_t milestone, bool isVip);
    static void CLOSE_POPUP();
    // The pass levels up to a new milestone, skipped or not: the event carries the milestone alone.
    static void UNLOCK_MILESTONE(int32_t milestone);
    // Sent just before UNLOCK_MILESTONE when the level-up was a skip; analytics peers count the same
    // event twice for a skip.
    static void SKIP_MILESTONE(int32_t milestone);
};

}  // namespace Kestrun::Tracking
