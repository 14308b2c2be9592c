#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "state/DataSystem/GameDataAbstract.h"
#include "state/DataSystem/GameLocalSyncData.h"

namespace state {

// The loading step that loads the saved records, from the last of its list to the first.
class GameLocalSyncDataManager : public GameDataAbstract {
public:
    void Initialization() override;
    float GetProgress() override { return 1.0f; }

    // ------------------------------------------------------------------ set in the scene
    std::vector<engine::Ref<GameLocalSyncData>> m_GameLocalSyncData;  // the persisted assets
};

}  // namespace state
