#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/IAudioBackend.h"

namespace engine {

class AudioListener;
class AudioSource;
class RecordingAudioBackend;

// Runs every live audio source with the frame and hands the mix to the backend. Sources advance
// on real time at frame start; the mix goes out in the render phase.
class AudioSystem {
public:
    static IAudioBackend& backend();
    // Installs a backend; none puts a fresh recorder back. Reset also puts a fresh recorder back.
    static void SetBackend(std::unique_ptr<IAudioBackend> backend);
    // The backend when it is the recorder, else none.
    static RecordingAudioBackend* recording();
    // Enabled sources, in the order they were enabled.
    static const std::vector<AudioSource*>& sources();
    static const std::vector<AudioListener*>& listeners();

private:
    friend class AudioSource;
    friend class AudioListener;

    struct State;
    static State& GetState();
    static void Add(AudioSource* source);
    static void Remove(AudioSource* source);
    static void Add(AudioListener* listener);
    static void Remove(AudioListener* listener);
    static uint64_t NextVoiceId();
    static void Advance();
    static void Mix();
};

}  // namespace engine
