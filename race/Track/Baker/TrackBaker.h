#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "race/Track/BakedLevel.h"
#include "race/Track/Baker/LevelSource.h"

namespace race {

// What baking a level source gave: the baked level, or the reason it was refused.
struct BakeResult {
    std::optional<BakedLevel> level;  // set when the source was accepted
    std::string reason;               // why it was refused
};

// Turns an authored level into its baked track: road points at one spacing along the centre line,
// cross-sections, checkpoints, start and finish markers, a street's oncoming lane and placed objects.
class TrackBaker {
public:
    static constexpr int kStartSearchPoints = 40;   // the start is looked for among the first points
    static constexpr int kFinishSearchPoints = 75;  // the finish among the last points
    static constexpr float kGridDepth = 34.0f;      // metres the starting grid reaches behind the start
    static constexpr float kMinRunOut = 40.0f;      // metres of road needed after the finish
    static constexpr float kKeyMargin = 40.0f;      // no items this close to start and finish
    static constexpr float kFallClearance = 4.0f;   // nothing may lie this close below a road edge

    static BakeResult Bake(const LevelSource& source);
    static BakeResult Bake(std::string_view sourceText);
};

}  // namespace race
