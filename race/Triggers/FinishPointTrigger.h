#pragma once

#include "race/Triggers/FinishLine.h"

namespace race {

// The finish line: a car under control that has not finished completes its race on crossing; the
// player's crossing also starts the finish shot.
class FinishPointTrigger : public FinishLine {
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace race
