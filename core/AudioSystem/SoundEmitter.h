#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace core {

class AudioConfigurationSO;
class SoundEmitter;

// One play on an emitter. It reads as none once that play is over (the emitter went back to its pool or
// played something else), so a late stop can never reach another sound.
class SoundEmitterHandle {
public:
    SoundEmitterHandle() = default;
    SoundEmitterHandle(SoundEmitter* emitter, uint64_t generation)
        : m_Emitter(emitter), m_Generation(generation) {}

    // The emitter while it still plays this handle's sound, else none.
    SoundEmitter* Get() const;
    // Holds an emitter, current or not.
    bool HasEmitter() const { return m_Emitter.Raw() != nullptr; }

private:
    engine::Ref<SoundEmitter> m_Emitter;  // the emitter handed out
    uint64_t m_Generation = 0;            // its play at that moment
};

// A pooled player of one sound: the audio source on its own object, a pending finished notification and
// the volume fades of music.
class SoundEmitter : public engine::Component {
public:
    void Awake() override;
    void OnDisable() override;

    // Plays a clip at a position with the configuration applied (when new to this emitter or changed).
    void PlayAudioClip(engine::AudioClip* clip, AudioConfigurationSO* settings, bool hasToLoop,
                       engine::Vector3 position);
    // Loops the clip from startTime (when within the clip), fading in to the configuration's volume.
    void FadeMusicIn(engine::AudioClip* clip, AudioConfigurationSO* settings, float duration,
                     float startTime);
    // Fades to silence and reports finished after duration; answers the playback time.
    float FadeMusicOut(float duration);
    // Stops at once and reports finished.
    void Stop();
    // Lets a looping sound end after its current pass.
    void Finish();
    void Pause();
    void Resume();
    bool IsPlaying() const;
    bool IsLooping() const;
    engine::AudioClip* GetClip() const;
    // Calls the finished callbacks once with this emitter and forgets them.
    void NotifyBeingFinish();

    // A handle to the current play.
    SoundEmitterHandle Handle() { return {this, m_Generation}; }
    uint64_t Generation() const { return m_Generation; }
    engine::AudioSource* Source() const { return m_AudioSource; }

    engine::Event<SoundEmitter*> OnSoundFinished;  // one-shot: cleared at each notification

private:
    void ScheduleFinish(float seconds);
    void CancelFinish();
    engine::Routine IENotifyAfter(float seconds);
    // Tweens the source volume; the applied configuration no longer holds, so the next play applies it.
    void TweenVolume(float end, float duration);
    void KillVolumeTween();

    engine::AudioSource* m_AudioSource = nullptr;       // the source on this object
    std::optional<int32_t> m_CurrentInstanceIDSetting;  // configuration applied last
    uint64_t m_AppliedRevision = 0;                     // its revision when applied
    uint64_t m_Generation = 0;                          // the current play; bumped per play and when parked
    engine::Coroutine m_PendingFinish;                  // scheduled finished notification
    engine::Tween m_VolumeTween;                        // music fade in progress
};

}  // namespace core
