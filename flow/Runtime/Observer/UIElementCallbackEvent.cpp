/*
 * Adds the UI events to the base class's scheme. Back key and refocus go through Raise to
 * callbacks and listeners, while show-completed and hide have no listener method and so run
 * callbacks with their own catch.
 */
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"

namespace Travion {

void UIElementCallbackEvent::RaiseOnShowCompleted() {
    try {
        OnShowCompleted.Raise();
    } catch (const std::exception& e) {
        LogFailure("OnShowCompleted", OnShowCompleted, e);
    }
}

bool UIElementCallbackEvent::RaiseOnHide(const ReleaseHandle& handle) {
    if (OnHide.Empty()) return false;
    try {
        OnHide.Raise(handle);
    } catch (const std::exception& e) {
        LogFailure("OnHide", OnHide, e);
        // Callbacks ahead of the failing one may already have received the handle, yet the answer
        // is still false.
        return false;
    }
    return true;
}

void UIElementCallbackEvent::RaiseOnKeyBack() {
    Raise("OnKeyBack", OnKeyBack, &IFlowListener::OnKeyBack);
}

void UIElementCallbackEvent::RaiseOnReFocus() {
    Raise("OnReFocus", OnReFocus, &IFlowListener::OnReFocus);
}

ElementCallbackEvent::Info UIElementCallbackEvent::GetInfo() const {
    Info info = ElementCallbackEvent::GetInfo();
    info.isUserInterface = true;
    info.callbackCount +=
        !OnShowCompleted.Empty() + !OnHide.Empty() + !OnKeyBack.Empty() + !OnReFocus.Empty();
    return info;
}

}  // namespace Travion
