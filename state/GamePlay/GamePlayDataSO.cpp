/*
 * Binds the progress record of the player save, creating it when absent, and reports each level
 * set afterwards to tracking.
 */
#include "state/GamePlay/GamePlayDataSO.h"

#include "services/KestrunTracking/USER.h"

namespace state {

void GamePlayDataSO::Initialization(engine::Object* parent) {
    PlayerData* record = BindableRecord(parent);
    if (!record) return;
    data = record->GamePlayData();
    if (!data) {
        data = std::make_shared<GamePlayData>();
        record->SetGamePlayData(data);
    }
    // The record has shared ownership and may outlast this asset, so the callback checks a
    // reference instead of holding a bare pointer.
    data->onLevelChange = [self = engine::Ref<GamePlayDataSO>(this)] {
        if (GamePlayDataSO* asset = self.Get()) asset->OnLevelChange();
    };
    IsInitialized = true;
}

void GamePlayDataSO::OnLevelChange() {
    Kestrun::Tracking::USER::PUSH::_UNLOCK_LEVEL(data->Level());
}

}  // namespace state
