/*
 * Loads the listed records one after another, passing over references that resolve to null.
 */
#include "state/DataSystem/GameLocalSyncDataManager.h"

namespace state {

void GameLocalSyncDataManager::Initialization() {
    for (auto it = m_GameLocalSyncData.rbegin(); it != m_GameLocalSyncData.rend(); ++it) {
        if (GameLocalSyncData* data = it->Get()) data->LoadData();
    }
}

}  // namespace state
