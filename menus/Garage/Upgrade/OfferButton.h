#pragma once

#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace menus {

// One offer slot of a car offer: its container, name, speed line, price, icon and unlock button.
struct OfferButton {
    engine::Ref<engine::RectTransform> container;       // the slot's rect
    engine::Ref<engine::Text> name;                     // the body's name
    engine::Ref<core::LocalizedTextComponent> content;  // speed line with "mph" and "units"
    engine::Ref<engine::Text> amount;                   // the price
    engine::Ref<engine::Image> icon;                    // the body's icon
    engine::Ref<engine::GameObject> btnUnlock;          // the unlock button
};

}  // namespace menus
