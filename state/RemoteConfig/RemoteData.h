#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"

namespace state {

// The game's tunable values; each member's JSON name is also its remote key.
struct RemoteData {
    // One ladder of advert unit ids.
    struct BidFloorID {
        std::vector<std::string> ids;

        static const platform::JsonRecord<BidFloorID>& JsonMembers();
    };
    // The bid-floor ladders; kept and saved, read by nothing.
    struct BidFloor {
        bool enable = false;
        std::vector<BidFloorID> ids;

        static const platform::JsonRecord<BidFloor>& JsonMembers();
    };

    static constexpr const char* EnableCustomLevel_Remote = "enableCustomLevel_Tolvo";
    static std::vector<int32_t> DefaultRateLevels() { return {9, 20, 40}; }

    int32_t count_adsDie = 2;                               // deaths before a respawn interstitial
    int32_t interstitialAds_Interval = 30;                  // seconds between interstitials
    int32_t interstitialAds_MinLevel = 1;                   // the race-end advert waits for this level + 1
    std::optional<std::string> levelRateData;               // "rateLevels" as text, levels split by "|"
    int32_t lv_adsDie = 1;                                  // respawn interstitials from this level on
    std::vector<int32_t> rateLevels = DefaultRateLevels();  // levels after which the rating prompt may open
    int32_t levelUnlockNitroTournament = 8;
    int32_t needInternetNitro = 1;  // not 0: nitro and street races need the internet
    int32_t levelUnlockStreetRacing = 10;
    int32_t GarageDefaultLayout = 0;  // default layout of the garage lists
    int32_t levelUnlockNitro = 2;
    int32_t levelUnlockShield = 3;
    int32_t levelTriggerRemoveAds = 3;    // interstitials before the remove-ads offer
    int32_t enableUserSegmentation = 0;   // > 0 allows user segment 1
    int32_t enableCustomLevel_Tolvo = 0;  // not 0: remote custom levels join the level list
    int32_t enablePushNoti = 0;           // not 0: local notifications are scheduled
    std::optional<BidFloor> bidFloor;

    static const platform::JsonRecord<RemoteData>& JsonMembers();
};

}  // namespace state
