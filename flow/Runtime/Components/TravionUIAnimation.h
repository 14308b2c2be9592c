#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "flow/Runtime/Elements/UIFlowElement.h"
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"

namespace Travion {

// A show and hide animation bound to a UI element: the show starts when the element becomes active and
// ends with its OnShowCompleted event; the element's release waits until the hide has ended.
class TravionUIAnimation : public engine::Component {
public:
    using ReleaseHandle = UIElementCallbackEvent::ReleaseHandle;

    engine::Ref<UIFlowElement> element;  // editor-set

    // Keeps the release's handle, then starts the hide.
    void OnHide(const ReleaseHandle& handle);
    bool isHiding() const { return static_cast<bool>(releaseHandle); }

    void Awake() override;
    void OnEnable() override;
    // Also lets a release waiting on this animation go on, as its hide cannot end any more.
    void OnDisable() override;

protected:
    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // Raises OnShowCompleted on the element's events.
    void OnShowCompleted();
    // Lets the waiting release go on, once.
    void OnHideCompleted();

    std::shared_ptr<UIElementCallbackEvent> delegates;  // the element class's event object
    ReleaseHandle releaseHandle;                        // the pending hide's handle

private:
    void GetDelegatesIfNeed();
    bool m_Subscribed = false;  // OnShow and OnHide are subscribed
};

}  // namespace Travion
