#pragma once

#include "engine/core/Routine.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

namespace menus {

// Opens the no-internet popup; its try-again check runs on the host.
class PopupNotificationController {
public:
    static void ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite);
    // Fills the race screens' no-internet seam with ShowPopupNoInternet.
    static void InstallNoInternetHook();
    static void UninstallNoInternetHook();

    static constexpr float kCheckSeconds = 3.0f;   // real seconds the try-again check lasts at most
    static constexpr float kCheckInterval = 0.5f;  // real seconds between two checks
    static constexpr int kLoadingScreen = 1;

private:
    // Checks the connection until it is back or the check time is over; releases the popup when back.
    static engine::Routine IECheckInternet();
};

}  // namespace menus
