#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace state {
class GamePlayDataSO;
}

namespace race {

// The row of three key marks: children 3, 4 and 5 of the own object, shown up to a key count.
class RewardKeyUI : public engine::Component {
public:
    static constexpr int32_t kFirstMark = 3;
    static constexpr int32_t kMarks = 3;

    void OnEnable() override;

    // The saved key count.
    void UIUpdate();
    void UIUpdate(int32_t count);
    // The mark of the count-th key; null outside 1 to 3 or when the child is missing.
    engine::Transform* GetPos(int32_t count) const;

    // ------------------------------------------------------------------ set in the template
    state::GamePlayDataSO* m_GamePlayData = nullptr;  // the saved key count
    bool m_UpdateOnEnable = true;                     // shows the saved count whenever enabled
};

}  // namespace race
