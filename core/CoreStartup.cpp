/*
 * Hands the two initializers to the engine's start-up hooks, each with a label and a function
 * pointer. Until the clock's hook has run, Clock answers straight from the device clock.
 */
#include "core/CoreStartup.h"

#include "core/GameUtilities/Clock.h"
#include "core/GameUtilities/MainThreadDispatcher.h"
#include "engine/core/StartupHooks.h"

namespace core {

void RegisterCoreStartupHooks() {
    engine::StartupHooks::Register(engine::StartupStage::BeforeFirstSceneLoad, "Clock.Initialization",
                                   &Clock::Initialization);
    engine::StartupHooks::Register(engine::StartupStage::BeforeFirstSceneLoad, "MainThreadDispatcher.Initialization",
                                   &MainThreadDispatcher::Initialization);
}

}  // namespace core
