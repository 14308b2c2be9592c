/*
 * Builds the toast's canvas tree in code: a scaled root, an area filling it that carries
 * SimpleNotification, and a message box whose label and rect are handed to that component.
 */
#include "app/menus/ToastCanvas.h"

#include "app/menus/MenuUiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "menus/Toast/SimpleNotification.h"

namespace app::menus {

using namespace engine;

GameObject* ToastCanvas::Create() {
    GameObject* root = GameObject::Create("ToastCanvas");
    root->AddComponent<RectTransform>()->SetSizeDelta({1080, 1920});
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetSortingOrder(kSortingOrder);
    auto* scaler = root->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Same numbers as the root's size, so the 900 by 90 message box is laid out in a 1080 by 1920
    // space and scaled with the screen.
    scaler->SetReferenceResolution({1080, 1920});
    RectTransform* area = MenuUiKit::Fill(*root, "Toast");
    auto* toast = area->gameObject()->AddComponent<::menus::SimpleNotification>();
    RectTransform* message = MenuUiKit::Box(*area->gameObject(), "Message", {0.5f, 0.5f}, {900, 90});
    toast->mess_Text = MenuUiKit::LocalizedLabel(*message, "", 44.0f);
    toast->mess_Rect = message;
    return root;
}

}  // namespace app::menus
