#pragma once

namespace core {

// Registers the core framework's start-up work: the game clock snapshot and the main-thread dispatcher,
// both before the first scene loads.
void RegisterCoreStartupHooks();

}  // namespace core
