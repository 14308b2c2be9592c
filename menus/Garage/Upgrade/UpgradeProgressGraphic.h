#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "state/Vehicle/UpgradeType.h"

namespace menus {

// The combined segment bar of the three stats and the body level's stars of the upgrade panel.
class UpgradeProgressGraphic : public engine::Component {
public:
    static const engine::Color MAX_COLOR;     // every segment once all steps of the tier are bought
    static const engine::Color ACTIVE_COLOR;  // a bought step
    static const engine::Color NORMAL_COLOR;  // a step still to buy

    // The stars of the current and the next level.
    struct StarGraphic {
        engine::Ref<engine::Image> leftStar2;
        engine::Ref<engine::Image> leftStar3;
        engine::Ref<engine::Image> rightStar2;
        engine::Ref<engine::Image> rightStar3;
    };

    UpgradeProgressGraphic();

    // Stores a stat's bought and available steps of the tier, then redraws.
    void UpdateProgress(state::UpgradeType type, int32_t current, int32_t max, float animationTime);
    // Redraws the segments; with a time above 0 the change tweens.
    void UpdateProgressView(float animationTime);
    // The left stars show the level, the right ones the next level.
    void UpdateStar(int32_t bodyLevel);

    StarGraphic _starGraphic;                           // the level stars
    std::vector<engine::Ref<engine::Image>> _progress;  // the segments, in order
    int32_t _currentProgressSpeed = 0;                  // bought speed steps of the tier
    int32_t _maxProgressSpeed = 0;                      // speed steps of the tier
    int32_t _currentProgressAcceleration = 0;
    int32_t _maxProgressAcceleration = 0;
    int32_t _currentProgressHandling = 0;
    int32_t _maxProgressHandling = 0;

protected:
    void OnDestroy() override;

private:
    // Sets a segment's colour, or tweens it there with the graphic's id.
    void Paint(engine::Image& segment, engine::Color color, float animationTime);

    int32_t instanceId = 0;  // id of the graphic's tweens
};

}  // namespace menus
