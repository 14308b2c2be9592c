#pragma once

#include "core/Localization/LocalizedTextComponent.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace race {

// The view parts of the notification popup; the yes and no buttons share one parent object.
struct UIPopupNotification {
    engine::Ref<core::LocalizedTextComponent> titleString;
    engine::Ref<core::LocalizedTextComponent> contentString;
    engine::Ref<core::LocalizedTextComponent> buttonText;  // the OK button's label
    engine::Ref<core::UIButton> okButton;
    engine::Ref<core::UIButton> yesButton;
    engine::Ref<core::UIButton> noButton;
    engine::Ref<engine::Image> image;
};

}  // namespace race
