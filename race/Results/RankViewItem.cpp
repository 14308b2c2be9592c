/*
 * Fills one ranking row and keeps its medal or number and its cash in step with currentRank. SetUp
 * and the two completion handlers change currentRank and then go through ShowRank, so a sliding
 * row shows its new place when the tween ends, not when it starts. Reset restores the position
 * stored by Awake but leaves currentRank alone.
 */
#include "race/Results/RankViewItem.h"

#include "engine/core/Transform.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "race/Results/LevelCompletedView.h"

namespace race {

void RankViewItem::Awake() {
    m_Pos = transform()->localPosition();
}

void RankViewItem::SetUp(const std::string& name, engine::Sprite* flag, int32_t rank) {
    if (m_Flag) m_Flag->SetSprite(flag);
    SetText(name.empty() ? GetDefaultName() : name);
    currentRank = rank;
    ShowRank();
}

void RankViewItem::SetUpRank(int32_t rank) {
    // Places below 1 take the first medal. A medal place without an entry in m_RankSprite gets a
    // null sprite instead of reading past the list.
    if (rank < kMedals + 1) {
        if (m_TextRank) m_TextRank->SetText("");
        if (m_RankImage) {
            m_RankImage->SetEnabled(true);
            const size_t index = static_cast<size_t>(std::max(rank, 1) - 1);
            m_RankImage->SetSprite(index < m_RankSprite.size() ? m_RankSprite[index].Get() : nullptr);
        }
        return;
    }
    if (m_RankImage) m_RankImage->SetEnabled(false);
    if (m_TextRank) m_TextRank->SetText(std::to_string(rank));
}

engine::Tween RankViewItem::OnDownRank(float duration, const engine::AnimationCurve& curve) {
    engine::Tween tween =
        engine::TweenAnchorPosY(gameObject()->GetComponent<engine::RectTransform>(), m_EndPos, duration);
    tween.SetEase(curve).OnComplete([self = engine::Ref<RankViewItem>(this)] {
        if (self) self->OnDownRankComplete();
    });
    return tween;
}

void RankViewItem::OnUpRankComplete() {
    --currentRank;
    ShowRank();
}

void RankViewItem::OnDownRankComplete() {
    ++currentRank;
    ShowRank();
}

void RankViewItem::Reset() {
    transform()->SetLocalPosition(m_Pos);
}

void RankViewItem::ShowRank() {
    SetUpRank(currentRank);
    if (m_CashAmount) m_CashAmount->SetText(std::to_string(LevelCompletedView::GetRewardByRank(currentRank)));
}

}  // namespace race
