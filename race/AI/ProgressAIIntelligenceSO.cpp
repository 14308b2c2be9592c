/*
 * Chooses which stretch's speed ranges the inherited getters draw from: UpdateProgress stores an
 * index, and Speed hands out that entry by reference.
 */
#include "race/AI/ProgressAIIntelligenceSO.h"

namespace race {

void ProgressAIIntelligenceSO::UpdateProgress(float progress) {
    for (size_t i = 0; i < m_ProgressSpeed.size(); ++i) {
        const engine::Vector2 window = m_ProgressSpeed[i].m_ProgressActive;
        if (window.x <= progress && progress <= window.y) {
            _currentProgressSpeedIndex = static_cast<int32_t>(i);
            return;
        }
    }
}

const AISpeedRanges& ProgressAIIntelligenceSO::Speed() const {
    static const AISpeedRanges kDefaults;
    // The index starts at 0, so an empty list is caught by the size test.
    if (_currentProgressSpeedIndex < 0 || static_cast<size_t>(_currentProgressSpeedIndex) >= m_ProgressSpeed.size())
        return kDefaults;
    return m_ProgressSpeed[static_cast<size_t>(_currentProgressSpeedIndex)];
}

}  // namespace race
