#pragma once

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/core/Component.h"

namespace race {

// A speed pad: the player's car crossing it gets a short boost and hears the collect cue; other cars
// pass over it unchanged.
class SpeedBooster : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override;

    core::AudioCueProperties m_CollectAudio;  // the collect cue
};

}  // namespace race
