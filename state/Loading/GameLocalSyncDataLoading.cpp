/*
 * Loads the saved records in one synchronous pass, then starts an asynchronous preload of the
 * level the player has reached and reports that preload as the step's progress. The player record
 * has to load before the preload, because the level and the knock-out count are read from it.
 */
#include "state/Loading/GameLocalSyncDataLoading.h"

#include "state/Feature/FeatureDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/PlayerData/PlayerDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace state {

void GameLocalSyncDataLoading::Initialization() {
    m_Started = true;
    PlayerDataSO* player = m_PlayerData.Get();
    if (player) player->LoadData();
    if (GameRemoteDataSO* remote = m_GameRemoteData.Get()) remote->LoadData();
    if (FeatureDataSO* feature = featureData.Get()) feature->LoadData();
    const GamePlayDataSO* gamePlay = player ? player->GamePlayData() : nullptr;
    if (LevelCollectionSO* levels = m_LevelCollection.Get(); levels && gamePlay)
        m_LevelHandle = levels->PreloadLevel(gamePlay->CurrentLevel(), gamePlay->CurrentKnockOutLevel());
    onDataLoaded.Raise();
}

float GameLocalSyncDataLoading::GetProgress() {
    // An empty handle counts as finished below, so without this flag a step that has not started
    // would already report 1.
    if (!m_Started) return 0.0f;
    // No level to preload leaves nothing to wait for.
    if (!m_LevelHandle.State() || m_LevelHandle.IsDone()) return 1.0f;
    return m_LevelHandle.PercentComplete();
}

}  // namespace state
