#pragma once

#include "engine/core/Component.h"

namespace state {

// One step of the loading screen.
class GameDataAbstract : public engine::Component {
public:
    // Starts the step's work.
    virtual void Initialization() = 0;
    // 0 to 1; 1 when done.
    virtual float GetProgress() = 0;
};

}  // namespace state
