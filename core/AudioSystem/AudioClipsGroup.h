#pragma once

#include <cstdint>
#include <vector>

namespace engine {
class AudioClip;
}

namespace core {

enum class SequenceMode : int32_t { Random = 0, RandomNoImmediateRepeat = 1, Sequential = 2 };

// Clips of a group cue and the choice of the next one. Shared by every player of the cue.
class AudioClipsGroup {
public:
    // The next clip by the sequence mode; none (with an error) when the group has no clip.
    engine::AudioClip* GetNextClip();

    SequenceMode sequenceMode = SequenceMode::RandomNoImmediateRepeat;  // how the next clip is chosen
    std::vector<engine::AudioClip*> audioClips;                         // at least one clip

private:
    int32_t ChooseIndex(int32_t count) const;

    int32_t m_NextClipToPlay = -1;  // index chosen last; -1 before the first choice
    int32_t m_LastClipPlayed = -1;  // index handed out last
};

}  // namespace core
