/*
 * Keeps one process-wide list of named functions and runs those of a requested stage in
 * registration order, logging a std::exception from one so that the next still runs.
 */
#include "engine/core/StartupHooks.h"

#include <vector>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct Hook {
    StartupStage stage;           // when it runs
    std::string name;             // for the log
    std::function<void()> run;    // the work
};

std::vector<Hook>& Hooks() {
    static std::vector<Hook> hooks;
    return hooks;
}

}  // namespace

void StartupHooks::Register(StartupStage stage, std::string name, std::function<void()> hook) {
    Hooks().push_back({stage, std::move(name), std::move(hook)});
}

void StartupHooks::Run(StartupStage stage) {
    // Iterates over a copy, so a hook may register or clear hooks without invalidating the loop; a
    // hook added here is first seen by a later Run.
    const std::vector<Hook> hooks = Hooks();
    for (const Hook& hook : hooks) {
        if (hook.stage != stage) continue;
        try {
            hook.run();
        } catch (const std::exception& e) {
            Debug::LogError("Start-up hook " + hook.name + " failed: " + e.what());
        }
    }
}

void StartupHooks::Clear() { Hooks().clear(); }

}  // namespace engine
