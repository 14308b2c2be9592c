#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class LayoutGroup;
}

namespace core {

// Lets the layout group on its object compute once, then switches it off so it costs nothing afterwards.
class PerformanceLayoutHook : public engine::Component {
public:
    // Enables the group and switches it off again after m_FrameDelay frames.
    void UpdateView();

    int32_t m_FrameDelay = 1;  // frames the group stays on

protected:
    void Awake() override;

private:
    engine::Routine IEDisableLayout();

    engine::Ref<engine::LayoutGroup> m_LayoutGroup;  // the group on the own object
};

}  // namespace core
