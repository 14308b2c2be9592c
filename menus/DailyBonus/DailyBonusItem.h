#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace state {
class DailyBonusConfig;
class EconomicEventChannelSO;
}  // namespace state

namespace menus {

// One of the first six day cards of the daily bonus: its reward and whether it is claimed, to come or
// the next claim. Refreshed each time it is enabled.
class DailyBonusItem : public engine::Component {
public:
    void OnEnable() override;

    // ------------------------------------------------------------------ set in the template
    state::EconomicEventChannelSO* m_EconomicEventChannel = nullptr;  // leads to the daily bonus rules
    int32_t m_DayId = 0;                                              // the slot, 0 to 5
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Image> m_Background;
    engine::Ref<engine::Text> m_Amount;
    engine::Ref<engine::GameObject> m_CollectView;  // the "collected" overlay
};

// The daily bonus rules the hub's current economy holds, or none.
state::DailyBonusConfig* DailyBonusOf(const state::EconomicEventChannelSO* channel);

}  // namespace menus
