#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/DataAsset.h"
#include "race/AI/AIIntelligenceSO.h"
#include "race/Difficulty/NitroLevelData.h"
#include "race/Progress/GameProgressData.h"
#include "state/Seams/LevelDifficultyHook.h"

namespace race {

// How hard the computer drivers are. Level races keep a difficulty step into a list of AI sets that
// follows the player's results, boosters and car changes, and choose the pressure profile by ratios that
// follow the results; the nitro tournament keeps per-heat AI levels that ease after restarts and retries.
// Nothing of it is saved. Draws go through the process-wide random stream.
//
// A packed AI set is a decimal number read in two-digit groups from the low end: group i is the 1-based
// pool index of the brain for AI slot i (actor i + 1), at most seven groups.
class LevelDifficultySO : public engine::DataAsset, public state::ILevelDifficulty {
public:
    static constexpr int32_t kAISlots = 7;          // the computer cars of a race
    static constexpr int32_t kNitroHeats = 4;       // heats with their own play count and AI level
    static constexpr int32_t kMaxNitroAILevel = 3;
    static constexpr int32_t kDevResetIndex = 3;    // the step the developer's set-level restarts at

    using engine::DataAsset::DataAsset;

    // The step in the middle of the sets, its set unpacked, the ratios at their starts; installs itself
    // for the developer's set-level.
    void OnEnable() override;
    void OnDisable() override;

    // ------------------------------------------------------------------ level races
    const std::vector<AIIntelligenceSO*>& CurrentNormalAI();
    // One boss brain drawn from the boss list; none (logged) without boss brains.
    std::vector<AIIntelligenceSO*> CurrentKnockOutAI() const;
    GameProgressData* CurrentNormalProgress() const;
    void StartNormalRace();
    void CompletedNormalLevel(int32_t rank);
    void UseBooster();
    void LevelUpCar();
    // Once per race: after a 3rd place or worse, one step easier.
    void UpgradeCar();
    void ByCar();
    void ResetNormalIndex() override;
    void ChangeNormalIndex(int32_t delta);
    const std::vector<AIIntelligenceSO*>& TotalAI() const { return m_TotalAI; }
    // The difficulty step in force: the step with its temporary offset, within the sets.
    int32_t m_CurrentNormalIndex() const;

    // ------------------------------------------------------------------ nitro tournament
    GameProgressData* StartNitroRace(int32_t tournamentLevel, int32_t heat);
    // The set of a nitro row at the stored heat's AI level; unchanged (logged) for a row or level that
    // does not exist.
    const std::vector<AIIntelligenceSO*>& CurrentNitroLevel(int32_t row);
    GameProgressData* NitroProgress();
    // Raises the nitro AI level of every heat, or of the stored heat only, up to 3.
    void ChangeNitroLevel(bool all);

    // ------------------------------------------------------------------ set in the asset
    std::vector<AIIntelligenceSO*> m_TotalAI;                // the brain pool
    std::array<GameProgressData*, 3> m_ProgressData{};       // level-race pressure profiles
    std::array<GameProgressData*, 2> m_NitroProgressData{};  // nitro pressure profiles
    std::vector<AIIntelligenceSO*> bossAI;                   // knock-out boss brains
    std::vector<int64_t> m_NormalData;                       // one packed set per step, easiest first
    std::vector<NitroLevelData> m_NitroData;                 // one row per tournament level × 2 + heat

    // ------------------------------------------------------------------ run-time state
    std::vector<AIIntelligenceSO*> m_Current = std::vector<AIIntelligenceSO*>(kAISlots);  // the last unpacked set
    int32_t m_NormalIndex = 0;                   // difficulty step
    int32_t m_TempIndex = 0;                     // temporary step offset
    bool m_UseBooster = false;                   // nitro or shield used in this race
    int32_t m_Top1Count = 0;                     // first places in a row
    int32_t m_OutTopCount = 0;                   // 4th places or worse in a row
    int32_t m_LastRank = -1;
    bool m_NewRace = false;                      // no upgrade reaction yet in this race
    int32_t m_CountLevel = 0;                    // completed levels left for the temporary offset
    float m_NormalRatio = 0.5f;                  // chance of profile 0
    float m_Normal1Ratio = 0.3f;                 // chance of profile 1
    int32_t m_CurrentNitroLevel = -1;            // tournament level of the nitro state
    int32_t m_CurrentNitroIndex = 0;             // heat of the last nitro start
    int32_t m_TimeRestartNitroLevel = 0;         // restarts from heat 0
    int32_t m_TimeWatchAdsNitroLevel = 0;        // retries of one heat
    std::array<int32_t, kNitroHeats> m_TimePlayLevelNitro{};  // plays of heats 0 to 3
    std::array<int32_t, kNitroHeats> m_CurrentAILevel{};      // nitro AI level of heats 0 to 3
    float m_NormalNitroRatio = 1.0f;             // chance of nitro profile 0

private:
    static constexpr float kStartNormalRatio = 0.5f;
    static constexpr float kStartNormal1Ratio = 0.3f;
    static constexpr int32_t kLevelUpOffset = -2;
    static constexpr int32_t kLevelUpLevels = 2;

    // Fills the slots named by a packed set; a group naming no pool entry is logged and its slot kept.
    void ConvertLongToAILevel(int64_t value);
    void UpdateNormalRatio(int32_t rank);
    void MoveNormalIndex(int32_t delta);
    int32_t ClampStep(int32_t step) const;
    bool StoredHeatCounts() const;
};

}  // namespace race
