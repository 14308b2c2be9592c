#pragma once

#include "engine/core/Hook.h"

namespace state {

// The in-race HUD's two static visibility flags.
class IGamePlayView {
public:
    virtual ~IGamePlayView() = default;
    // Flips the show-all flag and applies it to the HUD when one exists.
    virtual void ToggleAllUI() = 0;
    // Flips the nitro-and-shield flag and applies it the same way.
    virtual void ToggleNitroShieldUI() = 0;
};
using GamePlayViewHook = engine::Hook<IGamePlayView>;

}  // namespace state
