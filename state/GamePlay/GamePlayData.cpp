/*
 * Stores the player's progress and maps it to JSON keys, with a level change passed on to whoever
 * bound the callback.
 */
#include "state/GamePlay/GamePlayData.h"

namespace state {

void GamePlayData::SetLevel(int32_t value) {
    level = value;
    // The level is stored first so that the callback reads the new value; it also runs when the
    // value is unchanged.
    if (onLevelChange) onLevelChange();
}

const platform::JsonRecord<GamePlayData>& GamePlayData::JsonMembers() {
    using R = GamePlayData;
    // Reading a save goes through SetLevel too, but a newly made record has no callback yet, so
    // nothing is announced.
    static const auto members =
        platform::JsonRecord<R>()
            .Property("Level", &R::Level, &R::SetLevel)
            .Property("KnockOutLevel", &R::KnockOutLevel, &R::SetKnockOutLevel)
            .Property("FreeNitro", &R::FreeNitro, &R::SetFreeNitro)
            .Property("FreeShield", &R::FreeShield, &R::SetFreeShield)
            .Property("ShowDaily", &R::ShowDaily, &R::SetShowDaily)
            .Property("ShowFirstUpgrade", &R::ShowFirstUpgrade, &R::SetShowFirstUpgrade)
            .Property("GetFreeKey", &R::GetFreeKey, &R::SetGetFreeKey)
            .Property("DisableSlowMotionKey", &R::DisableSlowMotionKey, &R::SetDisableSlowMotionKey)
            .Property("KeyCollect", &R::KeyCollect, &R::SetKeyCollect);
    return members;
}

}  // namespace state
