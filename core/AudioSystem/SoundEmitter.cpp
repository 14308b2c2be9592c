/*
 * Plays one sound at a time on the object's audio source and tells its subscribers when that sound
 * is over. Each play raises a generation number, which handles compare to learn whether their
 * sound is still the current one. One-shot plays, fade-outs and Finish wait on a scheduled
 * coroutine before notifying, while Stop notifies at once. There is at most one pending finish and
 * one volume tween, since starting either cancels its predecessor.
 */
#include "core/AudioSystem/SoundEmitter.h"

#include "core/AudioSystem/AudioConfigurationSO.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace core {

// A handle made at generation 4 answers none as soon as the emitter plays again and moves to 5.
SoundEmitter* SoundEmitterHandle::Get() const {
    SoundEmitter* emitter = m_Emitter.Get();
    return emitter && emitter->Generation() == m_Generation ? emitter : nullptr;
}

void SoundEmitter::Awake() {
    m_AudioSource = GetComponent<engine::AudioSource>();
    if (!m_AudioSource) {
        engine::Debug::LogError("SoundEmitter needs an AudioSource on its object", this);
        return;
    }
    m_AudioSource->SetPlayOnAwake(false);
}

void SoundEmitter::OnDisable() {
    // Raised before Stop, so callbacks run by the notification already find the old handles out of
    // date.
    ++m_Generation;
    KillVolumeTween();
    if (IsPlaying()) Stop();
    CancelFinish();
}

void SoundEmitter::PlayAudioClip(engine::AudioClip* clip, AudioConfigurationSO* settings, bool hasToLoop,
                                 engine::Vector3 position) {
    if (!m_AudioSource) return;
    ++m_Generation;
    KillVolumeTween();
    CancelFinish();
    m_AudioSource->SetClip(clip);
    // Applying is skipped only when both the asset and its revision match the last one applied:
    // revision 3 played twice is applied once, and an edit to revision 4 applies it again.
    if (settings &&
        (m_CurrentInstanceIDSetting != settings->InstanceID() || m_AppliedRevision != settings->Revision())) {
        settings->ApplyTo(*m_AudioSource);
        m_CurrentInstanceIDSetting = settings->InstanceID();
        m_AppliedRevision = settings->Revision();
    }
    transform()->SetPosition(position);
    m_AudioSource->SetLoop(hasToLoop);
    m_AudioSource->SetTime(0.0f);
    m_AudioSource->Play();
    // A missing clip counts as zero seconds, so the finish is still reported and the subscribers
    // are not left waiting.
    if (!hasToLoop) ScheduleFinish(clip ? clip->length() : 0.0f);
}

void SoundEmitter::FadeMusicIn(engine::AudioClip* clip, AudioConfigurationSO* settings, float duration,
                               float startTime) {
    PlayAudioClip(clip, settings, true, engine::Vector3{});
    if (!m_AudioSource) return;
    // Silence has to come after the play, which may have applied the configuration's own volume,
    // and before the tween, which starts from the source's current volume.
    m_AudioSource->SetVolume(0.0f);
    // A start of 30 s in a 20 s clip is ignored, and the music begins at 0.
    if (clip && startTime <= clip->length()) m_AudioSource->SetTime(startTime);
    TweenVolume(settings ? settings->Volume() : 1.0f, duration);
}

float SoundEmitter::FadeMusicOut(float duration) {
    if (!m_AudioSource) return 0.0f;
    ScheduleFinish(duration);
    TweenVolume(0.0f, duration);
    return m_AudioSource->time();
}

void SoundEmitter::Stop() {
    if (m_AudioSource) m_AudioSource->Stop();
    CancelFinish();
    KillVolumeTween();
    // Notifying comes last, so a callback that starts a new play here does not get its timer or
    // fade cancelled by this method.
    NotifyBeingFinish();
}

void SoundEmitter::Finish() {
    if (!m_AudioSource || !m_AudioSource->loop()) return;
    m_AudioSource->SetLoop(false);
    const engine::AudioClip* clip = m_AudioSource->clip();
    // With the loop off, only the rest of the pass remains: a 10 s clip at 7.5 s finishes in 2.5
    // s.
    ScheduleFinish(clip ? clip->length() - m_AudioSource->time() : 0.0f);
}

void SoundEmitter::Pause() {
    if (m_AudioSource) m_AudioSource->Pause();
}

void SoundEmitter::Resume() {
    if (m_AudioSource) m_AudioSource->UnPause();
}

bool SoundEmitter::IsPlaying() const {
    return m_AudioSource && m_AudioSource->isPlaying();
}

bool SoundEmitter::IsLooping() const {
    return m_AudioSource && m_AudioSource->loop();
}

engine::AudioClip* SoundEmitter::GetClip() const {
    return m_AudioSource ? m_AudioSource->clip() : nullptr;
}

void SoundEmitter::NotifyBeingFinish() {
    if (OnSoundFinished.Empty()) return;
    engine::Event<SoundEmitter*> callbacks;
    // The list is emptied before the callbacks run, so one that subscribes for the next sound
    // keeps its subscription, and one that calls Stop does not notify twice.
    std::swap(callbacks, OnSoundFinished);
    callbacks.Raise(this);
}

void SoundEmitter::ScheduleFinish(float seconds) {
    CancelFinish();
    m_PendingFinish = StartCoroutine(IENotifyAfter(seconds));
}

void SoundEmitter::CancelFinish() {
    if (m_PendingFinish) StopCoroutine(m_PendingFinish);
    m_PendingFinish = {};
}

engine::Routine SoundEmitter::IENotifyAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Forget this routine first, or a callback that stops or replays the emitter would try to stop
    // the coroutine it is running in.
    m_PendingFinish = {};
    NotifyBeingFinish();
}

void SoundEmitter::TweenVolume(float end, float duration) {
    KillVolumeTween();
    m_CurrentInstanceIDSetting.reset();
    engine::AudioSource* source = m_AudioSource;
    m_VolumeTween =
        engine::Tweens::To<float>([source] { return source->volume(); },
                                  [source](float volume) { source->SetVolume(volume); }, end, duration);
    m_VolumeTween.SetLink(this);
}

void SoundEmitter::KillVolumeTween() {
    m_VolumeTween.Kill();
    m_VolumeTween = {};
}

}  // namespace core
