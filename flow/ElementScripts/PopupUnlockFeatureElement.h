#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "engine/ui/Sprite.h"
#include "flow/Runtime/Elements/UIFlowElement.h"

namespace Travion {

// The feature-unlocked popup.
class PopupUnlockFeatureElement final : public UIFlowElement {
public:
    // The payload of its add.
    struct ActiveData {
        std::string content;                       // the text
        engine::Ref<engine::Sprite> imageContent;  // the picture
        engine::Vector2 viewPort;                  // the picture's view port
        engine::Vector2 sizeDelta;                 // size of the picture's frame
        std::function<void()> onClose;             // run when the popup closes
    };
};

}  // namespace Travion
