#pragma once

#include <memory>

#include "flow/Runtime/Commands/ICommandReleaseHandle.h"
#include "flow/Runtime/Observer/ElementCallbackEvent.h"

namespace Travion {

// The event object of a UI element class: adds the show, hide, back-key and refocus events.
class UIElementCallbackEvent : public ElementCallbackEvent {
public:
    using ReleaseHandle = std::shared_ptr<ICommandReleaseHandle>;

    engine::Event<> OnShowCompleted;             // the show animation ended
    engine::Event<const ReleaseHandle&> OnHide;  // before release; the release waits for Next()
    engine::Event<> OnKeyBack;                   // back key, top screen only
    engine::Event<> OnReFocus;                   // the screen is on top again after a release

    // Callbacks only.
    void RaiseOnShowCompleted();
    // Callbacks only: false when none is subscribed or one of them failed.
    bool RaiseOnHide(const ReleaseHandle& handle);
    void RaiseOnKeyBack();
    void RaiseOnReFocus();

    Info GetInfo() const override;
};

}  // namespace Travion
