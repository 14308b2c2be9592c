#pragma once

#include <vector>

#include "engine/core/DataAsset.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

namespace state {
class GamePlayDataSO;
}  // namespace state

namespace race {

// The nitro tournaments' icons: the first half large, the second half small, one per tournament level.
class ChallengeIconSO : public engine::DataAsset {
public:
    // The current tournament's large icon on the image; levels past the last take the last one's.
    void GetSprite(engine::Image* image) const;
    void GetSmallSprite(engine::Image* image) const;

    std::vector<engine::Ref<engine::Sprite>> m_NitroChallengeSprite;
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;

private:
    void SetSprite(engine::Image* image, size_t offset) const;
};

}  // namespace race
