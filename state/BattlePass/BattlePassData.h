#pragma once

#include <cstdint>
#include <memory>

#include "platform/json/JsonRecord.h"
#include "state/BattlePass/ItemBattlePass.h"

namespace state {

// The battle-pass season, saved with the game-play data.
class BattlePassData {
public:
    int64_t timeEndBattlePass = 0;                         // packed UTC stamp of the season end; 0: none yet
    std::shared_ptr<Scripts::Data::ItemBattlePass> batlePass;  // progress
    bool buy_battlepass = false;                           // VIP pass bought this season
    bool isClaimCarD3 = false;                             // the first pass car was granted
    bool isClaimCarD7 = false;                             // the second pass car was granted
    bool isClaimWheel1 = false;                            // wheel "w_1" was granted
    bool isClaimColor2 = false;                            // colour "c_2" was granted
    bool isClaimColor4 = false;                            // colour "c_4" was granted
    bool isClaimColor6 = false;                            // colour "c_6" was granted

    static const platform::JsonRecord<BattlePassData>& JsonMembers();
};

}  // namespace state
