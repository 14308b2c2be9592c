/*
 * Connects the cue and volume channels to pooled emitters and the mixer. Channel handlers unpack a
 * request, call the matching public method and write the result back into the request. An emitter
 * taken from the pool returns through its OnSoundFinished event, which ReturnWhenFinished links to
 * ReturnToPool. Music is tracked by one reference to the current emitter, and the master volume is
 * saved and faded around a loss of focus. Awake loads the volumes before OnEnable starts answering
 * requests.
 */
#include "core/AudioSystem/AudioManager.h"

#include <exception>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSO.h"
#include "core/AudioSystem/SoundEmitterPoolSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "platform/prefs/PlayerPrefs.h"

namespace core {

namespace {
// Each name serves both as the preference key and as the mixer's exposed parameter, so renaming
// one affects both lookups.
constexpr std::string_view kMasterVolume = "MasterVolume";
constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kSFXVolume = "SFXVolume";
// Longer than the fade-in, so the outgoing track is still fading for a second after the new one
// has reached its level.
constexpr float kMusicFadeOut = 2.0f;    // seconds the outgoing track fades
constexpr float kMusicFadeIn = 1.0f;     // seconds the incoming track fades
constexpr float kMasterFadeIn = 0.333f;  // seconds the master takes to come back with focus
}  // namespace

void AudioManager::Awake() {
    if (m_Pool) {
        m_Pool->Prewarm(m_InitialSize);
        m_Pool->SetParent(transform());
    }
    // Without a stored preference the volume is 1, which the mixer gets as 0 dB.
    m_MasterVolume = platform::PlayerPrefs::GetFloat(kMasterVolume, 1.0f);
    m_MusicVolume = platform::PlayerPrefs::GetFloat(kMusicVolume, 1.0f);
    m_SFXVolume = platform::PlayerPrefs::GetFloat(kSFXVolume, 1.0f);
    SetGroupVolume(kMasterVolume, m_MasterVolume);
    SetGroupVolume(kMusicVolume, m_MusicVolume);
    SetGroupVolume(kSFXVolume, m_SFXVolume);
}

void AudioManager::OnEnable() {
    // A second enable must not answer each request twice.
    Unsubscribe();
    Subscribe();
    try {
        // Raised after subscribing, so a listener that requests a sound from inside this event is
        // already answered.
        OnInitialization.Raise(this);
    } catch (const std::exception&) {
        // A failing listener must not stop the service.
    }
}

// Subscriptions end here and not on disable, so a disabled manager keeps answering. The fade is
// killed because its callback uses this object.
void AudioManager::OnDestroy() {
    Unsubscribe();
    m_FadeOnTween.Kill();
}

void AudioManager::Subscribe() {
    if (m_SFXEventChannel) {
        m_SFXEventChannel->OnAudioCuePlayRequested.Add(this, &AudioManager::OnPlaySFX);
        m_SFXEventChannel->OnAudioCueStopRequested.Add(this, &AudioManager::OnStopSFX);
        m_SFXEventChannel->OnAudioCueFinishRequested.Add(this, &AudioManager::OnFinishSFX);
    }
    if (m_MusicEventChannel) {
        m_MusicEventChannel->OnAudioCuePlayRequested.Add(this, &AudioManager::OnPlayMusic);
        m_MusicEventChannel->OnAudioCueStopRequested.Add(this, &AudioManager::OnStopMusic);
    }
    if (m_MasterVolumeEventChannel)
        m_MasterVolumeEventChannel->OnEventRaised.Add(this, &AudioManager::ChangeMasterVolume);
    if (m_MusicVolumeEventChannel)
        m_MusicVolumeEventChannel->OnEventRaised.Add(this, &AudioManager::ChangeMusicVolume);
    if (m_SFXVolumeEventChannel)
        m_SFXVolumeEventChannel->OnEventRaised.Add(this, &AudioManager::ChangeSFXVolume);
}

void AudioManager::Unsubscribe() {
    if (m_SFXEventChannel) {
        m_SFXEventChannel->OnAudioCuePlayRequested.Remove(this, &AudioManager::OnPlaySFX);
        m_SFXEventChannel->OnAudioCueStopRequested.Remove(this, &AudioManager::OnStopSFX);
        m_SFXEventChannel->OnAudioCueFinishRequested.Remove(this, &AudioManager::OnFinishSFX);
    }
    if (m_MusicEventChannel) {
        m_MusicEventChannel->OnAudioCuePlayRequested.Remove(this, &AudioManager::OnPlayMusic);
        m_MusicEventChannel->OnAudioCueStopRequested.Remove(this, &AudioManager::OnStopMusic);
    }
    if (m_MasterVolumeEventChannel)
        m_MasterVolumeEventChannel->OnEventRaised.Remove(this, &AudioManager::ChangeMasterVolume);
    if (m_MusicVolumeEventChannel)
        m_MusicVolumeEventChannel->OnEventRaised.Remove(this, &AudioManager::ChangeMusicVolume);
    if (m_SFXVolumeEventChannel)
        m_SFXVolumeEventChannel->OnEventRaised.Remove(this, &AudioManager::ChangeSFXVolume);
}

void AudioManager::OnPlaySFX(AudioCuePlayRequest& request) {
    request.emitter = PlayAudioCue(request.cue, request.configuration, request.position);
}
void AudioManager::OnStopSFX(AudioCueEmitterRequest& request) {
    request.handled = StopAudioCue(request.emitter);
}
void AudioManager::OnFinishSFX(AudioCueEmitterRequest& request) {
    request.handled = FinishAudioCue(request.emitter);
}
void AudioManager::OnPlayMusic(AudioCuePlayRequest& request) {
    request.emitter = PlayMusicTrack(request.cue, request.configuration, request.position);
}
void AudioManager::OnStopMusic(AudioCueEmitterRequest& request) {
    request.handled = StopMusic(request.emitter);
}

SoundEmitterHandle AudioManager::PlayAudioCue(AudioCueSO* cue, AudioConfigurationSO* configuration,
                                              engine::Vector3 position) {
    SoundEmitter* emitter = m_Pool ? m_Pool->Request() : nullptr;
    if (!emitter) {
        engine::Debug::LogError("Sound Emitter is null", this);
        return {};
    }
    const bool looping = cue && cue->looping;
    emitter->PlayAudioClip(cue ? cue->GetClip() : nullptr, configuration, looping, position);
    // A looping play gets its return listener only when it is stopped or finished; until then its
    // emitter stays out of the pool.
    if (!looping) ReturnWhenFinished(*emitter);
    return emitter->Handle();
}

bool AudioManager::StopAudioCue(const SoundEmitterHandle& handle) {
    if (SoundEmitter* emitter = handle.Get()) {
        // A looping play has no return registered yet.
        ReturnWhenFinished(*emitter);
        // Comes after the registration, so the emitter is given back even if OnSoundFinished is
        // raised inside this call.
        emitter->Stop();
    }
    // True even when the play is already over, which lets the requester drop its stale handle.
    return true;
}

bool AudioManager::FinishAudioCue(const SoundEmitterHandle& handle) {
    if (SoundEmitter* emitter = handle.Get()) {
        ReturnWhenFinished(*emitter);
        emitter->Finish();
    }
    return true;
}

SoundEmitterHandle AudioManager::PlayMusicTrack(AudioCueSO* cue, AudioConfigurationSO* configuration,
                                                engine::Vector3 /*position*/) {
    // For a group cue this advances the clip sequence, even if the request then ends without a new
    // track.
    engine::AudioClip* clip = cue ? cue->GetClip() : nullptr;
    float startTime = 0.0f;
    if (SoundEmitter* current = m_MusicSoundEmitter.Get(); current && current->IsPlaying()) {
        // The comparison is by clip, not by cue: two cues that share a clip do not restart it.
        if (current->GetClip() == clip) return {};
        // What the fade-out returns becomes the new track's start time; with no track playing, the
        // start time stays 0.
        startTime = current->FadeMusicOut(kMusicFadeOut);
    }
    SoundEmitter* emitter = m_Pool ? m_Pool->Request() : nullptr;
    // Replaced before the null test, so a failed request leaves no current track. The outgoing
    // emitter still returns by the listener added when it began.
    m_MusicSoundEmitter = emitter;
    if (!emitter) {
        engine::Debug::LogError("Sound Emitter is null", this);
        return {};
    }
    emitter->FadeMusicIn(clip, configuration, kMusicFadeIn, startTime);
    ReturnWhenFinished(*emitter);
    return {};
}

bool AudioManager::StopMusic(const SoundEmitterHandle& /*emitter*/) {
    SoundEmitter* current = m_MusicSoundEmitter.Get();
    if (!current || !current->IsPlaying()) return false;
    // No registration is needed here, because PlayMusicTrack made it when the track started.
    current->Stop();
    return true;
}

void AudioManager::ChangeMasterVolume(float volume) {
    m_MasterVolume = volume;
    SetGroupVolume(kMasterVolume, volume);
}

void AudioManager::ChangeMusicVolume(float volume) {
    m_MusicVolume = volume;
    SetGroupVolume(kMusicVolume, volume);
}

void AudioManager::ChangeSFXVolume(float volume) {
    m_SFXVolume = volume;
    SetGroupVolume(kSFXVolume, volume);
}

// Converts to decibels before writing: 0.5 becomes (0.5 - 1) * 80 = -40 dB. A missing mixer and an
// unknown parameter log the same error.
void AudioManager::SetGroupVolume(std::string_view parameterName, float normalizedVolume) {
    if (!m_AudioMixer || !m_AudioMixer->SetFloat(parameterName, NormalizedToMixerValue(normalizedVolume)))
        engine::Debug::LogError("The AudioMixer parameter was not found", this);
}

float AudioManager::GetGroupVolume(std::string_view parameterName) const {
    float decibels = 0.0f;
    if (!m_AudioMixer || !m_AudioMixer->GetFloat(parameterName, decibels)) {
        engine::Debug::LogError("The AudioMixer parameter was not found", this);
        return 0.0f;
    }
    // Reverses the conversion made when setting: -40 dB gives -40 / 80 + 1 = 0.5.
    return MixerValueToNormalized(decibels);
}

void AudioManager::ReturnWhenFinished(SoundEmitter& emitter) {
    const auto giveBack = engine::Event<SoundEmitter*>::Listener::Bind(this, &AudioManager::ReturnToPool);
    // Stopping a one-shot registers a second time; without this test its emitter would go back to
    // the pool twice.
    if (!emitter.OnSoundFinished.Contains(giveBack)) emitter.OnSoundFinished.Add(giveBack);
}

void AudioManager::ReturnToPool(SoundEmitter* emitter) {
    if (!emitter) return;
    // An outgoing track can finish after its successor has started. It then no longer matches, and
    // the reference to the new track stays.
    if (m_MusicSoundEmitter.Raw() == emitter) m_MusicSoundEmitter = nullptr;
    if (m_Pool) m_Pool->Return(emitter);
}

void AudioManager::OnAppFocus(bool hasFocus) {
    if (!hasFocus) {
        // A fade still running is brought to its end first, so the volume saved below is the full
        // target and not a value partway up.
        if (m_FadeOnTween.IsActive()) m_FadeOnTween.Complete();
        m_FadeOnTween = {};
        m_LastMasterVolume = m_MasterVolume;
        engine::AudioListener::SetPause(true);
        // This also sets m_MasterVolume to 0, which is why the earlier value had to be saved
        // before it.
        ChangeMasterVolume(0.0f);
        return;
    }
    engine::AudioListener::SetPause(false);
    // A master volume of 0 was already silent before focus was lost, so there is nothing to fade
    // back to.
    if (m_LastMasterVolume == 0.0f) return;
    // Real time: the game may sit at time scale 0 (paused) when focus returns.
    m_FadeOnTween = engine::Tweens::Float(0.0f, m_LastMasterVolume, kMasterFadeIn,
                                          [this](float volume) { ChangeMasterVolume(volume); });
    m_FadeOnTween.SetUpdate(true).SetLink(this);
}

}  // namespace core
