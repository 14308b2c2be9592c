#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "services/KestrunTracking/DAILY_GIFT.h"
#include "services/KestrunTracking/VehicleUnlockType.h"
#include "state/DailyBonus/DailyBonusItemStatus.h"
#include "state/Economic/EconomicContent.h"

namespace core {
class ItemManagerSO;
}  // namespace core

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace state {

class EconomicEventChannelSO;
class GameInfoData;
class GameInfoDataSO;
class VehicleBodyDataSO;

// The seven-day daily bonus: one claim every 24 hours, the two gift cars in the first week and boosts in
// later weeks, two skips a day and a doubled claim, all counted in the saved game information.
class DailyBonusConfig : public core::ResidentDataAsset {
public:
    static constexpr int32_t kDays = 7;          // slots of a week
    static constexpr int32_t kSkipsPerDay = 2;   // skips allowed before the next daily reset
    static constexpr double kClaimHours = 24.0;  // from one claim to the next

    // A day card's icon and its text.
    struct RewardGraphic {
        engine::Sprite* icon = nullptr;
        std::string text;
    };

    // The claims so far, over all weeks.
    int32_t GetCurrentIndex() const;
    // The slot of this week's next claim is CURRENT, the ones after it READY, the ones before CLAIMED.
    DailyBonusItemStatus GetCurrentStatus(int32_t slot) const;
    // A single-reward slot's reward (0 to 5; the day-3 car is CarD3 0); any other slot answers the
    // first day's cash.
    EconomicContent GetRewardData(int32_t slot) const;
    // The slot's item icon and its amount, or for the car the day-3 car's name upper-cased.
    RewardGraphic GetRewardGraphic(int32_t slot) const;
    // The seventh-day card: the car, cash, nitro and shield in the first week; cash, two nitro and two
    // shields after it, the fourth icon hidden. Each icon takes its sprite's native size.
    void SetUpSpecialGraphicData(const std::array<engine::Image*, 4>& icons,
                                 const std::array<engine::Text*, 4>& texts) const;
    // seconds = the time to the next claim (not above 0 once claimable).
    bool IsReadyDailyBonus(double& seconds) const;
    // A skip is still allowed today.
    bool IsReadyNextDay() const;
    // The skip: claimable now, one skip more today.
    void NextDay();
    // Claims the day's reward, doubled with m = 2 (not the day-3 car). The next claim time and the claim
    // count change first, so the grant's save holds them. The answer is the seventh-day car's garage
    // reveal in the first week, for the caller to run after the reward screen; none otherwise.
    std::function<void()> HandleClaimReward(int32_t m, Kestrun::Tracking::DAILY_GIFT::FROM from);

    // ------------------------------------------------------------------ set in the asset
    GameInfoDataSO* m_GameInfoData = nullptr;
    core::ItemManagerSO* m_ItemManager = nullptr;  // icon per item type
    EconomicEventChannelSO* m_EconomicEvent = nullptr;
    engine::Sprite* normalBackground = nullptr;   // a day's card
    engine::Sprite* specialBackground = nullptr;  // the seventh day's card
    engine::Sprite* currentBackground = nullptr;  // the card of the next claim
    engine::Sprite* cashSpecial = nullptr;        // the seventh day's large cash icon

private:
    GameInfoData* Info() const;
    int32_t Claims() const;
    // The slot's reward for a claim count.
    EconomicContent RewardOf(int32_t claims, int32_t slot) const;
    std::vector<EconomicContent> SeventhDayRewards(bool firstWeek, int32_t m) const;
    // The segment's cash for a slot of the table; the default table's amount, logged, where it is short.
    int32_t DailyCash(size_t index) const;
    // The gift car of that unlock type, searched from the end of the body list or from its start.
    VehicleBodyDataSO* GiftBody(Kestrun::Tracking::VehicleUnlockType type, bool fromEnd) const;
    engine::Sprite* Icon(core::ItemType type) const;
};

}  // namespace state
