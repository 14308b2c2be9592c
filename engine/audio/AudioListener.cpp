/*
 * Holds one pause flag and one volume for all listeners, while each instance only joins or leaves
 * AudioSystem's list as it is enabled or disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/ResettableState.h"
#include "engine/math/Mathf.h"

namespace engine {

namespace {
struct Values {
    bool pause = false;   // listener pause
    float volume = 1.0f;  // listener gain
};

// Back to the defaults on engine reset.
Values& Get() {
    return engine::ResettableState<Values>();
}
}  // namespace

bool AudioListener::pause() {
    return Get().pause;
}
void AudioListener::SetPause(bool paused) {
    // No source is told of the change: AudioSource reads the flag whenever it advances or
    // describes a voice.
    Get().pause = paused;
}
float AudioListener::volume() {
    return Get().volume;
}
void AudioListener::SetVolume(float volume) {
    Get().volume = Mathf::Clamp01(volume);
}

AudioListener* AudioListener::main() {
    const auto& listeners = AudioSystem::listeners();
    // The front of the list is the main listener, so the order AudioSystem keeps decides which one
    // it is.
    return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() {
    AudioSystem::Add(this);
}
void AudioListener::OnDisable() {
    AudioSystem::Remove(this);
}

}  // namespace engine
