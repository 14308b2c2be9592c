#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"

namespace menus {

// What the tutorial focus points at and what a tap on it does.
struct TutorialActiveData {
    enum class TypeFocus : int32_t { Circle = 0, Rectangle = 1 };

    struct FocusData {
        engine::Vector2 posClick;            // the hand's offset from the focus point
        engine::Vector3 handScale{1, 1, 1};  // the hand's scale; (1, -1, 1) turns it upside down
        engine::Vector2 clickSize;           // the hole's final size and the click area's size
        std::function<void()> onClick;       // what a tap on the focus does
    };

    engine::Ref<engine::RectTransform> target;  // the control to focus
    TypeFocus typeFocus = TypeFocus::Circle;    // which hole
    FocusData focusData;
};

}  // namespace menus
