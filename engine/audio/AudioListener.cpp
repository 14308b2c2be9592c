#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

namespace engine {

bool AudioListener::s_Pause = false;
float AudioListener::s_Volume = 1.0f;

void AudioListener::SetVolume(float volume) { s_Volume = Mathf::Clamp01(volume); }

AudioListener* AudioListener::main() {
    const auto& listeners = AudioSystem::listeners();
    return listeners.empty() ? nullptr : listeners.front();
}

void AudioListener::OnEnable() { AudioSystem::Add(this); }
void AudioListener::OnDisable() { AudioSystem::Remove(this); }

void AudioListener::ResetStatics() {
    s_Pause = false;
    s_Volume = 1.0f;
}

}  // namespace engine
