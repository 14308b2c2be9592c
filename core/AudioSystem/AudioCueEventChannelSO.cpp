/*
 * Turns a cue request into a synchronous call on whoever listens. Each raise method first tests
 * its own event and warns when it is empty, then passes a request object by reference. Listeners
 * write their answer into that object, and the method returns it once Raise is done.
 */
#include "core/AudioSystem/AudioCueEventChannelSO.h"

#include "core/AudioSystem/AudioCueSO.h"
#include "engine/log/Debug.h"

namespace core {

namespace {
constexpr const char* kCheckService =
    ", but nobody picked it up. Check why there is no AudioManager already loaded, and make sure it's "
    "listening on this AudioCue Event channel.";
}  // namespace

SoundEmitterHandle AudioCueEventChannelSO::RaisePlayEvent(AudioCueSO* cue,
                                                          AudioConfigurationSO* configuration,
                                                          engine::Vector3 position) {
    if (OnAudioCuePlayRequested.Empty()) {
        engine::Debug::LogWarning(std::string("An AudioCue play event was requested  for ") +
                                      (cue ? cue->name() : std::string()) + kCheckService,
                                  this);
        return {};
    }
    // The emitter starts as an empty handle, so a listener that writes nothing leaves the caller
    // with no play to stop.
    AudioCuePlayRequest request{cue, configuration, position, {}};
    OnAudioCuePlayRequested.Raise(request);
    return request.emitter;
}

bool AudioCueEventChannelSO::RaiseStopEvent(const SoundEmitterHandle& emitter) {
    if (OnAudioCueStopRequested.Empty()) {
        engine::Debug::LogWarning(std::string("An AudioCue stop event was requested") + kCheckService, this);
        return false;
    }
    // Starts as not handled: the requester hears true only if a listener sets it during Raise.
    AudioCueEmitterRequest request{emitter, false};
    OnAudioCueStopRequested.Raise(request);
    return request.handled;
}

bool AudioCueEventChannelSO::RaiseFinishEvent(const SoundEmitterHandle& emitter) {
    if (OnAudioCueFinishRequested.Empty()) {
        engine::Debug::LogWarning(std::string("An AudioCue finish event was requested") + kCheckService,
                                  this);
        return false;
    }
    AudioCueEmitterRequest request{emitter, false};
    OnAudioCueFinishRequested.Raise(request);
    return request.handled;
}

}  // namespace core
