/*
 * Gives the JSON layer one table per record type, pairing each JSON name with the member that
 * holds its value. A table is built on the first call and the same one is returned by reference
 * afterwards. A member added to a struct stays out of its table until a Field line is added here.
 */
#include "state/RemoteConfig/RemoteData.h"

namespace state {

const platform::JsonRecord<RemoteData::BidFloorID>& RemoteData::BidFloorID::JsonMembers() {
    static const auto members = platform::JsonRecord<BidFloorID>().Field("ids", &BidFloorID::ids);
    return members;
}

// Each entry of ids is itself a record, so the shape is {"enable":true,"ids":[{"ids":["a","b"]}]}.
const platform::JsonRecord<RemoteData::BidFloor>& RemoteData::BidFloor::JsonMembers() {
    static const auto members =
        platform::JsonRecord<BidFloor>().Field("enable", &BidFloor::enable).Field("ids", &BidFloor::ids);
    return members;
}

const platform::JsonRecord<RemoteData>& RemoteData::JsonMembers() {
    using R = RemoteData;
    // The names are plain strings, independent of the C++ identifiers: changing one changes the
    // JSON field, while renaming a member does not. The levelRateData text and the parsed
    // rateLevels are separate fields, and loading does not parse the text again.
    static const auto members = platform::JsonRecord<R>()
                                    .Field("count_adsDie", &R::count_adsDie)
                                    .Field("interstitialAds_Interval", &R::interstitialAds_Interval)
                                    .Field("interstitialAds_MinLevel", &R::interstitialAds_MinLevel)
                                    .Field("levelRateData", &R::levelRateData)
                                    .Field("lv_adsDie", &R::lv_adsDie)
                                    .Field("rateLevels", &R::rateLevels)
                                    .Field("levelUnlockNitroTournament", &R::levelUnlockNitroTournament)
                                    .Field("needInternetNitro", &R::needInternetNitro)
                                    .Field("levelUnlockStreetRacing", &R::levelUnlockStreetRacing)
                                    .Field("GarageDefaultLayout", &R::GarageDefaultLayout)
                                    .Field("levelUnlockNitro", &R::levelUnlockNitro)
                                    .Field("levelUnlockShield", &R::levelUnlockShield)
                                    .Field("levelTriggerRemoveAds", &R::levelTriggerRemoveAds)
                                    .Field("enableUserSegmentation", &R::enableUserSegmentation)
                                    .Field("enableCustomLevel_Tolvo", &R::enableCustomLevel_Tolvo)
                                    .Field("enablePushNoti", &R::enablePushNoti)
                                    .Field("bidFloor", &R::bidFloor);
    return members;
}

}  // namespace state
