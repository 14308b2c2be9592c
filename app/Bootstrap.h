#pragma once

#include <optional>
#include <string>
#include <vector>

namespace app {

// How long a run lasts; unset fields mean "until quit".
struct RunOptions {
    std::optional<long> frames;    // --frames N
    std::optional<double> seconds; // --seconds S (real time)
};

// Parses the command line; answers none and prints the reason on a bad argument.
std::optional<RunOptions> ParseRunOptions(const std::vector<std::string>& args);

// Registers the game's scenes and start-up hooks, runs the before-scene hooks and loads the first scene.
void Boot();
// Runs the application-quit hooks.
void Shutdown();

}  // namespace app
