#pragma once

#include <cstdint>
#include <string>

#include "core/Localization/LocalizedTextComponent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace state {
class VehicleBodyDataSO;
}

namespace menus {

// One offer slot of a car offer: its container, name, speed line, price, icon and unlock button.
struct OfferButton {
    // "<sprite=0> 1/3": adverts watched of those the body needs.
    static std::string AdsProgressText(int32_t watched, int32_t cost);
    // "5000 <sprite=0>": the body's cash cost.
    static std::string CostText(int32_t cost);

    // The body's name, its fully upgraded speed in the selected unit and its icon.
    void ShowBody(const state::VehicleBodyDataSO& body) const;

    engine::Ref<engine::RectTransform> container;       // the slot's rect
    engine::Ref<engine::Text> name;                     // the body's name
    engine::Ref<core::LocalizedTextComponent> content;  // speed line with "mph" and "units"
    engine::Ref<engine::Text> amount;                   // the price
    engine::Ref<engine::Image> icon;                    // the body's icon
    engine::Ref<engine::GameObject> btnUnlock;          // the unlock button
};

}  // namespace menus
