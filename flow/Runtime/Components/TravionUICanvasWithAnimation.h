#pragma once

#include "flow/Runtime/Components/TravionUICanvas.h"

namespace Travion {

// A screen canvas with its own show and hide: the show starts once the canvas is set up for the
// active element, and the element's release waits until the hide has ended.
class TravionUICanvasWithAnimation : public TravionUICanvas {
public:
    using ReleaseHandle = UIElementCallbackEvent::ReleaseHandle;

    void OnActive() override;
    // Keeps the release's handle, then starts the hide.
    void OnHide(const ReleaseHandle& handle);

    void OnEnable() override;
    // Also lets a release waiting on this canvas go on, as its hide cannot end any more.
    void OnDisable() override;

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // Raises OnShowCompleted on the element's events.
    void OnShowCompleted();
    // Lets the waiting release go on, once.
    void OnHideCompleted();

    ReleaseHandle releaseHandle;  // the pending hide's handle

private:
    bool m_Subscribed = false;  // OnHide is subscribed
};

}  // namespace Travion
