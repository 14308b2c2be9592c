#pragma once

#include "engine/core/Hook.h"

namespace state {

// The upgrade panel's count of openings with every stat at its maximum.
class IUpgradeOpenCounter {
public:
    virtual ~IUpgradeOpenCounter() = default;
    virtual void ResetCurrentOpenViewWithMaxOption() = 0;
};
using UpgradeOpenCounterHook = engine::Hook<IUpgradeOpenCounter>;

}  // namespace state
