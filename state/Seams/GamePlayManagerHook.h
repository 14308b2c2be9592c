#pragma once

#include "engine/core/Hook.h"

namespace state {

// The race director, while one exists: rebuilds the current level.
class IGamePlayManager {
public:
    virtual ~IGamePlayManager() = default;
    virtual void ResetLevel() = 0;
};
using GamePlayManagerHook = engine::Hook<IGamePlayManager>;

}  // namespace state
