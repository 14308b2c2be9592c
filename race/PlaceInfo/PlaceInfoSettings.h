#pragma once

#include <cstdint>
#include <filesystem>

namespace race {

// The scene values of the floating tags: how many computer-car tags there are and the window of
// distance to the player (metres, ahead positive) in which a tag shows.
struct PlaceInfoSettings {
    int32_t aiTagCount = 7;                    // one tag per computer car
    float activeProgressThreshold = 50.0f;     // hidden when further ahead of the player
    float minActiveProgressThreshold = 50.0f;  // hidden when below this (negative: behind the player)

    // The settings of a file; what is missing or wrong is logged and keeps its default.
    static PlaceInfoSettings Read(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
};

}  // namespace race
