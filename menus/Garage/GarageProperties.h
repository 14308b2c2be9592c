#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "state/Vehicle/UpgradeType.h"

namespace state {
class VehicleBodyDataSO;
}

namespace menus {

// One stat's bar: the base part, the upgraded part on top and the score text.
struct GaragePropertiesElement {
    engine::Ref<engine::Image> baseFill;
    engine::Ref<engine::Image> addFill;
    engine::Ref<engine::Text> amount;
};

// The garage body's stats panel: its name with the level stars, and speed, acceleration and handling bars.
class GarageProperties : public engine::Component {
public:
    static constexpr float kMaxSpeed = 304.0f;
    static constexpr float kMaxAcceleration = 125.0f;
    static constexpr float kMaxHandling = 80.0f;

    void SetUp(const state::VehicleBodyDataSO* body, int32_t speed, int32_t acceleration, int32_t handling);
    void UpdateMaxSpeed(const state::VehicleBodyDataSO* body, int32_t value);
    void UpdateAcceleration(const state::VehicleBodyDataSO* body, int32_t value);
    void UpdateHandling(const state::VehicleBodyDataSO* body, int32_t value);
    void UpdateStarWithAnimation(int32_t level);
    void ShowEffectUpgradeProperties(state::UpgradeType type);

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::Text> carName;
    engine::Ref<engine::RectTransform> carNameRect;
    engine::Ref<engine::RectTransform> starRect;
    engine::Ref<engine::Image> midStar;
    engine::Ref<engine::Image> endStar;
    std::array<GaragePropertiesElement, 3> elements;  // speed, acceleration, handling
    engine::Ref<engine::RectTransform> levelUpEffect;
    engine::Ref<engine::RectTransform> upgradePropertiesEffect;

private:
    void SetTitle(const state::VehicleBodyDataSO* body);
    void SetStars(int32_t level);
    void UpdateBar(GaragePropertiesElement& element, int32_t base, int32_t value, float maximum);
};

}  // namespace menus
