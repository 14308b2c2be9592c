#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "app/Bootstrap.h"
#include "engine/core/DateTime.h"

namespace app::sim {

// A season played headless: boots the real game on a manual clock advanced one game frame per step as
// fast as the machine goes, with the device clock on simulated time from a fixed date, lets the scripted
// player play the races, and writes one line per race and the totals to `out`; the machine's figures and,
// on a terminal, a progress line go to `err`.
class SeasonRunner {
public:
    static constexpr int kFrameRate = 60;           // game frames per simulated second
    static constexpr int32_t kDefaultSeed = 1;      // without --seed
    static constexpr double kStallSeconds = 300.0;  // simulated seconds without any race moving on
    static constexpr double kProgressEvery = 0.25;  // wall seconds between two progress lines

    // The simulated device's clock at the first frame.
    static engine::DateTime StartDate();
    // Counts the analytics events of the stand-in's record by name, from a byte offset on.
    static std::map<std::string, int64_t> CountEvents(const std::filesystem::path& record,
                                                      std::uintmax_t from);

    explicit SeasonRunner(RunOptions options);

    // Plays the season and shuts the game down: 0 once every race was played, 1 when it stalled or was
    // interrupted.
    int Run(std::FILE* out, std::FILE* err);

private:
    RunOptions m_Options;
};

}  // namespace app::sim
