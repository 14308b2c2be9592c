/*
 * Draws the combined progress of the three stats as one row of segments, and the body level as
 * stars. Each stat row reports its own bought and total steps through UpdateProgress, which stores
 * them and redraws from all three pairs, so the picture depends on the latest report of every
 * stat. Colour tweens share one id, by which a new animated redraw or the component's end stops
 * them.
 */
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"

#include "core/GameUtilities/GameConfig.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"

namespace menus {

const engine::Color UpgradeProgressGraphic::MAX_COLOR{250.0f / 255.0f, 66.0f / 255.0f, 109.0f / 255.0f, 1.0f};
const engine::Color UpgradeProgressGraphic::ACTIVE_COLOR{53.0f / 255.0f, 216.0f / 255.0f, 253.0f / 255.0f,
                                                         1.0f};
const engine::Color UpgradeProgressGraphic::NORMAL_COLOR{22.0f / 255.0f, 39.0f / 255.0f, 59.0f / 255.0f,
                                                         1.0f};

UpgradeProgressGraphic::UpgradeProgressGraphic() : instanceId(GetInstanceID()) {}

void UpgradeProgressGraphic::OnDestroy() {
    engine::Tweens::Kill(instanceId);
}

void UpgradeProgressGraphic::UpdateProgress(state::UpgradeType type, int32_t current, int32_t max,
                                            float animationTime) {
    switch (type) {
        case state::UpgradeType::Acceleration:
            _currentProgressAcceleration = current;
            _maxProgressAcceleration = max;
            break;
        case state::UpgradeType::Handling:
            _currentProgressHandling = current;
            _maxProgressHandling = max;
            break;
        default:
            _currentProgressSpeed = current;
            _maxProgressSpeed = max;
            break;
    }
    UpdateProgressView(animationTime);
}

void UpgradeProgressGraphic::UpdateProgressView(float animationTime) {
    // A stat whose maximum is 0 would be missing from the total, so nothing is redrawn until all
    // three are above it.
    if (_maxProgressSpeed == 0 || _maxProgressAcceleration == 0 || _maxProgressHandling == 0) return;
    const int32_t total = _maxProgressSpeed + _maxProgressAcceleration + _maxProgressHandling;
    const int32_t sum = _currentProgressSpeed + _currentProgressAcceleration + _currentProgressHandling;
    // Earlier colour tweens must end first, or they would go on writing over the new colours.
    if (animationTime > 0.0f) engine::Tweens::Kill(instanceId);
    const bool complete = sum == total;
    for (size_t i = 0; i < _progress.size(); ++i) {
        engine::Image* segment = _progress[i].Get();
        if (!segment) continue;
        const auto index = static_cast<int32_t>(i);
        // Only as many segments as the tier has steps are shown: with 3 + 3 + 3 steps, index 9 and
        // above are hidden.
        segment->gameObject()->SetActive(index < total);
        if (index >= total) continue;
        // A finished tier recolours every visible segment together, not just the last one.
        if (complete) {
            Paint(*segment, MAX_COLOR, animationTime);
        } else {
            const engine::Color color = index < sum ? ACTIVE_COLOR : NORMAL_COLOR;
            // Only the newest segment fades. With 4 of 9 steps bought, index 3 is animated, 0 to 2
            // are active at once and 4 to 8 are normal.
            Paint(*segment, color, index == sum - 1 ? animationTime : 0.0f);
        }
    }
}

void UpgradeProgressGraphic::Paint(engine::Image& segment, engine::Color color, float animationTime) {
    if (animationTime <= 0.0f) {
        segment.SetColor(color);
        return;
    }
    engine::TweenColor(&segment, color, animationTime).SetEase(engine::Ease::Linear).SetId(instanceId);
}

// The two sides run one level apart: level 0 lights nothing, 1 lights rightStar2, 2 adds leftStar2
// and rightStar3, and 3 adds leftStar3.
void UpgradeProgressGraphic::UpdateStar(int32_t bodyLevel) {
    const auto paint = [](const engine::Ref<engine::Image>& star, bool active) {
        if (star)
            star->SetColor(active ? core::GameConfig::StarActiveColor : core::GameConfig::StarNormalColor);
    };
    paint(_starGraphic.leftStar2, bodyLevel >= 2);
    paint(_starGraphic.leftStar3, bodyLevel >= 3);
    paint(_starGraphic.rightStar2, bodyLevel >= 1);
    paint(_starGraphic.rightStar3, bodyLevel >= 2);
}

}  // namespace menus
