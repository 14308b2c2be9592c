#pragma once

#include "engine/core/Hook.h"

namespace state {

// The race participants of the scene.
class IRaceActors {
public:
    virtual ~IRaceActors() = default;
    // Every participant completes its race.
    virtual void RaceCompleteAll() = 0;
};
using RaceActorsHook = engine::Hook<IRaceActors>;

}  // namespace state
