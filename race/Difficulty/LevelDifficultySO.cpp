/*
 * Adapts the opposition to the player's results and hands out brains and pressure profiles for a
 * race. In level races StartNormalRace clears the per-race state, boosters and car changes are
 * reported as they happen, and CompletedNormalLevel moves the step and ratios that later picks
 * use. In nitro, StartNitroRace must come before CurrentNitroLevel, as it stores the heat whose AI
 * level is looked up. Both paths unpack into the same m_Current, so a returned reference shows the
 * new set after the next unpacking.
 */
#include "race/Difficulty/LevelDifficultySO.h"

#include <algorithm>
#include <string>

#include "engine/log/Debug.h"
#include "engine/math/Random.h"

namespace race {

void LevelDifficultySO::OnEnable() {
    m_Current.assign(kAISlots, nullptr);
    // Nine sets give step 4. The step must be set before the next line, which unpacks the set it
    // points to.
    m_NormalIndex = static_cast<int32_t>(m_NormalData.size() / 2);
    if (!m_NormalData.empty()) ConvertLongToAILevel(m_NormalData[static_cast<size_t>(m_CurrentNormalIndex())]);
    m_NormalRatio = kStartNormalRatio;
    m_Normal1Ratio = kStartNormal1Ratio;
    state::LevelDifficultyHook::Install(this);
}

void LevelDifficultySO::OnDisable() {
    state::LevelDifficultyHook::Uninstall(this);
}

// With 120305, slot 0 takes group 05 and so m_TotalAI[4], slot 1 takes 03 and m_TotalAI[2], slot 2
// takes 12 and m_TotalAI[11]. The remaining 12 is below 100, so slots 3 to 6 keep what they held
// before.
void LevelDifficultySO::ConvertLongToAILevel(int64_t value) {
    const int64_t packed = value;
    for (int32_t slot = 0; slot < kAISlots; ++slot) {
        const int64_t group = value % 100;
        if (group >= 1 && group <= static_cast<int64_t>(m_TotalAI.size())) {
            m_Current[static_cast<size_t>(slot)] = m_TotalAI[static_cast<size_t>(group - 1)];
        } else {
            engine::Debug::LogError("LevelDifficultySO: the AI set " + std::to_string(packed) + " names no brain " +
                                    std::to_string(group) + " for slot " + std::to_string(slot));
        }
        if (value < 100) return;
        value /= 100;
    }
}

int32_t LevelDifficultySO::ClampStep(int32_t step) const {
    // Without sets this is 0 rather than -1, as std::clamp needs a low bound no higher than the
    // high one.
    const int32_t last = std::max(0, static_cast<int32_t>(m_NormalData.size()) - 1);
    return std::clamp(step, 0, last);
}

void LevelDifficultySO::MoveNormalIndex(int32_t delta) {
    m_NormalIndex = ClampStep(m_NormalIndex + delta);
}

int32_t LevelDifficultySO::m_CurrentNormalIndex() const {
    // The offset is added only on reading, so the stored step survives it: step 1 with offset -2
    // plays as 0 and is 1 again once the offset ends.
    return ClampStep(m_NormalIndex + m_TempIndex);
}

const std::vector<AIIntelligenceSO*>& LevelDifficultySO::CurrentNormalAI() {
    if (m_NormalData.empty()) {
        engine::Debug::LogError("LevelDifficultySO: no AI sets");
        return m_Current;
    }
    ConvertLongToAILevel(m_NormalData[static_cast<size_t>(m_CurrentNormalIndex())]);
    return m_Current;
}

std::vector<AIIntelligenceSO*> LevelDifficultySO::CurrentKnockOutAI() const {
    if (bossAI.empty()) {
        engine::Debug::LogError("LevelDifficultySO: no boss brains");
        return {};
    }
    return {bossAI[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(bossAI.size())))]};
}

