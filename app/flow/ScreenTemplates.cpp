/*
 * Builds the common shell of a screen as a prefab whose work sits in a closure that runs on the
 * root object when the prefab is instantiated. The closure lays out the canvas, scaler and safe
 * view, looks up the element asset, adds the flow canvas and the animation, and calls the content
 * callback last. Callers rely on that order: the content can fetch the screen's own canvas class
 * from the root because it has already been added and bound.
 */
#include "app/flow/ScreenTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/BubbleUIAnimation.h"
#include "flow/Runtime/Components/FadeUIAnimation.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "flow/Runtime/Elements/UIFlowElement.h"

namespace app::flow {
namespace {

using namespace engine;

void AddAnimation(GameObject& root, RectTransform& safeView, Travion::UIFlowElement* element,
                  ScreenAnimation animation) {
    switch (animation) {
        case ScreenAnimation::Bubble: {
            auto* bubble = root.AddComponent<Travion::BubbleUIAnimation>();
            bubble->element = element;
            bubble->view = &safeView;
            break;
        }
        case ScreenAnimation::Fade:
            root.AddComponent<CanvasGroup>();
            root.AddComponent<Travion::FadeUIAnimation>()->element = element;
            break;
        case ScreenAnimation::None:
            break;
    }
}

}  // namespace

RectTransform* Stretch(GameObject& object) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});  // centred also under a parent whose pivot is not
    return rect;
}

// Gives null both when no element collection is loaded and when the asset found is not a
// UIFlowElement; ScreenTemplate hands the result on to the canvas and the animation as it is.
Travion::UIFlowElement* ElementOf(const Travion::ElementType& type) {
    const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
    return elements ? dynamic_cast<Travion::UIFlowElement*>(elements->GetElement(&type)) : nullptr;
}

Prefab ScreenTemplate(std::string name, const Travion::ElementType& type, ScreenAnimation animation,
                      ScreenContent content, ScreenCanvas makeCanvas) {
    // The element type is captured by reference, so it must outlive the prefab, while both
    // callbacks are moved in and belong to it. The element asset is looked up on each run of the
    // closure.
    return Prefab{std::move(name), [&type, animation, content = std::move(content),
                                    makeCanvas = std::move(makeCanvas)](GameObject& root) {
                      auto* rect = root.AddComponent<RectTransform>();
                      rect->SetSizeDelta({1080, 1920});
                      root.AddComponent<Canvas>();
                      auto* scaler = root.AddComponent<CanvasScaler>();
                      scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
                      scaler->SetReferenceResolution({1080, 1920});
                      GameObject* view = GameObject::Create("SafeView", root.transform());
                      RectTransform* safeView = Stretch(*view);
                      Travion::UIFlowElement* element = ElementOf(type);
                      // A makeCanvas callback has to return the canvas it added, never null, since
                      // the pointer is dereferenced right below.
                      Travion::TravionUICanvas* canvas =
                          makeCanvas ? makeCanvas(root) : root.AddComponent<Travion::TravionUICanvas>();
                      canvas->element = element;
                      canvas->safeView = safeView;
                      AddAnimation(root, *safeView, element, animation);
                      if (content) content(root, *safeView);
                  }};
}

}  // namespace app::flow
