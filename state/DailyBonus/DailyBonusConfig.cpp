/*
 * Derives the week from one saved number, the claim count: its remainder by seven is the slot, and
 * a count below seven selects the first-week rewards. The day cards and the single-reward claims
 * both go through RewardOf, which keeps them in agreement. HandleClaimReward advances the saved
 * record and then grants through the economy channel. It does not check the waiting time itself,
 * so IsReadyDailyBonus has to be asked first.
 */
#include "state/DailyBonus/DailyBonusConfig.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <fmt/format.h>

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace state {
namespace {

using core::ItemType;
using Kestrun::Tracking::VehicleUnlockType;

constexpr std::string_view kPlacement = "daily_bonus";
constexpr std::string_view kGroup = "feature";
// Slots count from 0, so the seventh day is 6.
constexpr int32_t kSeventhDay = 6;

int32_t SlotOf(int32_t claims) {
    // The second remainder keeps a negative count in range: 9 gives 2, and -1 gives -1, then 6.
    return ((claims % DailyBonusConfig::kDays) + DailyBonusConfig::kDays) % DailyBonusConfig::kDays;
}

bool IsFirstWeek(int32_t claims) {
    return claims < DailyBonusConfig::kDays;
}

// amount × m, kept in int range.
int32_t Times(int32_t amount, int32_t m) {
    // Multiplied in 64 bits, because the int product could overflow before the clamp sees it.
    const int64_t product = int64_t{amount} * m;
    return static_cast<int32_t>(std::clamp<int64_t>(product, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

std::string UpperCase(std::string text) {
    // The lambda takes unsigned char because toupper is undefined for negative char values, which
    // bytes beyond ASCII can be.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string NameOf(const VehicleBodyDataSO* body) {
    return body ? UpperCase(body->bodyName) : std::string();
}

void ShowIcon(engine::Image* icon, engine::Sprite* sprite) {
    if (!icon) return;
    icon->gameObject()->SetActive(true);
    icon->SetSprite(sprite);
    // Comes after SetSprite, since the size is that of the sprite now shown.
    icon->SetNativeSize();
}

void SetText(engine::Text* text, std::string_view value) {
    if (text) text->SetText(value);
}

}  // namespace

GameInfoData* DailyBonusConfig::Info() const {
    return m_GameInfoData ? m_GameInfoData->Data().get() : nullptr;
}

// Without a record the count is 0, so the cards show the first day of the first week.
int32_t DailyBonusConfig::Claims() const {
    const GameInfoData* info = Info();
    return info ? info->LevelRewardDailyTask() : 0;
}

int32_t DailyBonusConfig::GetCurrentIndex() const {
    return Claims();
}

DailyBonusItemStatus DailyBonusConfig::GetCurrentStatus(int32_t slot) const {
    // With 9 claims the current slot is 2: slots 0 and 1 show as claimed and 3 to 6 as ready. The
    // seventh claim brings the count to 7 and the slot back to 0, which opens a fresh week.
    const int32_t current = SlotOf(Claims());
    if (slot == current) return DailyBonusItemStatus::CURRENT;
    return slot > current ? DailyBonusItemStatus::READY : DailyBonusItemStatus::CLAIMED;
}

EconomicContent DailyBonusConfig::GetRewardData(int32_t slot) const {
    return RewardOf(Claims(), slot);
}

// Takes the count as an argument so that a claim can ask with the value it started from. Slot 6
// falls to the default cash here; its real bundle comes from SeventhDayRewards.
EconomicContent DailyBonusConfig::RewardOf(int32_t claims, int32_t slot) const {
    const bool firstWeek = IsFirstWeek(claims);
    switch (slot) {
        case 1:
            return {ItemType::Nitro, 1};
        case 2:
            return firstWeek ? EconomicContent{ItemType::CarD3, 0} : EconomicContent{ItemType::Shield, 1};
        case 3:
            return {ItemType::Cash, DailyCash(1)};
        case 4:
            return firstWeek ? EconomicContent{ItemType::Shield, 2} : EconomicContent{ItemType::Nitro, 2};
        case 5:
            return {ItemType::Cash, DailyCash(2)};
        default:
            return {ItemType::Cash, DailyCash(0)};
    }
}

DailyBonusConfig::RewardGraphic DailyBonusConfig::GetRewardGraphic(int32_t slot) const {
    const EconomicContent reward = GetRewardData(slot);
    // The car's amount is 0, so the card shows its name instead of a number.
    if (reward.type == ItemType::CarD3)
        return {Icon(reward.type), NameOf(GiftBody(VehicleUnlockType::D3_GIFT, true))};
    return {Icon(reward.type), std::to_string(reward.amount)};
}

void DailyBonusConfig::SetUpSpecialGraphicData(const std::array<engine::Image*, 4>& icons,
                                               const std::array<engine::Text*, 4>& texts) const {
    const std::string cash = std::to_string(DailyCash(3));
    if (IsFirstWeek(Claims())) {
        ShowIcon(icons[0], Icon(ItemType::CarD7));
        SetText(texts[0], NameOf(GiftBody(VehicleUnlockType::D7_GIFT, false)));
        ShowIcon(icons[1], cashSpecial);
        SetText(texts[1], cash);
        ShowIcon(icons[2], Icon(ItemType::Nitro));
        // The boost texts here and below are fixed and have to match SeventhDayRewards with m = 1:
        // one of each in the first week, two of each later.
        SetText(texts[2], "1");
        ShowIcon(icons[3], Icon(ItemType::Shield));
        SetText(texts[3], "1");
        return;
    }
    ShowIcon(icons[0], cashSpecial);
    SetText(texts[0], cash);
    ShowIcon(icons[1], Icon(ItemType::Nitro));
    SetText(texts[1], "2");
    ShowIcon(icons[2], Icon(ItemType::Shield));
    SetText(texts[2], "2");
    // Later weeks have three rewards. The first-week branch switches this icon on again through
    // ShowIcon.
    if (icons[3]) icons[3]->gameObject()->SetActive(false);
}

bool DailyBonusConfig::IsReadyDailyBonus(double& seconds) const {
    const GameInfoData* info = Info();
    // A missing record counts as a stamp of 0, the same value NextDay stores.
    const int64_t end = info ? info->TimeEndDailyBonus() : 0;
    seconds = (core::DateTimeUtilities::ToTimeOrMin(end) - core::Clock::UtcNow()).TotalSeconds();
    return seconds <= 0.0;
}

bool DailyBonusConfig::IsReadyNextDay() const {
    const GameInfoData* info = Info();
    // Counts of 0 and 1 allow a skip and 2 refuses it. NextDay does not test this limit, so
    // callers ask here first.
    return !info || info->TimeNextDay() < kSkipsPerDay;
}

void DailyBonusConfig::NextDay() {
    GameInfoData* info = Info();
    if (!info) return;
    info->SetTimeEndDailyBonus(0);
    // Stops at 255, because a wrap to 0 would make skips available again.
    if (info->TimeNextDay() < std::numeric_limits<uint8_t>::max())
        info->SetTimeNextDay(static_cast<uint8_t>(info->TimeNextDay() + 1));
}

std::function<void()> DailyBonusConfig::HandleClaimReward(int32_t m,
                                                          Kestrun::Tracking::DAILY_GIFT::FROM from) {
    GameInfoData* info = Info();
    if (!info) return nullptr;
    // This copy is used for the rest of the claim, since the record moves on below. On the seventh
    // day it stays 6 while the record becomes 7; asking the record again would look like a later
    // week and lose the gift car.
    const int32_t claims = info->LevelRewardDailyTask();
    const int32_t slot = SlotOf(claims);
    const EconomicContent reward = RewardOf(claims, slot);

    // Counted from the moment of the claim and not from the previous end, so a late claim still
    // starts a full wait.
    info->SetTimeEndDailyBonus(core::DateTimeUtilities::ToLong(core::Clock::UtcNow().AddHours(kClaimHours)));
    // At the largest int the count stays put instead of overflowing.
    if (claims < std::numeric_limits<int32_t>::max()) info->SetLevelRewardDailyTask(claims + 1);

    std::function<void()> reveal;
    if (EconomicEventChannelSO* hub = m_EconomicEvent) {
        if (slot == kSeventhDay) {
            // The seventh day ignores the reward worked out above and grants its whole bundle,
            // multiplied by m.
            hub->OpenPopupReward(kPlacement, kGroup, SeventhDayRewards(IsFirstWeek(claims), m));
            if (IsFirstWeek(claims))
                reveal = hub->UnlockBodyWithAnimationKey(GiftBody(VehicleUnlockType::D7_GIFT, true));
        } else if (reward.type == ItemType::CarD3) {
            hub->UnlockBody(GiftBody(VehicleUnlockType::D3_GIFT, true));
            // The claim is saved also when the car could not be unlocked.
            GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(SaveDataType::ALL));
        } else {
            // Two nitro with m = 2 become four. The span passed on points at this local, so it is
            // valid only during the call.
            const EconomicContent doubled{reward.type, Times(reward.amount, m)};
            hub->OpenPopupReward(kPlacement, kGroup, std::span(&doubled, 1));
        }
    }
    // Reports the count from before the claim, so the very first claim sends 0.
    Kestrun::Tracking::DAILY_GIFT::REWARD(claims, m == 2, from);
    return reveal;
}

std::vector<EconomicContent> DailyBonusConfig::SeventhDayRewards(bool firstWeek, int32_t m) const {
    // With m = 2 the boosts are two each in the first week and four each later, as the later base
    // is already two.
    const int32_t boosts = firstWeek ? m : Times(2, m);
    return {{ItemType::Cash, Times(DailyCash(3), m)}, {ItemType::Nitro, boosts}, {ItemType::Shield, boosts}};
}

// The table is indexed by cash reward, not by slot: 0 is the first day, 1 is slot 3, 2 is slot 5
// and 3 is the seventh day.
int32_t DailyBonusConfig::DailyCash(size_t index) const {
    static const UserSegmentationData defaults;
    const GameInfoData* info = Info();
    const UserSegmentationData* segment = info ? info->UserSegmentData().get() : nullptr;
    if (segment && index < segment->DailyCashAmount.size()) return segment->DailyCashAmount[index];
    // Only a segment with too short a table is logged; having no segment at all falls back to the
    // defaults silently, and an index the defaults lack too pays 0.
    if (segment)
        engine::Debug::LogWarning(fmt::format(
            "Daily bonus: the segment's cash table has no entry {}; the default amount is paid", index));
    return index < defaults.DailyCashAmount.size() ? defaults.DailyCashAmount[index] : 0;
}

// The direction matters when several bodies share an unlock type: fromEnd picks the last of them,
// otherwise the first wins. Null means no match or no body list.
VehicleBodyDataSO* DailyBonusConfig::GiftBody(VehicleUnlockType type, bool fromEnd) const {
    const EconomicDataSO* economy = m_EconomicEvent ? m_EconomicEvent->Economic() : nullptr;
    if (!economy || !economy->bodyData) return nullptr;
    const auto bodies = economy->bodyData->GetDataBase();
    const auto matches = [type](const VehicleBodyDataSO* body) { return body && body->unlockType == type; };
    if (fromEnd) {
        const auto found = std::find_if(bodies.rbegin(), bodies.rend(), matches);
        return found == bodies.rend() ? nullptr : *found;
    }
    const auto found = std::find_if(bodies.begin(), bodies.end(), matches);
    return found == bodies.end() ? nullptr : *found;
}

engine::Sprite* DailyBonusConfig::Icon(ItemType type) const {
    return m_ItemManager ? m_ItemManager->GetSprite(type) : nullptr;
}

}  // namespace state