GameProgressData* LevelDifficultySO::CurrentNormalProgress() const {
    // One draw is compared with running sums: at the starting ratios, up to 0.5 gives profile 0,
    // up to 0.8 profile 1 and the rest profile 2.
    const float r = engine::Random::value();
    if (r <= m_NormalRatio) return m_ProgressData[0];
    if (r <= m_NormalRatio + m_Normal1Ratio) return m_ProgressData[1];
    return m_ProgressData[2];
}

void LevelDifficultySO::StartNormalRace() {
    m_UseBooster = false;
    m_NewRace = true;
}

void LevelDifficultySO::UpdateNormalRatio(int32_t rank) {
    // Once one of the three shares has reached 1, the ratios restart and this result does not
    // shift them. Otherwise a win turns 0.5 and 0.3 into 0.6 and 0.25, leaving 0.15 for profile 2.
    if (m_NormalRatio >= 1.0f || m_Normal1Ratio >= 1.0f || 1.0f - m_NormalRatio - m_Normal1Ratio >= 1.0f) {
        m_NormalRatio = kStartNormalRatio;
        m_Normal1Ratio = kStartNormal1Ratio;
        return;
    }
    if (rank == 1) {
        m_NormalRatio += 0.1f;
        m_Normal1Ratio -= 0.05f;
    } else if (rank == 2 || rank == 3) {
        m_NormalRatio -= 0.05f;
        m_Normal1Ratio += 0.1f;
    } else if (rank == 4 || rank == 5) {
        m_NormalRatio -= 0.2f;
        m_Normal1Ratio += 0.1f;
    } else {
        m_NormalRatio -= 0.1f;
        m_Normal1Ratio -= 0.1f;
    }
}

void LevelDifficultySO::CompletedNormalLevel(int32_t rank) {
    UpdateNormalRatio(rank);

    m_LastRank = rank;
    if (rank == 1) {
        ++m_Top1Count;
        m_OutTopCount = 0;
    } else {
        m_Top1Count = 0;
        m_OutTopCount = rank >= 4 ? m_OutTopCount + 1 : 0;
    }

    if (m_CountLevel > 0 && --m_CountLevel == 0) m_TempIndex = 0;

    // A streak that moves the step is cleared, so the next move needs a full new one. With a
    // booster in this race, two wins add 1 instead of 2 and three bad results take off 2 instead
    // of 1.
    if (m_UseBooster) {
        if (m_OutTopCount >= 3) {
            MoveNormalIndex(-2);
            m_OutTopCount = 0;
        } else if (m_Top1Count >= 2) {
            MoveNormalIndex(1);
            m_Top1Count = 0;
        }
    } else if (m_Top1Count >= 2) {
        MoveNormalIndex(2);
        m_Top1Count = 0;
    } else if (m_OutTopCount >= 3) {
        MoveNormalIndex(-1);
        m_OutTopCount = 0;
    }
}

void LevelDifficultySO::UseBooster() {
    m_UseBooster = true;
}

void LevelDifficultySO::LevelUpCar() {
    m_TempIndex = kLevelUpOffset;
    m_CountLevel = kLevelUpLevels;
}

void LevelDifficultySO::UpgradeCar() {
    if (!m_NewRace) return;
    // The chance is used up even when the last rank leaves the step alone. Before the first result
    // m_LastRank is -1, so nothing moves.
    m_NewRace = false;
    if (m_LastRank >= 3) MoveNormalIndex(-1);
}

void LevelDifficultySO::ByCar() {
    MoveNormalIndex(-1);
}

void LevelDifficultySO::ResetNormalIndex() {
    m_NormalIndex = ClampStep(kDevResetIndex);
    m_TempIndex = 0;
}

void LevelDifficultySO::ChangeNormalIndex(int32_t delta) {
    MoveNormalIndex(delta);
}

