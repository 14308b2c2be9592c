/*
 * Passes the no-internet request on to whichever popup the hook holds at the moment of the call.
 */
#include "race/Seams/NoInternetPopupHook.h"

#include "engine/log/Debug.h"

namespace race {

void ShowPopupNoInternet(engine::Component& host, const engine::Sprite* sprite) {
    if (INoInternetPopup* popup = NoInternetPopupHook::Get()) {
        popup->ShowPopupNoInternet(host, sprite);
        return;
    }
    engine::Debug::LogWarning("No no-internet popup is installed");
}

}  // namespace race
