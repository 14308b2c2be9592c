/*
 * Answers the analytics reads from the save parts, checking each pointer first so that a record
 * whose parts are not bound yet can still be read, and maps the four parts to their JSON keys.
 */
#include "state/PlayerData/PlayerData.h"

namespace state {

int32_t PlayerData::Level() const {
    // A missing part is replaced by a temporary default one, so the level follows that type's own
    // starting value.
    return gamePlayData ? gamePlayData->Level() : state::GamePlayData().Level();
}

bool PlayerData::IsRemoveAds() const {
    return gameInfoData && gameInfoData->RemoveAds().Value();
}

int32_t PlayerData::Cash() const {
    // The wallet can exist without its cash entry, so both are checked.
    if (!financeData || !financeData->Cash()) return 0;
    return financeData->Cash()->Value();
}

int32_t PlayerData::FullAdsCount() const {
    return gameInfoData ? gameInfoData->FullAdsCount() : 0;
}

int32_t PlayerData::RewardAdsCount() const {
    return gameInfoData ? gameInfoData->RewardAdsCount() : 0;
}

int32_t PlayerData::IapCount() const {
    return gameInfoData ? gameInfoData->IAPCount() : 0;
}

float PlayerData::IAPTotalValue() const {
    return gameInfoData ? gameInfoData->IAPTotalValue() : 0.0f;
}

const platform::JsonRecord<PlayerData>& PlayerData::JsonMembers() {
    using R = PlayerData;
    // These keys name the parts in stored saves; renaming one would leave that part unread in
    // existing saves.
    static const auto members = platform::JsonRecord<R>()
                                    .Property("FinanceData", &R::FinanceData, &R::SetFinanceData)
                                    .Property("GamePlayData", &R::GamePlayData, &R::SetGamePlayData)
                                    .Property("GameInfoData", &R::GameInfoData, &R::SetGameInfoData)
                                    .Property("StreetRacingData", &R::StreetRacingData, &R::SetStreetRacingData);
    return members;
}

}  // namespace state
