#pragma once

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/ScreenSafeArea.h"
#include "flow/Runtime/Elements/UIFlowElement.h"
#include "flow/Runtime/Observer/FlowListenerComponent.h"
#include "flow/Runtime/Observer/UIElementCallbackEvent.h"

namespace Travion {

// The canvas of a UI screen: hidden until its element is activated, then sorted by the UI stack, its
// safe view fitted to the safe area and lifted above the banner. The back key releases its element.
class TravionUICanvas : public FlowListenerComponent {
public:
    engine::Ref<UIFlowElement> element;           // the screen's element asset
    engine::Ref<engine::Canvas> canvas;           // used when autoGetComponent is off
    bool autoGetComponent = true;                 // take the canvas of the own object
    int offsetCanvasGroup = 0;                    // added to the stacked sorting order
    engine::Ref<engine::RectTransform> safeView;  // fitted to the safe area; optional
    SafeAreaIgnore safeAreaIgnore = SafeAreaIgnore::NONE;

    void OnActive() override;
    void OnKeyBack() override;

    // Builds a release of the own element class.
    void ReleaseCanvas();
    engine::Canvas* GetCanvas() const;
    // Lifts the safe view's bottom edge above a banner of that many pixels.
    virtual void OnBannerUpdate(float height);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void SetUpCanvas();
    virtual void HandleCanvasScaler();
    void GetComponentsIfNeed();

    std::shared_ptr<UIElementCallbackEvent> delegates;  // the element class's event object
    engine::Ref<engine::CanvasScaler> canvasScale;      // the canvas's scaler
    engine::Ref<engine::RectTransform> rectTransform;   // the canvas's rect
    bool hasSafeView = false;                           // a safe view is set
    bool isGotComponents = false;                       // components fetched
};

}  // namespace Travion
