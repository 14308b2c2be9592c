#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Morvik {

// One read-out row of a debug category panel.
class DebuggerElementField : public engine::Component {
public:
    void Set(std::string_view titleText, std::string_view valueText);

    engine::Ref<engine::Text> title;  // the field's name
    engine::Ref<engine::Text> value;  // its value
};

}  // namespace Morvik
