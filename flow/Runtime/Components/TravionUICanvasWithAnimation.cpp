/*
 * Adds an animated show and hide to the canvas. Activation runs the base set-up first, so the show
 * starts on an enabled and sorted canvas. A hide event parks the release handle until
 * OnHideCompleted is called, by the subclass or when the canvas is disabled.
 */
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"

namespace Travion {
namespace {

using HideHandler =
    void (TravionUICanvasWithAnimation::*)(const TravionUICanvasWithAnimation::ReleaseHandle&);
// Selects the OnHide overload with the handle, for both Add and Remove.
constexpr HideHandler kOnHide = &TravionUICanvasWithAnimation::OnHide;

}  // namespace

void TravionUICanvasWithAnimation::OnActive() {
    TravionUICanvas::OnActive();
    OnShow();
}

void TravionUICanvasWithAnimation::OnEnable() {
    TravionUICanvas::OnEnable();
    if (!delegates) return;
    delegates->OnHide.Add(this, kOnHide);
    m_Subscribed = true;
}

void TravionUICanvasWithAnimation::OnDisable() {
    TravionUICanvas::OnDisable();
    if (m_Subscribed) {
        delegates->OnHide.Remove(this, kOnHide);
        m_Subscribed = false;
    }
    OnHideCompleted();
}

void TravionUICanvasWithAnimation::OnHide(const ReleaseHandle& handle) {
    releaseHandle = handle;
    OnHide();
}

void TravionUICanvasWithAnimation::OnShowCompleted() {
    if (delegates) delegates->RaiseOnShowCompleted();
}

void TravionUICanvasWithAnimation::OnHideCompleted() {
    if (!releaseHandle) return;
    const ReleaseHandle handle = std::move(releaseHandle);
    // Emptied before Next, so a nested call cannot continue the same release twice.
    releaseHandle = nullptr;
    handle->Next();
}

}  // namespace Travion
