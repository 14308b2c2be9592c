/*
 * Maps an opponent's name and flag to JSON keys through one record built on first use.
 */
#include "state/NitroBoost/BotInfo2.h"

namespace state {

const platform::JsonRecord<BotInfo2>& BotInfo2::JsonMembers() {
    static const auto members =
        platform::JsonRecord<BotInfo2>().Field("name", &BotInfo2::name).Field("flag", &BotInfo2::flag);
    return members;
}

}  // namespace state
