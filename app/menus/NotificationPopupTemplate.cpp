/*
 * Builds the notification popup's widgets and stores them in its PopupNotificationManager, which
 * later code uses to reach them. The manager has to be on the root before Build runs, because
 * Build fetches it from there. Both ways of dismissing the popup made here, the close control and
 * the tap area, lead to the manager's CanvasKeyBack.
 */
#include "app/menus/NotificationPopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "menus/Notifications/PopupNotificationManager.h"

namespace app::menus {
namespace {

using namespace engine;

// These two colours repeat the values of MenuUiKit::kPanel and kButton, so a palette change has to
// be made in both places.
constexpr Color kPanel{0.11f, 0.18f, 0.32f, 1.0f};
constexpr Color kButton{0.95f, 0.62f, 0.1f, 1.0f};

RectTransform* Box(GameObject& parent, const char* name, Vector2 anchor, Vector2 size) {
    GameObject* object = GameObject::Create(name, parent.transform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    return rect;
}

// Returns the localising component and not the Text, so that the caller can set the entry on it.
// Until an entry is set, the label has no wording from here.
core::LocalizedTextComponent* Label(RectTransform& rect, float fontSize) {
    auto* text = rect.gameObject()->AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    auto* localized = rect.gameObject()->AddComponent<core::LocalizedTextComponent>();
    localized->target = text;
    return localized;
}

core::UIButton* Button(GameObject& parent, const char* name, Vector2 anchor, Vector2 size) {
    RectTransform* rect = Box(parent, name, anchor, size);
    rect->gameObject()->AddComponent<Image>()->SetColor(kButton);
    return rect->gameObject()->AddComponent<core::UIButton>();
}

void Build(GameObject& root, RectTransform& safeView) {
    // The leading colons are needed: inside app::menus, a plain "menus" would resolve to
    // app::menus.
    auto* manager = root.GetComponent<::menus::PopupNotificationManager>();
    RectTransform* panel = Box(*safeView.gameObject(), "Group", {0.5f, 0.5f}, {860, 900});
    panel->gameObject()->AddComponent<Image>()->SetColor(kPanel);
    GameObject& group = *panel->gameObject();
    manager->group = &group;
    race::UIPopupNotification& view = manager->UIContent;
    view.titleString = Label(*Box(group, "Title", {0.5f, 0.9f}, {760, 90}), 56);
    view.contentString = Label(*Box(group, "Content", {0.5f, 0.6f}, {760, 260}), 40);
    RectTransform* picture = Box(group, "Image", {0.5f, 0.4f}, {200, 200});
    view.image = picture->gameObject()->AddComponent<Image>();
    // The picture starts hidden, and whoever fills the view has to activate it when there is one
    // to show.
    picture->gameObject()->SetActive(false);
    view.okButton = Button(group, "OkButton", {0.5f, 0.15f}, {360, 120});
    view.buttonText = Label(*Box(*view.okButton->gameObject(), "Label", {0.5f, 0.5f}, {340, 100}), 44);
    // The pair shares its anchor with the OK button and would cover it, so it starts inactive;
    // only one of the two should be active at a time.
    RectTransform* pair = Box(group, "YesNo", {0.5f, 0.15f}, {760, 120});
    pair->gameObject()->SetActive(false);
    // In the 760-wide row the centres fall at 570 and 190, so two buttons of 340 leave a gap of
    // 40, with yes on the right.
    view.yesButton = Button(*pair->gameObject(), "YesButton", {0.75f, 0.5f}, {340, 120});
    view.noButton = Button(*pair->gameObject(), "NoButton", {0.25f, 0.5f}, {340, 120});
    Button(group, "CloseButton", {0.95f, 0.95f}, {90, 90})
        ->onClick()
        .Add(manager, &::menus::PopupNotificationManager::CanvasKeyBack);

    // The tap area hangs from the safe view, not from the group, so switching the group off does
    // not hide it.
    RectTransform* tapRect = Box(*safeView.gameObject(), "TapToContinue", {0.5f, 0.1f}, {1080, 160});
    // Qualified because a plain Button here names the helper function above.
    auto* tapButton = tapRect->gameObject()->AddComponent<engine::Button>();
    tapButton->onClick.Add(manager, &::menus::PopupNotificationManager::CanvasKeyBack);
    Label(*Box(*tapRect->gameObject(), "Label", {0.5f, 0.5f}, {1000, 120}), 44)
        ->SetTableEntryReference("tap_to_continue");
    auto* tap = tapRect->gameObject()->AddComponent<core::TapToContinueAnimation>();
    tap->m_Button = tapButton;
    manager->tapToContinue = tap;
}

}  // namespace

void NotificationPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(
        "Flow/PopupNotificationElement",
        flow::ScreenTemplate(
            "PopupNotificationElement", Travion::ElementType::Of<Travion::PopupNotificationElement>(),
            flow::ScreenAnimation::Bubble, Build,
            [](GameObject& root) { return root.AddComponent<::menus::PopupNotificationManager>(); }));
}

}  // namespace app::menus
