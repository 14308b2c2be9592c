#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "platform/json/JsonText.h"
#include "race/Track/RoadLateral.h"

namespace race {

// A road stage: from a distance along the centre line on, the road has this cross-section.
struct LevelStage {
    float from = 0;       // metres along the centre line (within one lap on a circuit)
    int32_t lateral = 0;  // index into the source's laterals
};

// An object to place along the road.
struct LevelSourceObject {
    std::string type;                                    // the kind of object
    float distance = 0;                                  // metres along the road
    float offset = 0;                                    // metres to the right of the centre line
    platform::Json settings = platform::Json::object();  // its other members, for the type's builder
};

// An authored level as written under content/levels/ (the format is described in its README).
struct LevelSource {
    std::string id;
    std::string collection;
    std::string root = "LevelRoadMap";
    std::vector<engine::Vector3> points;  // centre-line control points, on the road surface
    bool closed = false;
    int32_t laps = 1;
    float spacing = 2;
    std::vector<RoadLateral> laterals;
    std::vector<LevelStage> stages;
    float start = 0;    // metres along the road
    float finish = 0;   // metres along the road (open tracks)
    float runOut = 60;  // metres of road after the finish (circuits)
    float checkpointSpacing = 100;
    std::string lighting;
    std::string skybox;
    bool no_skybox = false;
    float farClip = 600;
    int32_t nitroIndex = 0;
    bool isLoop = false;
    bool twoWay = false;  // a street map with an oncoming carriageway
    int32_t roadLane = 0;
    float timePlay = 0;
    platform::Json street = platform::Json::object();  // the street member's other members (traffic, picture)
    std::vector<LevelSourceObject> objects;

    // None with the reason in `error` when the text is not a level source.
    static std::optional<LevelSource> Parse(std::string_view text, std::string& error);
};

}  // namespace race
