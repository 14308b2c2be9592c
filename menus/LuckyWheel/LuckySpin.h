#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/core/Component.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "state/Economic/LuckySpinItem.h"

namespace state {
class IGetColorDataSO;
}

namespace menus {

// The lucky wheel itself, on the object that turns: eight slots with their dividers, filled from the
// dealt prizes, and the spin that stops with the chosen slot at the top.
class LuckySpin : public engine::Component {
public:
    static constexpr int32_t kSlots = 8;
    static constexpr int32_t kNormalCashUpTo = 120;  // larger cash amounts show the big picture
    static constexpr float kItemMaxSize = 150.0f;
    static constexpr float kEpicMaxSize = 105.0f;

    // Fills and turns the slots; an empty list shows eight unknown slots.
    void UpdateGraphic(std::span<const state::LuckySpinItem> items);
    // Turns the wheel whole turns in randomRange and on into slot rewardIndex, eased by the curve.
    void Spin();

    void OnDestroy() override;

    // ------------------------------------------------------------------ set in the template
    std::array<engine::Ref<engine::RectTransform>, kSlots> lines;      // the dividers
    std::array<engine::Ref<engine::RectTransform>, kSlots> itemRects;  // the slots
    std::array<engine::Ref<engine::Image>, kSlots> itemImage;
    std::array<engine::Ref<engine::Text>, kSlots> itemAmount;
    float duration = 0.0f;           // seconds of a spin
    engine::Vector2Int randomRange;  // whole extra turns, x included, y not
    engine::AnimationCurve curve;    // the spin's ease
    engine::Ref<engine::Sprite> normalCashSprite;
    engine::Ref<engine::Sprite> bigCashSprite;
    engine::Ref<engine::Sprite> nitroSprite;
    engine::Ref<engine::Sprite> shieldSprite;
    engine::Ref<engine::Sprite> unknownSprite;
    const state::IGetColorDataSO* getColor = nullptr;  // the epic prize's colour by id
    int32_t rewardIndex = 0;                           // the slot to land on

    // ------------------------------------------------------------------ run time
    int32_t totalReward = kSlots;  // slots in use

private:
    void Fill(int32_t slot, const state::LuckySpinItem* item);
};

}  // namespace menus
