/*
 * Turns a level's baked "street" JSON into components: the countdown on the root object, and
 * lanes, spawn rules and picture on the track. The readers accept a missing member and leave the
 * struct's default, while a member of the wrong shape makes them return false, and that result
 * climbs through the nested lists up to ReadAIData. AddTrack logs such a failure and still returns
 * the track, so bad traffic data costs the level its traffic but not its road.
 */
#include "race/StreetMap/StreetLevelParts.h"

#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/ui/SpriteAtlas.h"
#include "race/StreetMap/LevelRoadMapStreetRacing.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/Track/BakedLevel.h"

namespace race {
namespace {

using platform::Json;
using platform::JsonText;

// An absent member returns true and leaves target alone. [3, 5] gives {3, 5}; [3], [3, 5, 7] and
// [3, 5.5] return false, also with target untouched.
bool ReadPair(const Json& object, std::string_view member, engine::Vector2Int& target) {
    const Json* pair = JsonText::Member(object, member);
    if (!pair) return true;
    if (!pair->is_array() || pair->size() != 2 || !(*pair)[0].is_number_integer() ||
        !(*pair)[1].is_number_integer())
        return false;
    target = {(*pair)[0].get<int32_t>(), (*pair)[1].get<int32_t>()};
    return true;
}

// Chosen by the type of the target field. It takes whole and fractional numbers alike, so [3, 5.5]
// reads here although the integer overload refuses it.
bool ReadPair(const Json& object, std::string_view member, engine::Vector2& target) {
    const Json* pair = JsonText::Member(object, member);
    if (!pair) return true;
    if (!pair->is_array() || pair->size() != 2 || !(*pair)[0].is_number() || !(*pair)[1].is_number()) return false;
    target = {(*pair)[0].get<float>(), (*pair)[1].get<float>()};
    return true;
}

// Reads an optional member; false when it is there with another type.
template <class T>
bool ReadOptional(const Json& object, std::string_view member, T& target) {
    // Member is asked first, so an absent member ends the test as true and Read runs only on one
    // that exists.
    return !JsonText::Member(object, member) || JsonText::Read(object, member, target);
}

// The objects of a list member, each read by read; false at the first that does not read.
template <class T, class Read>
bool ReadList(const Json& object, std::string_view member, std::vector<T>& target, std::string& error,
              const Read& read) {
    const Json* list = JsonText::Member(object, member);
    if (!list) return true;
    if (!list->is_array()) {
        error = "\"" + std::string(member) + "\" is not a list";
        return false;
    }
    // Entries are appended as they are read: a failure at entry 2 leaves entries 0 and 1 in
    // target, so a caller has to discard the list on false.
    for (size_t i = 0; i < list->size(); ++i) {
        T item;
        if (!(*list)[i].is_object() || !read((*list)[i], item)) {
            error = "entry " + std::to_string(i) + " of \"" + std::string(member) + "\" does not read";
            return false;
        }
        target.push_back(std::move(item));
    }
    return true;
}

// The chain stops at the first member that does not fit and may leave s half filled; ReadList then
// drops that item.
bool ReadSpawn(const Json& j, SpawnData& s) {
    return ReadOptional(j, "rate", s.rate) && ReadOptional(j, "moveLeftRight", s.moveLeftRight) &&
           ReadOptional(j, "laneIndex", s.laneIndex) && ReadOptional(j, "offset", s.offset) &&
           ReadOptional(j, "sameDirectionRate", s.sameDirectionRate) &&
           ReadPair(j, "distanceRandom", s.distanceRandom) && ReadPair(j, "speedRandom", s.speedRandom) &&
           ReadOptional(j, "isBigSize", s.isBigSize);
}

// The sprite "Atlas/Name" of a loaded atlas; none when the atlas is not loaded.
engine::Sprite* TitleImage(const std::string& name, const std::string& levelId) {
    // The first slash splits the name, so "City/Bridge/Day" asks atlas "City" for the sprite
    // "Bridge/Day".
    const size_t slash = name.find('/');
    if (slash == std::string::npos) {
        engine::Debug::LogWarning("Level " + levelId + ": title image \"" + name + "\" is not \"Atlas/Sprite\".");
        return nullptr;
    }
    const auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(name.substr(0, slash));
    if (!atlas) return nullptr;
    engine::Sprite* sprite = atlas->GetSprite(std::string_view(name).substr(slash + 1));
    if (!sprite) engine::Debug::LogWarning("Level " + levelId + ": no title image \"" + name + "\".");
    return sprite;
}

}  // namespace

// A street without "aiData" yields an empty list, not a failure. The nested lists report into
// inner, because the outer ReadList assigns error afresh. For a bad spawn entry in condition 0 of
// rule 2, error becomes: entry 2 of "aiData" does not read: entry 0 of "actionConditions" does not
// read.
std::optional<std::vector<GenerateAIData>> StreetLevelParts::ReadAIData(const Json& street, std::string& error) {
    std::vector<GenerateAIData> rules;
    std::string inner;
    const bool read = ReadList(street, "aiData", rules, error, [&inner](const Json& j, GenerateAIData& rule) {
        return ReadPair(j, "spawnIndexRate", rule.spawnIndexRate) && ReadOptional(j, "actionMulti", rule.actionMulti) &&
               ReadList(j, "actionConditions", rule.actionConditions, inner,
                        [&inner](const Json& c, ActionCondition& condition) {
                            return ReadOptional(c, "rate", condition.rate) &&
                                   ReadOptional(c, "actionMulti", condition.actionMulti) &&
                                   ReadList(c, "spawnData", condition.spawnData, inner, ReadSpawn);
                        });
    });
    if (!read) {
        // Stays empty when the rule failed on a member of its own, such as "spawnIndexRate", so
        // nothing is appended then.
        if (!inner.empty()) error += ": " + inner;
        return std::nullopt;
    }
    return rules;
}

LevelRoadMapStreetRacing* StreetLevelParts::AddRoot(engine::GameObject& root, const BakedLevel& level) {
    auto* map = root.AddComponent<LevelRoadMapStreetRacing>();
    map->_timePlay = level.timePlay;
    return map;
}

StreetRacingMap* StreetLevelParts::AddTrack(engine::GameObject& track, const BakedLevel& level) {
    auto* map = track.AddComponent<StreetRacingMap>();
    map->roadLane = level.roadLane;
    std::string error;
    if (std::optional<std::vector<GenerateAIData>> rules = ReadAIData(level.street, error)) {
        map->aiData = std::move(*rules);
    } else {
        engine::Debug::LogError("Level " + level.id + ": the traffic rules do not read (" + error + "); no traffic.");
    }
    std::string title;
    // The picture is optional: without a title nothing is looked up, so TitleImage warns only
    // about a name the level really gives.
    if (JsonText::Read(level.street, "titleImage", title) && !title.empty()) map->titleImage = TitleImage(title, level.id);
    return map;
}

}  // namespace race
