/*
 * Fills the winner and loser rows through one shared routine, which writes the name and flag and
 * then lays the row out from the name's width.
 */
#include "race/KnockOut/KnockOutFinishLeaderboard.h"

#include <algorithm>

namespace race {

void KnockOutFinishLeaderboard::SetWin(const std::string& name, const std::string& flag) {
    SetRow(winRect.Get(), winNameText.Get(), winFlag.Get(), name, flag);
}

void KnockOutFinishLeaderboard::SetLose(const std::string& name, const std::string& flag) {
    SetRow(loseRect.Get(), loseNameText.Get(), loseFlag.Get(), name, flag);
}

void KnockOutFinishLeaderboard::SetRow(engine::RectTransform* row, engine::Text* nameText,
                                       engine::Image* flagImage, const std::string& name,
                                       const std::string& flag) const {
    if (!nameText || !flagImage) return;
    nameText->SetText(name);
    flagImage->SetSprite(flagAtlas ? flagAtlas->GetSprite(flag) : nullptr);

    auto* flagRect = dynamic_cast<engine::RectTransform*>(flagImage->transform());
    auto* nameRect = dynamic_cast<engine::RectTransform*>(nameText->transform());
    const float flagWidth = flagRect ? flagRect->rect().width : 0.0f;
    // Measured after SetText, so it fits the new name. With a flag 105 wide the limit is 950 - 105
    // - 45 = 800: a 900 wide name is cut to 800 and the row becomes 950. The inner max keeps the
    // upper bound from dropping below 0, which std::clamp does not allow.
    const float width =
        std::clamp(nameText->preferredWidth(), 0.0f, std::max(0.0f, kRowWidth - flagWidth - kFlagGap));
    if (nameRect) nameRect->SetSizeDelta({width, 0.0f});
    if (flagRect) flagRect->SetAnchoredPosition({width + kFlagGap, flagRect->anchoredPosition().y});
    if (row) row->SetSizeDelta({flagWidth + width + kFlagGap, row->sizeDelta().y});
}

}  // namespace race
