#pragma once

namespace app {

// Registers every scene builder of the game (what the editor wired).
void RegisterScenes();
// The scene the game starts in.
const char* FirstSceneName();

}  // namespace app
