#pragma once

#include "core/AudioSystem/SoundEmitter.h"
#include "core/EventChannels/EventChannelSO.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

namespace core {

class AudioCueSO;
class AudioConfigurationSO;

// A play request; each listener writes its answer, and the last one counts.
struct AudioCuePlayRequest {
    AudioCueSO* cue = nullptr;                      // what to play
    AudioConfigurationSO* configuration = nullptr;  // how
    engine::Vector3 position;                       // where, in world space
    SoundEmitterHandle emitter;                     // the answer: the play's emitter, or none
};

// A stop or finish request for one play; the last listener's answer counts.
struct AudioCueEmitterRequest {
    SoundEmitterHandle emitter;  // the play to act on
    bool handled = false;        // the answer
};

// Carries cue requests from any requester to the listening audio service.
class AudioCueEventChannelSO : public EventChannelSO {
public:
    using EventChannelSO::EventChannelSO;

    // The emitter of the play, or none (with a warning) when nobody listens.
    SoundEmitterHandle RaisePlayEvent(AudioCueSO* cue, AudioConfigurationSO* configuration,
                                      engine::Vector3 position);
    // The listener's answer, or false (with a warning) when nobody listens.
    bool RaiseStopEvent(const SoundEmitterHandle& emitter);
    bool RaiseFinishEvent(const SoundEmitterHandle& emitter);

    engine::Event<AudioCuePlayRequest&> OnAudioCuePlayRequested;       // play slot
    engine::Event<AudioCueEmitterRequest&> OnAudioCueStopRequested;    // stop slot
    engine::Event<AudioCueEmitterRequest&> OnAudioCueFinishRequested;  // finish slot
};

}  // namespace core
