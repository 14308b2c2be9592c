#pragma once

#include <functional>
#include <string>

namespace engine {

// The two start-up stages the bootstrap runs: before any scene exists, and before the first scene loads.
enum class StartupStage { BeforeAnySceneLoad, BeforeFirstSceneLoad };

// Functions that run once at start-up, in registration order per stage.
class StartupHooks {
public:
    static void Register(StartupStage stage, std::string name, std::function<void()> hook);
    // Runs a stage's hooks; a failing hook is logged and the others still run.
    static void Run(StartupStage stage);
    static void Clear();
};

}  // namespace engine
