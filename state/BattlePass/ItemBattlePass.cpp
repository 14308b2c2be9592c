/*
 * Holds the arithmetic of pass progress. Gaining experience does not raise the level here:
 * IncreaseExp only adds, and the caller of LevelUpBattlePass has to decide when a level is due and
 * subtract its cost.
 */
#include "state/BattlePass/ItemBattlePass.h"

#include <algorithm>
#include <limits>

#include "core/NotificationSystem/DotNotificationManager.h"
#include "services/KestrunTracking/BATTLE_PASS.h"

namespace Scripts::Data {

void ItemBattlePass::IncreaseExp(int32_t amount) {
    // The sum is made in 64 bits and then clamped, so 2147483647 plus 1 stays at 2147483647
    // instead of overflowing.
    const int64_t sum = int64_t{exp_batlepass} + amount;
    exp_batlepass = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void ItemBattlePass::LevelUpBattlePass(bool isSkip) {
    core::DotNotificationManager::Show(core::DotNotificationType::BattlePass, 0, false);
    // Raised before the events so that they carry the level reached: a skip from 3 sends 4 in
    // both.
    level_batlepass += 1;
    if (isSkip) Kestrun::Tracking::BATTLE_PASS::SKIP_MILESTONE(level_batlepass);
    Kestrun::Tracking::BATTLE_PASS::UNLOCK_MILESTONE(level_batlepass);
}

const platform::JsonRecord<ItemBattlePass>& ItemBattlePass::JsonMembers() {
    using R = ItemBattlePass;
    static const auto members = platform::JsonRecord<R>()
                                    .Field("level_batlepass", &R::level_batlepass)
                                    .Field("exp_batlepass", &R::exp_batlepass)
                                    .Field("unlock_itemvip", &R::unlock_itemvip)
                                    .Field("unlock_itemfree", &R::unlock_itemfree);
    return members;
}

}  // namespace Scripts::Data
