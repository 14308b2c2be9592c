/*
 * Turns a JSON settings file into a filled difficulty asset together with the brains and pressure
 * profiles it points to. Load reads the brains first, because the pool and boss lists refer to
 * them by name and are resolved against that temporary list. Profiles and packed sets follow. Each
 * object is filled while a unique_ptr holds it and is then handed to the asset database, so the
 * raw pointers passed around here own nothing.
 */
#include "race/Difficulty/LevelDifficultyReader.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/AI/ProgressAIIntelligenceSO.h"
#include "race/AI/SimpleAIIntelligenceSO.h"
#include "race/Track/TrackJson.h"

namespace race {
namespace {

using platform::Json;
using engine::Vector2;

// An absent member leaves the target as it was without a log entry; only a value that is present
// but cannot be read as a range is reported.
void ReadRange(const platform::SettingsFile& file, const Json& object, const char* member, Vector2& target) {
    const Json* value = platform::JsonText::Member(object, member);
    if (value && !TrackJson::Read(*value, target)) file.Skip(std::string("'") + member + "' is no [min, max]");
}

// Serves two callers: a Simple brain carries one such set of speed ranges itself, a Progress brain
// has one in each entry of m_ProgressSpeed.
void ReadSpeed(const platform::SettingsFile& file, const Json& object, AISpeedRanges& speed) {
    file.Read(object, "m_SpeedMultiplier", speed.m_SpeedMultiplier);
    ReadRange(file, object, "m_ResetStateInitMaxSpeed", speed.m_ResetStateInitMaxSpeed);
    ReadRange(file, object, "m_MaxSpeedTarget", speed.m_MaxSpeedTarget);
    ReadRange(file, object, "m_MaxSpeedChangeDuration", speed.m_MaxSpeedChangeDuration);
    ReadRange(file, object, "m_MaxSpeedChangeDelay", speed.m_MaxSpeedChangeDelay);
}

// Fills the fields both kinds of brain have in common. The tables pair each JSON member with the
// address of its field, so a new shared field needs just one more row.
void ReadShared(const platform::SettingsFile& file, const Json& object, RangedAIIntelligenceSO& brain) {
    const std::pair<const char*, float*> numbers[] = {
        {"m_TurnMultiplier", &brain.m_TurnMultiplier},
        {"m_SpeedTurnRatio", &brain.m_SpeedTurnRatio},
        {"m_AvoidMultiplier", &brain.m_AvoidMultiplier},
        {"m_MinDurationToContact", &brain.m_MinDurationToContact},
        {"m_TeleportMultiplier", &brain.m_TeleportMultiplier},
        {"m_TimeRespawnAfter", &brain.m_TimeRespawnAfter},
        {"m_TimeRespawnAhead", &brain.m_TimeRespawnAhead},
        {"m_SpeedFactorMaxDelta", &brain.m_SpeedFactorMaxDelta},
        {"m_MinSpeedFactor", &brain.m_MinSpeedFactor},
    };
    for (const auto& [member, target] : numbers) file.Read(object, member, *target);
    const std::pair<const char*, Vector2*> ranges[] = {
        {"m_RandomTurnDelayTime", &brain.m_RandomTurnDelayTime},
        {"m_TurnPosition", &brain.m_TurnPosition},
        {"m_TurnSpeed", &brain.m_TurnSpeed},
        {"m_TurnTime", &brain.m_TurnTime},
        {"m_SpeedTurnSpeed", &brain.m_SpeedTurnSpeed},
        {"m_SpeedTurnTime", &brain.m_SpeedTurnTime},
        {"m_AheadDistance", &brain.m_AheadDistance},
        {"m_AvoidOtherVehicleDistanceDirection", &brain.m_AvoidOtherVehicleDistanceDirection},
        {"m_AvoidOtherVehicleSpeed", &brain.m_AvoidOtherVehicleSpeed},
        {"m_TeleportRushPlayerThreshold", &brain.m_TeleportRushPlayerThreshold},
        {"m_TeleportDistance", &brain.m_TeleportDistance},
        {"m_SpeedRush", &brain.m_SpeedRush},
        {"m_DistanceToSpeedFactor", &brain.m_DistanceToSpeedFactor},
    };
    for (const auto& [member, target] : ranges) ReadRange(file, object, member, *target);
}

// A brain of the file, kept by the asset database; none (logged) for an unknown kind.
AIIntelligenceSO* ReadBrain(const platform::SettingsFile& file, const Json& object) {
    std::string name;
    std::string kind;
    file.Read(object, "name", name);
    file.Read(object, "kind", kind);
    if (kind == "Simple") {
        auto brain = std::make_unique<SimpleAIIntelligenceSO>(name);
        ReadShared(file, object, *brain);
        ReadSpeed(file, object, *brain);
        // The pointer is taken before the move, since brain is empty once the database has it.
        AIIntelligenceSO* raw = brain.get();
        engine::AssetDatabase::Add(std::move(brain));
        return raw;
    }
    if (kind == "Progress") {
        auto brain = std::make_unique<ProgressAIIntelligenceSO>(name);
        ReadShared(file, object, *brain);
        // The entries keep the order of the file. Without the array the brain is still built and
        // kept, with no speed entries added.
        if (const Json* entries = file.Array(object, "m_ProgressSpeed")) {
            for (const Json& entry : *entries) {
                ProgressSpeed speed;
                ReadSpeed(file, entry, speed);
                ReadRange(file, entry, "m_ProgressActive", speed.m_ProgressActive);
                brain->m_ProgressSpeed.push_back(speed);
            }
        }
        AIIntelligenceSO* raw = brain.get();
        engine::AssetDatabase::Add(std::move(brain));
        return raw;
    }
    file.Skip("the brain '" + name + "' of unknown kind '" + kind + "'");
    return nullptr;
}

// The brains a list names, in order; an unknown name is logged and left out.
std::vector<AIIntelligenceSO*> ReadBrainList(const platform::SettingsFile& file, const char* member,
                                             const std::vector<AIIntelligenceSO*>& brains) {
    std::vector<std::string> names;
    file.Read(member, names);
    std::vector<AIIntelligenceSO*> list;
    for (const std::string& name : names) {
        AIIntelligenceSO* found = nullptr;
        // The search runs through to the end, so of two brains with the same name the later one is
        // used.
        for (AIIntelligenceSO* brain : brains)
            if (brain->name() == name) found = brain;
        if (found) {
            // The place in this list matters later: packed sets name pool brains by position, so
            // reordering the names in the file changes which brain a group means.
            list.push_back(found);
        } else {
            file.Skip(std::string("the brain '") + name + "' of '" + member + "', which does not exist,");
        }
    }
    return list;
}

// Fills the fixed array from the front and accepts a list of another length. With N = 3 and two
// profiles in the file, the mismatch is logged, places 0 and 1 are set and place 2 keeps its null;
// surplus profiles are not read. Each profile is named after the member and its index, such as
// "m_ProgressData0".
template <size_t N>
void ReadProfiles(const platform::SettingsFile& file, const char* member, std::array<GameProgressData*, N>& target) {
    const Json* list = file.Array(file.Root(), member);
    if (!list) return;
    if (list->size() != N) file.Skip(std::string("'") + member + "' of " + std::to_string(list->size()) + " profiles");
    for (size_t i = 0; i < N && i < list->size(); ++i)
        target[i] = LevelDifficultyReader::ReadProfile(file, (*list)[i], std::string(member) + std::to_string(i));
}

// A value that is no integer takes no place in the result, so those after it move up: from [5,
// "x", 7] the 7 lands at index 1. That index serves as the difficulty step or the nitro AI level.
std::vector<int64_t> ReadPackedSets(const platform::SettingsFile& file, const Json& list, const char* what) {
    std::vector<int64_t> sets;
    for (const Json& value : list) {
        int64_t packed = 0;
        if (platform::JsonText::ReadValue(value, packed)) {
            sets.push_back(packed);
        } else {
            file.Skip(std::string("a packed set of '") + what + "' that is no integer");
        }
    }
    return sets;
}

}  // namespace

GameProgressData* LevelDifficultyReader::ReadProfile(const platform::SettingsFile& file, const Json& object,
                                                     std::string name) {
    auto profile = std::make_unique<GameProgressData>(std::move(name));
    file.Read(object, "ActiveCar", profile->ActiveCar);
    file.Read(object, "RatioActiveAIAcceleration", profile->RatioActiveAIAcceleration);
    ReadRange(file, object, "TimeDelayTurnOffNitro", profile->TimeDelayTurnOffNitro);
    ReadRange(file, object, "ProgressAIAcceleration", profile->ProgressAIAcceleration);
    GameProgressData* raw = profile.get();
    engine::AssetDatabase::Add(std::move(profile));
    return raw;
}

std::filesystem::path LevelDifficultyReader::DefaultFile() {
    return platform::DataFolders::ContentPath() / "difficulty" / "LevelDifficulty.json";
}

// Gives back an asset even when the file cannot be loaded; its lists are then empty and its
// profile pointers null, so a non-null result does not prove that data was read.
LevelDifficultySO* LevelDifficultyReader::Load(const std::filesystem::path& path) {
    auto asset = std::make_unique<LevelDifficultySO>("LevelDifficulty");
    if (const std::optional<platform::SettingsFile> file = platform::SettingsFile::Load(path, "Level difficulty")) {
        std::vector<AIIntelligenceSO*> brains;
        if (const Json* list = file->Array(file->Root(), "brains"))
            for (const Json& object : *list)
                if (AIIntelligenceSO* brain = ReadBrain(*file, object)) brains.push_back(brain);
        // Needs the complete brains list from above. A brain named by both lists is shared, not
        // copied.
        asset->m_TotalAI = ReadBrainList(*file, "m_TotalAI", brains);
        asset->bossAI = ReadBrainList(*file, "bossAI", brains);
        ReadProfiles(*file, "m_ProgressData", asset->m_ProgressData);
        ReadProfiles(*file, "m_NitroProgressData", asset->m_NitroProgressData);
        if (const Json* sets = file->Array(file->Root(), "m_NormalData"))
            asset->m_NormalData = ReadPackedSets(*file, *sets, "m_NormalData");
        if (const Json* rows = file->Array(file->Root(), "m_NitroData")) {
            for (const Json& row : *rows) {
                NitroLevelData data;
                if (const Json* sets = file->Array(row, "level")) data.level = ReadPackedSets(*file, *sets, "m_NitroData");
                // A row without "level" is still added, empty, so that the rows after it keep
                // their numbers.
                asset->m_NitroData.push_back(std::move(data));
            }
        }
    }
    LevelDifficultySO* raw = asset.get();
    engine::AssetDatabase::Add(std::move(asset));
    return raw;
}

}  // namespace race
