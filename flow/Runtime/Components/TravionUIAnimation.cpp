/*
 * Ties a subclass's show and hide to its element's events while the component is enabled. A hide
 * event stores the release handle and starts the hide; the subclass calls OnHideCompleted at its
 * end, which lets the waiting release continue.
 */
#include "flow/Runtime/Components/TravionUIAnimation.h"

#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {
namespace {

using HideHandler = void (TravionUIAnimation::*)(const TravionUIAnimation::ReleaseHandle&);
// The typed constant picks the overload that takes the handle, as OnHide also exists without
// parameters.
constexpr HideHandler kOnHide = &TravionUIAnimation::OnHide;

}  // namespace

void TravionUIAnimation::Awake() {
    GetDelegatesIfNeed();
}

void TravionUIAnimation::GetDelegatesIfNeed() {
    if (!delegates && element && element->elementType)
        delegates = FlowObservable::UIEvent(*element->elementType);
}

void TravionUIAnimation::OnEnable() {
    GetDelegatesIfNeed();
    if (!delegates) return;
    delegates->OnActive.Add(this, &TravionUIAnimation::OnShow);
    delegates->OnHide.Add(this, kOnHide);
    m_Subscribed = true;
}

void TravionUIAnimation::OnDisable() {
    if (m_Subscribed) {
        delegates->OnActive.Remove(this, &TravionUIAnimation::OnShow);
        delegates->OnHide.Remove(this, kOnHide);
        m_Subscribed = false;
    }
    OnHideCompleted();
}

void TravionUIAnimation::OnHide(const ReleaseHandle& handle) {
    releaseHandle = handle;
    OnHide();
}

void TravionUIAnimation::OnShowCompleted() {
    if (delegates) delegates->RaiseOnShowCompleted();
}

void TravionUIAnimation::OnHideCompleted() {
    if (!releaseHandle) return;
    const ReleaseHandle handle = std::move(releaseHandle);
    // The member is emptied before Next, so a further call, such as from an OnDisable that Next
    // sets off, finds no handle and returns.
    releaseHandle = nullptr;
    handle->Next();
}

}  // namespace Travion
