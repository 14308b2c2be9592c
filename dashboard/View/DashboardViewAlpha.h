#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Slider.h"

namespace dashboard {

// The panel-opacity slider: starts at the saved opacity and applies every change.
class DashboardViewAlpha : public engine::Component {
public:
    engine::Ref<engine::Slider> slider;

    void Awake() override;
};

}  // namespace dashboard
