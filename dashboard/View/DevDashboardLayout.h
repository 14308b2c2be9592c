#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace dashboard {

// Stacks its active children from the top, full width, and sizes itself to hold them.
class DevDashboardLayout : public engine::Component {
public:
    bool active = true;
    engine::Vector2 m_Padding{25.0f, 25.0f};  // top and bottom margin
    float m_Spacing = 10.0f;

    void UpdateContent();
    void OnEnable() override { UpdateContent(); }
};

}  // namespace dashboard
