#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Animation.h"

namespace race {

// A prop whose clip starts a while after the level is made.
class SnowMan : public engine::Component {
public:
    // Takes its clip player and starts it after time_delay seconds of game time.
    void Start() override;
    // The clip plays, and plays by itself from now on.
    void Delay_time();

    engine::Ref<engine::Animation> m_Animation;  // its clip player
    float time_delay = 0.0f;                     // seconds

private:
    engine::Routine IEDelay();
};

}  // namespace race
