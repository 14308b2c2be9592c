#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace state {
class VehicleBodyDataSO;
}

namespace menus {

class MainMenuManager;

// What the car-offer popup opens with: the two offered bodies, the currency bar to raise above it and
// the home screen it can send on to the shop.
struct PopupOfferCarData {
    state::VehicleBodyDataSO* body1 = nullptr;
    state::VehicleBodyDataSO* body2 = nullptr;
    engine::Ref<engine::Canvas> financeCanvas;
    engine::Ref<MainMenuManager> mainMenuManager;
};

}  // namespace menus
