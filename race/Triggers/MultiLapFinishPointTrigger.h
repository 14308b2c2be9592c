#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "race/Triggers/FinishLine.h"

namespace core {
class Vector2EventChannelSO;
}

namespace race {

class CarActor;

// The finish line of a two-lap circuit: a car's first crossing only registers it (the player's raises the
// second lap on the lap channel); a later crossing finishes it as the plain finish line does.
class MultiLapFinishPointTrigger : public FinishLine {
public:
    static constexpr float kLaps = 2.0f;  // laps of the circuit; a first crossing starts the last

    void OnTriggerEnter(engine::Collider& other) override;

    std::vector<engine::Ref<CarActor>> m_CarActor;       // cars that have crossed once
    core::Vector2EventChannelSO* m_LapHandle = nullptr;  // the lap channel

private:
    bool HasCrossed(const CarActor& actor) const;
};

}  // namespace race
