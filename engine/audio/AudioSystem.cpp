/*
 * Keeps the enabled sources and listeners and drives the sources from two engine frame hooks. At
 * frame start the listed sources move on by unscaled time; in the render phase they write their
 * voices into one shared list, which goes to the current backend. All of this lives in one State,
 * and the first access to it installs the hooks.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"

namespace engine {

struct AudioSystem::State {
    std::unique_ptr<IAudioBackend> backend = std::make_unique<RecordingAudioBackend>();  // where sound goes
    std::vector<AudioSource*> sources;                                                   // enabled sources
    std::vector<AudioListener*> listeners;                                               // enabled listeners
    std::vector<AudioVoice> voices;  // scratch for the frame's mix
    uint64_t nextVoiceId = 1;        // ids of plays
};

// The static initialiser adds the hooks once, on the first call. They capture nothing and fetch
// the state again when they run, so they work on whichever State is current.
AudioSystem::State& AudioSystem::GetState() {
    static const bool hooked = [] {
        Engine::AddPhaseHook(FramePhase::FrameStart, [] { AudioSystem::Advance(); });
        Engine::AddPhaseHook(FramePhase::Render, [] { AudioSystem::Mix(); });
        return true;
    }();
    (void)hooked;
    return ResettableState<State>();
}

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

}  // namespace

IAudioBackend& AudioSystem::backend() {
    return *GetState().backend;
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    // A null argument becomes a new recorder, so Mix can call the backend without a check.
    GetState().backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

RecordingAudioBackend* AudioSystem::recording() {
    return dynamic_cast<RecordingAudioBackend*>(&backend());
}

const std::vector<AudioSource*>& AudioSystem::sources() {
    return GetState().sources;
}
const std::vector<AudioListener*>& AudioSystem::listeners() {
    return GetState().listeners;
}

void AudioSystem::Add(AudioSource* source) {
    auto& list = GetState().sources;
    // Adding a listed source again changes nothing; a duplicate would be advanced and mixed twice
    // a frame.
    if (std::find(list.begin(), list.end(), source) == list.end()) list.push_back(source);
}
void AudioSystem::Remove(AudioSource* source) {
    Erase(GetState().sources, source);
}

void AudioSystem::Add(AudioListener* listener) {
    auto& list = GetState().listeners;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}
void AudioSystem::Remove(AudioListener* listener) {
    Erase(GetState().listeners, listener);
}

uint64_t AudioSystem::NextVoiceId() {
    return GetState().nextVoiceId++;
}

void AudioSystem::Advance() {
    const float delta = Time::unscaledDeltaTime();
    auto& sources = GetState().sources;
    // Indexing with a fresh size check keeps the loop valid if the list grows while a source
    // advances.
    for (size_t i = 0; i < sources.size(); ++i) sources[i]->Advance(delta);
}

void AudioSystem::Mix() {
    State& state = GetState();
    // Clearing keeps the capacity, so later frames can reuse the buffer.
    state.voices.clear();
    for (AudioSource* source : state.sources) source->CollectVoices(state.voices);
    state.backend->Mix(state.voices);
}

}  // namespace engine
