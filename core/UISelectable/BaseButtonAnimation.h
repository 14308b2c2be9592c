#pragma once

#include "core/UISelectable/UIButton.h"
#include "engine/core/Component.h"

namespace core {

// Holds a reference to a button for animations that drive it; no behaviour of its own.
class BaseButtonAnimation : public engine::Component {
public:
    engine::Ref<UIButton> uiButton;  // the driven button
};

}  // namespace core
