#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace core {

// Moves a rectangle under one of several containers, chosen by an index a control reports.
class RectTransformEvent : public engine::Component {
public:
    // m_Target goes under container `index` with its local placement kept; an index outside the list
    // is logged and ignored.
    void OnChange(int32_t index);

    engine::Ref<engine::RectTransform> m_Target;              // the moved rectangle
    std::vector<engine::Ref<engine::Transform>> m_Container;  // the possible parents
};

}  // namespace core