GameProgressData* LevelDifficultySO::StartNitroRace(int32_t tournamentLevel, int32_t heat) {
    if (tournamentLevel != m_CurrentNitroLevel) {
        m_CurrentNitroLevel = tournamentLevel;
        m_CurrentNitroIndex = heat;
        m_TimeRestartNitroLevel = 0;
        // Starting at -1 makes the first retry count as 0, which is even, so the AI level rises on
        // the 1st, 3rd and 5th retry.
        m_TimeWatchAdsNitroLevel = -1;
        m_TimePlayLevelNitro.fill(0);
        m_CurrentAILevel.fill(0);
    } else if (heat == 0) {
        m_CurrentNitroIndex = 0;
        ++m_TimeRestartNitroLevel;
        // The third restart raises all heats, the fourth does not, and from the fifth on each one
        // does.
        if (m_TimeRestartNitroLevel == 3) ChangeNitroLevel(true);
        if (m_TimeRestartNitroLevel >= 5) ChangeNitroLevel(true);
    } else {
        if (heat == m_CurrentNitroIndex && ++m_TimeWatchAdsNitroLevel % 2 == 0) ChangeNitroLevel(false);
        m_CurrentNitroIndex = heat;
    }
    return NitroProgress();
}

bool LevelDifficultySO::StoredHeatCounts() const {
    return m_CurrentNitroIndex >= 0 && m_CurrentNitroIndex < kNitroHeats;
}

void LevelDifficultySO::ChangeNitroLevel(bool all) {
    auto raise = [](int32_t& level) { level = std::clamp(level + 1, 0, kMaxNitroAILevel); };
    if (all) {
        for (int32_t& level : m_CurrentAILevel) raise(level);
    } else if (StoredHeatCounts()) {
        raise(m_CurrentAILevel[static_cast<size_t>(m_CurrentNitroIndex)]);
    }
}

// Counts a play on each call, so call it once per race. When one heat is repeated, the chance of
// profile 0 is 1 on the first play, 0.7 on the 2nd and 3rd and 0.2 on the 4th and 5th. The ratio
// is shared: the first play of another heat sets it back to 1.
GameProgressData* LevelDifficultySO::NitroProgress() {
    if (m_NormalNitroRatio <= 0.0f) m_NormalNitroRatio = 1.0f;
    if (StoredHeatCounts()) {
        const int32_t plays = ++m_TimePlayLevelNitro[static_cast<size_t>(m_CurrentNitroIndex)];
        if (plays == 1) {
            m_NormalNitroRatio = 1.0f;
            return m_NitroProgressData[0];
        }
        const float r = engine::Random::value();
        if (plays == 2) {
            m_NormalNitroRatio -= 0.3f;
        } else if (plays == 4) {
            m_NormalNitroRatio -= 0.5f;
        } else if (plays >= 6) {
            m_NormalNitroRatio -= 0.2f;
        }
        return r <= m_NormalNitroRatio ? m_NitroProgressData[0] : m_NitroProgressData[1];
    }
    return engine::Random::value() <= m_NormalNitroRatio ? m_NitroProgressData[0] : m_NitroProgressData[1];
}

const std::vector<AIIntelligenceSO*>& LevelDifficultySO::CurrentNitroLevel(int32_t row) {
    if (row < 0 || row >= static_cast<int32_t>(m_NitroData.size()) || !StoredHeatCounts()) {
        engine::Debug::LogError("LevelDifficultySO: no nitro AI sets for row " + std::to_string(row));
        return m_Current;
    }
    const std::vector<int64_t>& sets = m_NitroData[static_cast<size_t>(row)].level;
    const int32_t level = m_CurrentAILevel[static_cast<size_t>(m_CurrentNitroIndex)];
    if (level >= static_cast<int32_t>(sets.size())) {
        engine::Debug::LogError("LevelDifficultySO: nitro row " + std::to_string(row) + " has no AI set for level " +
                                std::to_string(level));
        return m_Current;
    }
    ConvertLongToAILevel(sets[static_cast<size_t>(level)]);
    return m_Current;
}

}  // namespace race
