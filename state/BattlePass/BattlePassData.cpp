/*
 * Ties the members of the season record to their JSON keys. The strings are the save format,
 * spelling included, so a renamed key no longer finds the values already saved under it.
 */
#include "state/BattlePass/BattlePassData.h"

namespace state {

const platform::JsonRecord<BattlePassData>& BattlePassData::JsonMembers() {
    using R = BattlePassData;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const auto members = platform::JsonRecord<R>()
                                    .Field("timeEndBattlePass", &R::timeEndBattlePass)
                                    .Field("batlePass", &R::batlePass)
                                    .Field("buy_battlepass", &R::buy_battlepass)
                                    .Field("isClaimCarD3", &R::isClaimCarD3)
                                    .Field("isClaimCarD7", &R::isClaimCarD7)
                                    .Field("isClaimWheel1", &R::isClaimWheel1)
                                    .Field("isClaimColor2", &R::isClaimColor2)
                                    .Field("isClaimColor4", &R::isClaimColor4)
                                    .Field("isClaimColor6", &R::isClaimColor6);
    return members;
}

}  // namespace state
