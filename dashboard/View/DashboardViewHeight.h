#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace dashboard {

// The slider of the free space below the panel: starts at the saved fraction and applies every change.
class DashboardViewHeight : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    void Awake() override;
};

}  // namespace dashboard
