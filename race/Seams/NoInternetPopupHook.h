#pragma once

#include "engine/core/Hook.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

namespace race {

// Opens the no-internet popup whose try-again check runs on the host. The menus install it; without
// one, ShowPopupNoInternet logs a warning and opens nothing.
class INoInternetPopup {
public:
    virtual ~INoInternetPopup() = default;
    virtual void ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite) = 0;
};
using NoInternetPopupHook = engine::Hook<INoInternetPopup>;

// The race screens' way to the no-internet popup.
void ShowPopupNoInternet(engine::Component& host, engine::Sprite* sprite);

}  // namespace race
