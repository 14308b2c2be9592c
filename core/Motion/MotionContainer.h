#pragma once

#include <memory>
#include <vector>

#include "core/Motion/MotionBase.h"
#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace core {

// A timeline of motion items played as one sequence. Every Execute stops the previous run first, so at
// most one run is alive; there is no completion event (callers chain theirs on the returned sequence).
class MotionContainer : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Stops the previous run, builds and starts a new one.
    engine::Sequence Execute();
    // Kills the run where it is; no completion runs.
    void Stop();

    std::vector<std::shared_ptr<MotionBase>> Motion;  // the items, in the designer's order
    bool AutoPlay = false;                            // run whenever enabled
    float TimeScale = 1.0f;                           // multiplies every start (and most durations)
    bool IgnoreTimeScale = false;                     // runs on unscaled time
    int Loop = 0;                                     // loop count when not 0 (-1 = without end)

private:
    int m_InstanceId = 0;  // tween id of every run
};

}  // namespace core
