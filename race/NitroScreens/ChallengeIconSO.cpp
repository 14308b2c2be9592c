/*
 * Puts the sprite for the current tournament level on an image; both sizes share one list and
 * differ only in the offset into it.
 */
#include "race/NitroScreens/ChallengeIconSO.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {

void ChallengeIconSO::GetSprite(engine::Image* image) const { SetSprite(image, 0); }

void ChallengeIconSO::GetSmallSprite(engine::Image* image) const { SetSprite(image, m_NitroChallengeSprite.size() / 2); }

void ChallengeIconSO::SetSprite(engine::Image* image, size_t offset) const {
    const size_t perSize = m_NitroChallengeSprite.size() / 2;
    if (!image || perSize == 0) return;
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    const state::BoostNitroGamePlayData* tournament = gamePlay ? gamePlay->BoostNitro() : nullptr;
    const int32_t level = tournament ? tournament->CurrentLevel() : 0;
    // With six sprites perSize is 3, so level 5 clamps to 2 and shows sprite 2 large or sprite 5
    // small. The check for 0 above keeps the clamp's upper bound from falling below its lower one.
    const auto at = static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(perSize) - 1));
    image->SetSprite(m_NitroChallengeSprite[offset + at].Get());
}

}  // namespace race
