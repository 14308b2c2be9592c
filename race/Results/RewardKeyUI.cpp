/*
 * Shows as many key marks as the saved key count by switching child objects on and off; without
 * saved data the count is 0.
 */
#include "race/Results/RewardKeyUI.h"

#include "engine/core/GameObject.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {

void RewardKeyUI::OnEnable() {
    if (m_UpdateOnEnable) UIUpdate();
}

void RewardKeyUI::UIUpdate() {
    const auto* data = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr;
    UIUpdate(data ? data->KeyCollect() : 0);
}

void RewardKeyUI::UIUpdate(int32_t count) {
    for (int32_t i = 0; i < kMarks; ++i) {
        if (engine::Transform* mark = GetPos(i + 1)) mark->gameObject()->SetActive(i < count);
    }
}

engine::Transform* RewardKeyUI::GetPos(int32_t count) const {
    if (count < 1 || count > kMarks) return nullptr;
    // Key 1 is child 3 and key 3 is child 5, so the children before them stay untouched.
    const int32_t index = kFirstMark + count - 1;
    if (index >= transform()->childCount()) return nullptr;
    return transform()->GetChild(index);
}

}  // namespace race
