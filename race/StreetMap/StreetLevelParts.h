#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json/JsonText.h"
#include "race/StreetTraffic/GenerateAIData.h"

namespace engine {
class GameObject;
}

namespace race {

struct BakedLevel;
class LevelRoadMapStreetRacing;
class StreetRacingMap;

// The street parts of a level template: the root with the countdown and the two-way track with its
// lanes, traffic spawn rules and picture, from the level's baked "street" member.
class StreetLevelParts {
public:
    static constexpr const char* kRoot = "LevelRoadMapStreetRacing";  // the street levels' root name

    static LevelRoadMapStreetRacing* AddRoot(engine::GameObject& root, const BakedLevel& level);
    // Spawn rules that do not read are logged with the level's id; the map then has none.
    static StreetRacingMap* AddTrack(engine::GameObject& track, const BakedLevel& level);
    // The spawn rules of a street member ("aiData"); none, with the reason in error, when they do not read.
    static std::optional<std::vector<GenerateAIData>> ReadAIData(const platform::Json& street, std::string& error);
};

}  // namespace race
