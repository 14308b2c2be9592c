#pragma once

#include "engine/core/Hook.h"

namespace state {

// The AI difficulty asset: restarts its AI set at the first one.
class ILevelDifficulty {
public:
    virtual ~ILevelDifficulty() = default;
    virtual void ResetNormalIndex() = 0;
};
using LevelDifficultyHook = engine::Hook<ILevelDifficulty>;

}  // namespace state
