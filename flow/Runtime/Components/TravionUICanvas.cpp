/*
 * Prepares the canvas in Awake, keeps it disabled from OnEnable until OnActive, and then applies
 * sorting order, safe area and banner height in SetUpCanvas. Between enable and disable it listens
 * to its element's events and to banner changes, so a banner that changes while the screen is open
 * moves the safe view again.
 */
#include "flow/Runtime/Components/TravionUICanvas.h"

#include "engine/display/Screen.h"
#include "flow/Runtime/Commands/ReleaseCommand.h"
#include "flow/Runtime/Components/FlowBannerController.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/Observer/FlowObservable.h"

namespace Travion {

void TravionUICanvas::Awake() {
    GetComponentsIfNeed();
    HandleCanvasScaler();
}

void TravionUICanvas::GetComponentsIfNeed() {
    if (isGotComponents) return;
    // Set on the first call whatever is found, so an element, canvas or UI camera that appears
    // later is not picked up.
    isGotComponents = true;
    if (element && element->elementType) delegates = FlowObservable::UIEvent(*element->elementType);
    if (autoGetComponent) canvas = GetComponent<engine::Canvas>();
    if (engine::Canvas* own = canvas.Get()) {
        canvasScale = own->GetComponent<engine::CanvasScaler>();
        rectTransform = own->GetComponent<engine::RectTransform>();
        own->SetWorldCamera(FlowUICamera::instance());
    }
    hasSafeView = static_cast<bool>(safeView);
}

void TravionUICanvas::HandleCanvasScaler() {
    if (engine::CanvasScaler* scaler = canvasScale.Get()) scaler->MatchWidthOrHeightToScreen();
}

void TravionUICanvas::OnEnable() {
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(false);
    if (delegates) delegates->RegisterListener(this);
    FlowBannerController::OnBannerUpdateEvent().Add(this, &TravionUICanvas::OnBannerUpdate);
}

void TravionUICanvas::OnDisable() {
    if (delegates) delegates->UnregisterListener(this);
    FlowBannerController::OnBannerUpdateEvent().Remove(this, &TravionUICanvas::OnBannerUpdate);
}

void TravionUICanvas::OnActive() {
    GetComponentsIfNeed();
    if (engine::Canvas* own = canvas.Get()) own->SetEnabled(true);
    SetUpCanvas();
}

void TravionUICanvas::SetUpCanvas() {
    if (engine::Canvas* own = canvas.Get(); own && element)
        own->SetSortingOrder(offsetCanvasGroup + element->currentSortingOrder);
    if (hasSafeView)
        ScreenSafeArea::ApplySafeArea(safeView.Get(), engine::Screen::safeArea(), safeAreaIgnore);
    // Applies the current height directly, because a banner announced before this screen opened
    // raises no new event for it.
    OnBannerUpdate(static_cast<float>(FlowBannerController::CurrentBannerHeight()));
}

void TravionUICanvas::OnBannerUpdate(float height) {
    GetComponentsIfNeed();
    engine::RectTransform* view = safeView.Get();
    if (!hasSafeView || !view) return;
    if (height == 0.0f) {
        view->SetOffsetMin({0.0f, 0.0f});
        return;
    }
    // Converts screen pixels to canvas units: a 100 px banner on a screen 2000 px high, with a
    // canvas 1000 units high, lifts the edge by 50. Without a canvas rect the lift is 0.
    const float canvasHeight = rectTransform ? rectTransform->rect().height : 0.0f;
    view->SetOffsetMin({0.0f, height / static_cast<float>(engine::Screen::height()) * canvasHeight});
}

void TravionUICanvas::OnKeyBack() {
    ReleaseCanvas();
}

void TravionUICanvas::ReleaseCanvas() {
    if (element && element->elementType) ReleaseCommand::For(*element->elementType)->Build();
}

engine::Canvas* TravionUICanvas::GetCanvas() const {
    // Looks the component up on each call when autoGetComponent is on, so it does not depend on
    // GetComponentsIfNeed having run.
    return autoGetComponent ? GetComponent<engine::Canvas>() : canvas.Get();
}

}  // namespace Travion
