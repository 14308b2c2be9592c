#pragma once

#include <filesystem>
#include <string>

#include "platform/json/SettingsFile.h"

#include "race/Difficulty/LevelDifficultySO.h"

namespace race {

// Builds the difficulty asset from its settings file: the brains ("brains", each with its "name", its
// "kind" "Simple" or "Progress" and the brain's fields by name, ranges as [min, max]), the pool and boss
// lists by brain name ("m_TotalAI", "bossAI"), the pressure profiles ("m_ProgressData",
// "m_NitroProgressData") and the packed sets ("m_NormalData", "m_NitroData" rows of "level").
// What is missing or wrong is logged and skipped; the assets are kept by the asset database.
class LevelDifficultyReader {
public:
    static LevelDifficultySO* Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
    // One pressure profile of a settings file ("ActiveCar", "RatioActiveAIAcceleration" and the ranges
    // "TimeDelayTurnOffNitro" and "ProgressAIAcceleration"), kept by the asset database under the name.
    static GameProgressData* ReadProfile(const platform::SettingsFile& file, const platform::Json& object,
                                         std::string name);
};

}  // namespace race
