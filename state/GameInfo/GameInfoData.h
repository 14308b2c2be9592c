#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/json/JsonRecord.h"
#include "state/GameInfo/StarterPackData.h"
#include "state/GameInfo/UserSegmentationData.h"
#include "state/SafeValue/SafeBool.h"

namespace state {

// Counters and flags about the player, saved with the player. The advert, purchase and remove-ads
// setters push their analytics user properties, also while the record is read from its save.
class GameInfoData {
public:
    GameInfoData();

    int64_t LastActiveTime() const { return lastActiveTime; }
    void SetLastActiveTime(int64_t value) { lastActiveTime = value; }
    int32_t DayActive() const { return dayActive; }
    void SetDayActive(int32_t value) { dayActive = value; }
    int32_t Session() const { return session; }
    void SetSession(int32_t value) { session = value; }
    int32_t FullAdsCount() const { return fullAdsCount; }
    void SetFullAdsCount(int32_t value);
    int32_t RewardAdsCount() const { return rewardAdsCount; }
    void SetRewardAdsCount(int32_t value);
    int32_t IAPCount() const { return iapCount; }
    void SetIAPCount(int32_t value);
    float IAPTotalValue() const { return iapTotalValue; }
    void SetIAPTotalValue(float value);
    int32_t LevelShowRateIndex() const { return levelShowRateIndex; }
    void SetLevelShowRateIndex(int32_t value) { levelShowRateIndex = value; }
    const std::string& UserName() const { return userName; }
    void SetUserName(std::string value) { userName = std::move(value); }
    const std::string& CountryCodePlayer() const { return countryCodePlayer; }
    void SetCountryCodePlayer(std::string value) { countryCodePlayer = std::move(value); }
    bool IsGetCountry() const { return isGetCountry; }
    void SetIsGetCountry(bool value) { isGetCountry = value; }
    const SafeBool& RemoveAds() const { return removeAds; }
    // Stores and pushes the flag; true also disarms the automatic remove-ads offer.
    void SetRemoveAds(SafeBool value);
    int32_t CountFreeCash() const { return countFreeCash; }
    void SetCountFreeCash(int32_t value) { countFreeCash = value; }
    int64_t TimeDailyBonus() const { return timeDailyBonus; }
    void SetTimeDailyBonus(int64_t value) { timeDailyBonus = value; }
    int32_t CountBonus() const { return countBonus; }
    void SetCountBonus(int32_t value) { countBonus = value; }
    int64_t TimeEnd() const { return timeEnd; }
    void SetTimeEnd(int64_t value) { timeEnd = value; }
    int32_t LevelRewardDailyTask() const { return levelRewardDailyTask; }
    void SetLevelRewardDailyTask(int32_t value) { levelRewardDailyTask = value; }
    bool BuyUnlockVipPack() const { return buyUnlockVipPack; }
    void SetBuyUnlockVipPack(bool value) { buyUnlockVipPack = value; }
    int64_t TimeEndDailyBonus() const { return timeEndDailyBonus; }
    void SetTimeEndDailyBonus(int64_t value) { timeEndDailyBonus = value; }
    uint8_t TimeNextDay() const { return timeNextDay; }
    void SetTimeNextDay(uint8_t value) { timeNextDay = value; }
    int32_t IdSpoilerCur() const { return idSpoilerCur; }
    void SetIdSpoilerCur(int32_t value) { idSpoilerCur = value; }
    float Gift() const { return gift; }
    void SetGift(float value) { gift = value; }
    bool RRD1() const { return rrd1; }
    void SetRRD1(bool value) { rrd1 = value; }
    bool GetComebackReward() const { return getComebackReward; }
    void SetGetComebackReward(bool value) { getComebackReward = value; }
    int32_t CountTriggerOffer2() const { return countTriggerOffer2; }
    void SetCountTriggerOffer2(int32_t value) { countTriggerOffer2 = value; }
    bool BuyStarterPack() const { return buyStarterPack; }
    void SetBuyStarterPack(bool value) { buyStarterPack = value; }
    bool EnableStarterPack() const { return enableStarterPack; }
    void SetEnableStarterPack(bool value) { enableStarterPack = value; }
    const std::shared_ptr<StarterPackData>& StarterPack() const { return starterPackData; }
    void SetStarterPack(std::shared_ptr<StarterPackData> value) { starterPackData = std::move(value); }
    bool IsShowFeatureDailyReward() const { return isShowFeatureDailyReward; }
    void SetIsShowFeatureDailyReward(bool value) { isShowFeatureDailyReward = value; }
    bool Fire_firstRewardCPA() const { return fire_firstRewardCPA; }
    void SetFire_firstRewardCPA(bool value) { fire_firstRewardCPA = value; }
    const std::shared_ptr<UserSegmentationData>& UserSegmentData() const { return userSegmentData; }
    void SetUserSegmentData(std::shared_ptr<UserSegmentationData> value) { userSegmentData = std::move(value); }

    // The day count: one more active day when today's UTC date differs from the last save's.
    void OnAfterDeserialized();

    static const platform::JsonRecord<GameInfoData>& JsonMembers();

private:
    int64_t lastActiveTime = 0;                 // packed UTC stamp of the last player save
    int32_t dayActive = 0;                      // active days
    int32_t session = 0;                        // sessions counted
    int32_t fullAdsCount = 0;                   // interstitials shown
    int32_t rewardAdsCount = 0;                 // rewarded adverts shown
    int32_t iapCount = 0;                       // purchases completed
    float iapTotalValue = 0.0f;                 // money total of the purchases
    int32_t levelShowRateIndex = 0;             // next rate-level entry for the rating prompt
    std::string userName;                       // the player's name
    std::string countryCodePlayer = "us";       // the player's flag code
    bool isGetCountry = false;                  // kept as saved
    SafeBool removeAds;                         // adverts removed, masked
    int32_t countFreeCash = 0;                  // free-cash claims today
    int64_t timeDailyBonus = -1;                // packed UTC stamp of the next daily reset; -1 and 0: due
    int32_t countBonus = 0;                     // cleared by the daily reset
    int64_t timeEnd = 0;                        // kept as saved
    int32_t levelRewardDailyTask = 0;           // day index of the daily bonus
    bool buyUnlockVipPack = false;              // the unlock-all-cars offer has been granted
    int64_t timeEndDailyBonus = 0;              // packed stamp: daily-bonus timing
    uint8_t timeNextDay = 0;                    // daily-bonus next-day state
    int32_t idSpoilerCur = 0;                   // kept as saved
    float gift = 0.0f;                          // fill of the progress gift
    bool rrd1 = false;                          // the day-2 retention event has been sent
    bool getComebackReward = false;             // comeback reward state
    int32_t countTriggerOffer2 = 0;             // counter toward the second car offer
    bool buyStarterPack = false;                // the starter pack has been bought
    bool enableStarterPack = false;             // a starter-pack offer is running
    std::shared_ptr<StarterPackData> starterPackData;  // the running offer, or none
    bool isShowFeatureDailyReward = false;      // the daily-reward unlock notice has been shown
    bool fire_firstRewardCPA = false;           // selects user segment 1 when segmentation is on
    std::shared_ptr<UserSegmentationData> userSegmentData;  // reward amounts of the player's segment
};

}  // namespace state
