/*
 * Keeps general player information and reports ad counts, purchases and ad removal to analytics
 * whenever they are set. The JSON table names the same setters, so loading a save goes through
 * them and reports the stored values too. OnAfterDeserialized compares loaded values and therefore
 * has to follow the load.
 */
#include "state/GameInfo/GameInfoData.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/DateTimeUtilities.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "services/KestrunTracking/USER.h"

namespace state {

using Kestrun::Tracking::USER;

// The segment record exists from construction on, so a save without that key still leaves a
// default one in place.
GameInfoData::GameInfoData() : userSegmentData(std::make_shared<UserSegmentationData>()) {}

void GameInfoData::SetFullAdsCount(int32_t value) {
    // Takes the new total, not a step: a caller that counts one more ad passes the old count plus
    // 1.
    fullAdsCount = value;
    USER::PUSH::_MONET_INTER(value);
}

void GameInfoData::SetRewardAdsCount(int32_t value) {
    rewardAdsCount = value;
    USER::PUSH::_MONET_REWARD(value);
}

void GameInfoData::SetIAPCount(int32_t value) {
    iapCount = value;
    USER::PUSH::_MONET_IAP(value);
}

void GameInfoData::SetIAPTotalValue(float value) {
    iapTotalValue = value;
    USER::PUSH::_MONET_IAP_VALUE(value);
}

void GameInfoData::SetRemoveAds(SafeBool value) {
    removeAds = value;
    // Unwrapped once, so the report and the popup decision use the same answer.
    const bool removed = removeAds.Value();
    USER::PUSH::_STATUS_REMOVE_ADS(removed);
    // Also reached when a stored true is loaded, so the popup's forced showing is switched off
    // again in each run. Setting false does not switch it back on.
    if (removed) Travion::PopupRemoveAdsElement::DisableForceShow();
}

void GameInfoData::OnAfterDeserialized() {
    const engine::DateTime lastActive = core::DateTimeUtilities::ToTimeOrMin(lastActiveTime);
    // Compares calendar dates, not elapsed hours: last active at 23:50 UTC and loaded at 00:10
    // counts as a new day, while a gap of a week still adds only one. The stored stamp is left
    // unchanged here, so a second call before it is refreshed would count the same day again.
    if (core::Clock::UtcNow().Date() != lastActive.Date()) ++dayActive;
}

const platform::JsonRecord<GameInfoData>& GameInfoData::JsonMembers() {
    using R = GameInfoData;
    // The keys are the names in the save, so renaming one cuts the link to values already stored.
    // StarterPackData is the one key that differs from its accessor, StarterPack.
    static const auto members =
        platform::JsonRecord<R>()
            .Property("LastActiveTime", &R::LastActiveTime, &R::SetLastActiveTime)
            .Property("DayActive", &R::DayActive, &R::SetDayActive)
            .Property("Session", &R::Session, &R::SetSession)
            .Property("FullAdsCount", &R::FullAdsCount, &R::SetFullAdsCount)
            .Property("RewardAdsCount", &R::RewardAdsCount, &R::SetRewardAdsCount)
            .Property("IAPCount", &R::IAPCount, &R::SetIAPCount)
            .Property("IAPTotalValue", &R::IAPTotalValue, &R::SetIAPTotalValue)
            .Property("LevelShowRateIndex", &R::LevelShowRateIndex, &R::SetLevelShowRateIndex)
            .Property("UserName", &R::UserName, &R::SetUserName)
            .Property("CountryCodePlayer", &R::CountryCodePlayer, &R::SetCountryCodePlayer)
            .Property("IsGetCountry", &R::IsGetCountry, &R::SetIsGetCountry)
            .Property("RemoveAds", &R::RemoveAds, &R::SetRemoveAds)
            .Property("CountFreeCash", &R::CountFreeCash, &R::SetCountFreeCash)
            .Property("TimeDailyBonus", &R::TimeDailyBonus, &R::SetTimeDailyBonus)
            .Property("CountBonus", &R::CountBonus, &R::SetCountBonus)
            .Property("TimeEnd", &R::TimeEnd, &R::SetTimeEnd)
            .Property("LevelRewardDailyTask", &R::LevelRewardDailyTask, &R::SetLevelRewardDailyTask)
            .Property("BuyUnlockVipPack", &R::BuyUnlockVipPack, &R::SetBuyUnlockVipPack)
            .Property("TimeEndDailyBonus", &R::TimeEndDailyBonus, &R::SetTimeEndDailyBonus)
            .Property("TimeNextDay", &R::TimeNextDay, &R::SetTimeNextDay)
            .Property("IdSpoilerCur", &R::IdSpoilerCur, &R::SetIdSpoilerCur)
            .Property("Gift", &R::Gift, &R::SetGift)
            .Property("RRD1", &R::RRD1, &R::SetRRD1)
            .Property("GetComebackReward", &R::GetComebackReward, &R::SetGetComebackReward)
            .Property("CountTriggerOffer2", &R::CountTriggerOffer2, &R::SetCountTriggerOffer2)
            .Property("BuyStarterPack", &R::BuyStarterPack, &R::SetBuyStarterPack)
            .Property("EnableStarterPack", &R::EnableStarterPack, &R::SetEnableStarterPack)
            .Property("StarterPackData", &R::StarterPack, &R::SetStarterPack)
            .Property("IsShowFeatureDailyReward", &R::IsShowFeatureDailyReward, &R::SetIsShowFeatureDailyReward)
            .Property("Fire_firstRewardCPA", &R::Fire_firstRewardCPA, &R::SetFire_firstRewardCPA)
            .Property("UserSegmentData", &R::UserSegmentData, &R::SetUserSegmentData);
    return members;
}

}  // namespace state
