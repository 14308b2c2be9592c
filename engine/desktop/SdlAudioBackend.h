#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/IAudioBackend.h"
#include "engine/desktop/VoiceMixer.h"

namespace engine {

// Plays the mixer's output on the default SDL audio device. Each frame's Mix tops the device queue
// up to a short latency, so the clips are only read on the main thread. Without a device it stays
// silent and keeps nothing queued.
class SdlAudioBackend final : public IAudioBackend {
public:
    // frequency: device frames per second; latency: seconds of sound kept queued.
    explicit SdlAudioBackend(int32_t frequency = 48000, double latency = 0.08);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool hasDevice() const { return m_Device != 0; }

    void VoiceStarted(const AudioVoice& voice) override;
    void VoiceStopped(uint64_t voiceId) override;
    void Mix(std::span<const AudioVoice> voices) override;

private:
    uint32_t m_Device = 0;          // SDL device id, 0 without one
    bool m_AudioStarted = false;    // this backend started the SDL audio subsystem
    VoiceMixer m_Mixer;             // the voices' read positions
    uint32_t m_LatencyFrames;       // frames kept queued
    std::vector<float> m_Buffer;    // scratch for one top-up
};

}  // namespace engine
