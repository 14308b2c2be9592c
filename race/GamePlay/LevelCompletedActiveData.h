#pragma once

#include <functional>

namespace race {

// What a level's result popup opens with.
struct LevelCompletedActiveData {
    bool isWin = false;                // the player finished first
    std::function<void()> next;        // the director's completion
    std::function<void()> resetLevel;  // replays the level; set only when lost
};

}  // namespace race
