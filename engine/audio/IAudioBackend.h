#pragma once

#include <cstdint>
#include <span>

#include "engine/math/Vector.h"

namespace engine {

class AudioClip;

enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

// One sound being played: a source's main clip or one of its one-shots. The clip pointer is valid
// only during the backend call that receives it.
struct AudioVoice {
    uint64_t id = 0;                  // unique per play
    int32_t sourceId = 0;             // instance id of the playing source
    const AudioClip* clip = nullptr;  // what plays
    float time = 0.0f;                // playback position in seconds
    float gain = 1.0f;                // volume × group chain × listener volume (0 when muted)
    float pitch = 1.0f;               // playback rate
    float panStereo = 0.0f;           // -1 left .. 1 right
    float spatialBlend = 0.0f;        // 0 flat .. 1 positional
    Vector3 position;                 // world position of the source
    float dopplerLevel = 1.0f;        // Doppler shift scale
    float spread = 0.0f;              // speaker spread, degrees
    float minDistance = 1.0f;         // full volume inside
    float maxDistance = 500.0f;       // roll-off stops beyond
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;  // distance curve
    bool loop = false;                                             // wraps at the clip end
    bool oneShot = false;                                          // a PlayOneShot voice
    bool paused = false;                                           // held by a pause (source or listener)
};

// Where the audio system sends what plays: a recorder headless, a device on the desktop.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    // A voice starts sounding.
    virtual void VoiceStarted(const AudioVoice& voice) = 0;
    // A voice ended or was stopped.
    virtual void VoiceStopped(uint64_t voiceId) = 0;
    // Once per frame: every voice that is playing, with its gain and position for this frame.
    virtual void Mix(std::span<const AudioVoice> voices) = 0;
};

}  // namespace engine
