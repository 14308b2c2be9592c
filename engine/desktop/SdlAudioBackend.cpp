/*
 * Feeds a VoiceMixer's stereo float output to SDL by queueing it rather than through a callback.
 * Voice starts and stops go to the mixer even without a device, while Mix renders just the frames
 * missing from the queue, as heard by the main listener.
 */
#include "engine/desktop/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"

namespace engine {

namespace {
constexpr uint32_t kBytesPerFrame = 2 * sizeof(float);  // stereo float

ListenerPose CurrentListener() {
    ListenerPose pose;
    if (const AudioListener* listener = AudioListener::main()) {
        pose.position = listener->transform()->position();
        pose.right = listener->transform()->right();
    }
    return pose;
}
}  // namespace

// m_LatencyFrames is computed from m_Mixer, so m_Mixer must stay declared before it. Latency has a
// floor of 0.01 s; at a mixer rate of 48000, 0.08 s gives 3840 frames.
SdlAudioBackend::SdlAudioBackend(int32_t frequency, double latency)
    : m_Mixer(frequency), m_LatencyFrames(static_cast<uint32_t>(std::max(latency, 0.01) * m_Mixer.frequency())) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning("Audio: no sound device could be started; the game plays silently.");
        return;
    }
    m_AudioStarted = true;
    SDL_AudioSpec want{};
    want.freq = m_Mixer.frequency();
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // With no allowed changes SDL converts from the requested format itself, so the values in have
    // need no check.
    m_Device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (m_Device == 0) {
        Debug::LogWarning("Audio: no sound device could be opened; the game plays silently.");
        return;
    }
    // SDL opens devices paused; queued sound would not play without this call.
    SDL_PauseAudioDevice(m_Device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (m_Device != 0) SDL_CloseAudioDevice(m_Device);
    if (m_AudioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::VoiceStarted(const AudioVoice& voice) { m_Mixer.Start(voice); }

void SdlAudioBackend::VoiceStopped(uint64_t voiceId) { m_Mixer.Stop(voiceId); }

void SdlAudioBackend::Mix(std::span<const AudioVoice> voices) {
    if (m_Device == 0) return;
    const uint32_t queued = SDL_GetQueuedAudioSize(m_Device) / kBytesPerFrame;
    if (queued >= m_LatencyFrames) return;
    // With a target of 3840 frames and 3000 still queued, 840 are rendered.
    const uint32_t frames = m_LatencyFrames - queued;
    m_Buffer.resize(static_cast<size_t>(frames) * 2);
    m_Mixer.Render(voices, CurrentListener(), m_Buffer);
    SDL_QueueAudio(m_Device, m_Buffer.data(), frames * kBytesPerFrame);
}

}  // namespace engine
