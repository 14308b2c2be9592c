#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "platform/json/JsonText.h"
#include "race/Track/CheckPoint.h"
#include "race/Track/RoadLateral.h"
#include "race/Track/RoadPoint.h"

namespace race {

// A pose in the level.
struct LevelPose {
    engine::Vector3 position;
    engine::Quaternion rotation = engine::Quaternion::identity();
};

// An object placed along the road, built by the component its type names.
struct LevelObject {
    std::string type;                                    // the kind of object
    float distance = 0;                                  // metres along the road
    float offset = 0;                                    // metres to the right of the centre line
    LevelPose pose;                                      // where it stands
    platform::Json settings = platform::Json::object();  // what its type's builder reads
};

// Everything a level template needs, as the baker writes it beside the level's source.
struct BakedLevel {
    std::string id;                           // the level's key is "Levels/<id>"
    std::string collection;                   // "normal", "knockOut", "nitro" or "street"
    std::string root;                         // "LevelRoadMap", "LevelRoadMapNitro" or "LevelRoadMapStreetRacing"
    std::vector<engine::Vector3> centerLine;  // the control points of the track's spline
    bool closed = false;                      // the centre line is a circuit
    int32_t laps = 1;                         // laps raced on a circuit
    float spacing = 0;                        // metres between road points
    std::vector<RoadPoint> roadPoints;
    std::vector<RoadLateral> roadLaterals;
    std::vector<RoadPoint> oppositeRoadPoints;  // a two-way street's oncoming lane, else empty
    std::vector<CheckPoint> checkPoints;
    LevelPose start;                   // start marker
    LevelPose finish;                  // finish marker
    std::string lighting;              // name of the lighting set
    std::string skybox;                // name of the level's sky material, or empty
    bool no_skybox = false;            // clear to a colour when the lighting leaves the sky to the level
    float farClip = 600;               // the camera's far clip plane
    int32_t nitroIndex = 0;            // nitro maps: the pickup layout
    bool isLoop = false;               // nitro maps: a two-lap circuit
    int32_t roadLane = 0;              // street maps: lanes per carriageway
    float timePlay = 0;                // street maps: seconds of play
    platform::Json street = platform::Json::object();  // street maps: traffic rules and picture, as authored
    std::vector<LevelObject> objects;  // placed objects

    std::string Write() const;
    // None with the reason in `error` when the text is not a baked level.
    static std::optional<BakedLevel> Read(std::string_view text, std::string& error);
};

}  // namespace race
