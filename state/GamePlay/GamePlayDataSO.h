#pragma once

#include "state/GamePlay/GamePlayData.h"
#include "state/PlayerData/PlayerElementDataSO.h"

namespace state {

// Binds the progress part of the player save.
class GamePlayDataSO : public PlayerElementDataSO<GamePlayData> {
public:
    using PlayerElementDataSO::PlayerElementDataSO;

    void Initialization(engine::Object* parent) override;

    int32_t CurrentLevel() const { return data->Level(); }
    int32_t CurrentKnockOutLevel() const { return data->KnockOutLevel(); }
    // Bound to the record's onLevelChange.
    void OnLevelChange();
};

}  // namespace state
