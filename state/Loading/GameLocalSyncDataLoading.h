#pragma once

#include "engine/assets/AsyncOperationHandle.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "state/DataSystem/GameDataAbstract.h"

namespace engine {
class GameObject;
}

namespace state {

class FeatureDataSO;
class GameRemoteDataSO;
class LevelCollectionSO;
class PlayerDataSO;

// The loading step of the saved data: the player, remote and feature records load at once, then the
// first level is preloaded; the step is done when the preload has finished.
class GameLocalSyncDataLoading : public GameDataAbstract {
public:
    void Initialization() override;
    // 1 once the preload finished (or there is nothing to preload), else its completed fraction.
    float GetProgress() override;

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<PlayerDataSO> m_PlayerData;
    engine::Ref<GameRemoteDataSO> m_GameRemoteData;
    engine::Ref<LevelCollectionSO> m_LevelCollection;
    engine::Ref<FeatureDataSO> featureData;
    engine::Event<> onDataLoaded;  // raised once the records are loaded and the preload started

private:
    engine::AsyncOperationHandle<engine::GameObject*> m_LevelHandle;  // the preload
    bool m_Started = false;                                           // Initialization ran
};

}  // namespace state
