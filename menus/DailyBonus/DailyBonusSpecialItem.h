#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace state {
class EconomicEventChannelSO;
}

namespace menus {

// The seventh day's card: up to four rewards, highlighted while it is the next claim. It has no collected
// state. Refreshed each time it is enabled.
class DailyBonusSpecialItem : public engine::Component {
public:
    static constexpr int kSlot = 6;  // the seventh day

    void OnEnable() override;

    // ------------------------------------------------------------------ set in the template
    state::EconomicEventChannelSO* m_EconomicEventChannel = nullptr;  // leads to the daily bonus rules
    engine::Ref<engine::Image> m_Background;
    std::array<engine::Ref<engine::Image>, 4> m_Icon;
    std::array<engine::Ref<engine::Text>, 4> m_Amount;
};

}  // namespace menus
