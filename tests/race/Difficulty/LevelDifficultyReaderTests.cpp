/*
 * Loads level difficulty data from JSON, once from the game's own content and once from a small
 * file with bad entries, and checks what arrives in the LevelDifficultySO. The first test walks
 * through the normal steps, nitro rows and AI levels with the error log as its witness; the second
 * counts the errors and checks what survives.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/Debug.h"
#include "race/AI/ProgressAIIntelligenceSO.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Difficulty/LevelDifficultyReader.h"
#include "support/EngineFixture.h"

using namespace race;

namespace {

class LevelDifficultyReaderTest : public EngineFixture {};

}  // namespace

TEST_F(LevelDifficultyReaderTest, ShippedDataNamesOnlyExistingBrains) {
    // Opened before the load, so it covers errors from reading as well as from the lookups below.
    engine::ScopedLogCapture log;
    LevelDifficultySO* difficulty =
        LevelDifficultyReader::Load(RACER_SOURCE_DIR "/content/difficulty/LevelDifficulty.json");
    ASSERT_GE(difficulty->TotalAI().size(), 6u);
    EXPECT_EQ(difficulty->bossAI.size(), 2u);
    int simple = 0;
    int progress = 0;
    for (AIIntelligenceSO* brain : difficulty->TotalAI()) {
        simple += dynamic_cast<SimpleAIIntelligenceSO*>(brain) != nullptr;
        progress += dynamic_cast<ProgressAIIntelligenceSO*>(brain) != nullptr;
    }
    EXPECT_GE(simple, 1);
    EXPECT_GE(progress, 1);
    for (GameProgressData* profile : difficulty->m_ProgressData) EXPECT_NE(profile, nullptr);
    for (GameProgressData* profile : difficulty->m_NitroProgressData) EXPECT_NE(profile, nullptr);
    ASSERT_GE(difficulty->m_NormalData.size(), 7u);
    EXPECT_EQ(difficulty->m_NitroData.size(), 4u);  // two tournament levels of two heats

    for (size_t step = 0; step < difficulty->m_NormalData.size(); ++step) {
        // Step changes are relative and stop at 0, so going down by 100 first makes the next call
        // land on exactly this step.
        difficulty->ChangeNormalIndex(-100);
        difficulty->ChangeNormalIndex(static_cast<int32_t>(step));
        for (AIIntelligenceSO* brain : difficulty->CurrentNormalAI()) EXPECT_NE(brain, nullptr) << step;
    }
    for (size_t row = 0; row < difficulty->m_NitroData.size(); ++row) {
        EXPECT_EQ(difficulty->m_NitroData[row].level.size(), 4u) << row;
        // With two heats per tournament level, row 3 is level 1, heat 1. The race starts before
        // the fill because a start can change the AI levels.
        difficulty->StartNitroRace(static_cast<int32_t>(row / 2), static_cast<int32_t>(row % 2));
        for (int32_t level = 0; level < 4; ++level) {
            difficulty->m_CurrentAILevel.fill(level);
            difficulty->CurrentNitroLevel(static_cast<int32_t>(row));
        }
    }
    EXPECT_EQ(log->Count(engine::LogType::Error), 0u);
}

TEST_F(LevelDifficultyReaderTest, UnknownBrainsAndKindsAreLoggedAndLeftOut) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "racer_difficulty_test.json";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(file) << R"({"brains": [{"name": "A", "kind": "Simple", "m_TurnTime": [1, 2], "m_TurnSpeed": [1]},
                                          {"name": "B", "kind": "Clever"}],
                              "m_TotalAI": ["A", "B"], "m_NormalData": [101, "x"]})";
    engine::ScopedLogCapture log;
    LevelDifficultySO* difficulty = LevelDifficultyReader::Load(file);
    std::filesystem::remove(file);
    ASSERT_EQ(difficulty->TotalAI().size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<SimpleAIIntelligenceSO*>(difficulty->TotalAI()[0])->m_TurnTime.y, 2.0f);
    EXPECT_EQ(difficulty->m_NormalData, std::vector<int64_t>{101});
    // One number does not fill a two-part value, so m_TurnSpeed stays at 0.01 instead of taking
    // the 1.
    EXPECT_FLOAT_EQ(static_cast<SimpleAIIntelligenceSO*>(difficulty->TotalAI()[0])->m_TurnSpeed.x, 0.01f);
    // Four bad entries: the one-number m_TurnSpeed, the kind Clever, the name B in m_TotalAI and
    // the string in m_NormalData.
    EXPECT_EQ(log->Count(engine::LogType::Error), 4u);
}
