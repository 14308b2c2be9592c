/*
 * Hands out clips by index and remembers the last index as the state for the following choice.
 * With no clip it logs an error and returns null.
 */
#include "core/AudioSystem/AudioClipsGroup.h"

#include "engine/log/Debug.h"
#include "engine/math/Random.h"

namespace core {

engine::AudioClip* AudioClipsGroup::GetNextClip() {
    const auto count = static_cast<int32_t>(audioClips.size());
    if (count == 0) {
        engine::Debug::LogError("AudioClipsGroup has no clip to play");
        return nullptr;
    }
    // Returning here keeps ChooseIndex from looping forever: with one clip, a redraw could never
    // differ from the last index.
    if (count == 1) return audioClips.front();
    const int32_t index = ChooseIndex(count);
    m_NextClipToPlay = index;
    m_LastClipPlayed = index;
    return audioClips[index];
}

int32_t AudioClipsGroup::ChooseIndex(int32_t count) const {
    if (sequenceMode == SequenceMode::Sequential)
        return m_NextClipToPlay < 0 ? 0 : (m_NextClipToPlay + 1) % count;
    int32_t index = engine::Random::Range(0, count);
    if (sequenceMode == SequenceMode::RandomNoImmediateRepeat && m_NextClipToPlay >= 0) {
        while (index == m_LastClipPlayed) index = engine::Random::Range(0, count);
    }
    return index;
}

}  // namespace core
