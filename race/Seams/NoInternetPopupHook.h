#pragma once

#include "engine/core/Hook.h"

namespace engine {
class Component;
class Sprite;
}  // namespace engine

namespace race {

// The notification popup's no-internet offer, filled in by the menus: `host` is the active screen that
// runs its connection check, `sprite` the no-internet picture.
class INoInternetPopup {
public:
    virtual ~INoInternetPopup() = default;
    virtual void ShowPopupNoInternet(engine::Component& host, const engine::Sprite* sprite) = 0;
};
using NoInternetPopupHook = engine::Hook<INoInternetPopup>;

// Opens the popup through the installed hook; with none installed it logs a warning and opens nothing.
void ShowPopupNoInternet(engine::Component& host, const engine::Sprite* sprite);

}  // namespace race
