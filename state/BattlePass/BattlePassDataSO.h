#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "engine/core/DateTime.h"
#include "state/BattlePass/BattlePassData.h"
#include "state/BattlePass/BattlePassItem.h"

namespace state {

class GamePlayDataSO;

// The pass table and the season rules: progress, level-ups and the 30-day season.
class BattlePassDataSO : public core::ResidentDataAsset {
public:
    static constexpr int32_t kSeasonDays = 30;

    // The progress bar: "{experience}/{need}" and its fill, or "Max" and 1 at the last level.
    struct ContentBar {
        std::string text;
        float fill = 0.0f;
    };

    int32_t GetTotalLevel() const { return static_cast<int32_t>(battlePassItems.size()); }
    // Runs the pending level-ups, then describes the progress.
    ContentBar UpdateContentBar();
    // A new season replaces the old one: nothing bought or claimed, level 0, ends at midnight UTC in 30 days.
    void ResetBattlePass();
    // The packed stamp of midnight UTC, 30 days after today.
    static int64_t NextSeasonEnd();
    bool IsClaimCarD3() const;
    bool IsClaimCarD7() const;
    bool IsClaimWheel1() const;
    bool IsClaimColor2() const;
    bool IsClaimColor4() const;
    bool IsClaimColor6() const;

    // Reads the table from {"battlePassItems": [...]}; an unreadable file is logged and leaves the table.
    bool ReadFile(const std::filesystem::path& file);
    // content/state/battle_pass.json
    static std::filesystem::path DefaultFile();

    // ------------------------------------------------------------------ set in the asset
    GamePlayDataSO* m_GamePlayData = nullptr;     // whose season record this is
    std::vector<BattlePassItem> battlePassItems;  // one per pass level

private:
    BattlePassData* Season() const;
};

}  // namespace state
