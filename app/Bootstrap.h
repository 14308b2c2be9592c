#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

// How long a run lasts; unset fields mean "until quit".
struct RunOptions {
    std::optional<long> frames;    // --frames N
    std::optional<double> seconds; // --seconds S (real time)
    std::vector<std::pair<std::string, std::string>> preferences;  // --set-pref KEY=VALUE, set at boot
    bool savePreferences = false;  // --save-prefs: save them at once instead of at quit
    std::optional<long> simulateRaces;  // --simulate N: a scripted player plays N races on simulated time
    std::optional<int32_t> seed;        // --seed S: seeds every random draw of the game
};

// Parses the command line; answers none and prints the reason on a bad argument.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args);

// Makes SIGINT and SIGTERM ask the application to quit, so the run loop ends in order; a second
// signal of the same kind ends the process at once. Call after the engine reset.
void QuitOnSignals();

// Starts the log file in the data folder, seeds the random draws when a seed is given, registers the
// game's scenes and start-up hooks, runs the before-scene hooks, sets the preferences given on the
// command line and loads the first scene.
void Boot(const RunOptions& options);
// Registers the game with the engine: localisation tables, start-up hooks, types, settings loaders, levels,
// templates and scenes (with the flow's manager scene). Boot calls it after installing the services.
void RegisterGame();
// Runs the application-quit hooks, then writes the preferences and the log out to the disk.
void Shutdown();

}  // namespace app
