#pragma once

#include "engine/core/Component.h"

namespace race {

// The player's timed speed boost with its on-car display. Only the operations the player's driver
// forwards are here so far; no nitro runs yet.
class NitroModule : public engine::Component {
public:
    // Starts a nitro (refused while one runs).
    void UsingNitro();
    // The race ended: any nitro stops at once.
    void OnRaceComplete();

    bool IsUsingNitro = false;   // a nitro runs or winds down; new starts are refused
    bool IsNitroEffect = false;  // the nitro effect period, 2 s longer
};

}  // namespace race
