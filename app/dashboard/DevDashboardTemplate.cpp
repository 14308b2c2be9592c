/*
 * Builds the dashboard's object tree in code and hands it out as prefabs, each a name with a
 * function that fills a root object. BuildRoot puts the manager on the root, then BuildPanel and
 * BuildMiniature hang their views below it and store them in the manager's fields. The tabs,
 * layouts and element rows are not made there: the panel's view only receives their prefabs. Small
 * helpers make the shared pieces, such as stretched rectangles, labels and buttons, and the
 * builders write the results straight into the component fields.
 */
#include "app/dashboard/DevDashboardTemplate.h"

#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "dashboard/Elements/Dashboard_InputSelection.h"
#include "dashboard/LogConsole/DevDashboardLogItem.h"
#include "dashboard/LogConsole/DevDashboardLogTracker.h"
#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/View/DashboardMenuElement.h"
#include "dashboard/View/DashboardViewAlpha.h"
#include "dashboard/View/DashboardViewHeight.h"
#include "dashboard/View/DevDashboardLayout.h"
#include "dashboard/View/DevDashboardMainButton.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace app::dashboard {

namespace {

using namespace engine;
using namespace ::dashboard;

// Sizes are in canvas units against the 1080 by 1920 reference that BuildRoot sets, so a row of 90
// takes a little under a twentieth of the reference height.
constexpr float kRowHeight = 90.0f;
constexpr float kHeaderHeight = 120.0f;
constexpr float kFontSize = 36.0f;
constexpr Color kButtonColor{0.22f, 0.24f, 0.3f, 1.0f};
constexpr Color kFieldColor{0.1f, 0.1f, 0.12f, 1.0f};
constexpr Color kAccentColor{0.15f, 0.6f, 1.0f, 1.0f};

// A child spanning the parent between two anchors, inset by the margin.
RectTransform* Child(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, float margin = 0) {
    auto* rect = GameObject::Create(name, parent.transform())->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    // Offsets count from the anchors, so the upper corner needs the negative margin to move
    // inwards: with a margin of 4, a child anchored from 0 to 1 in a parent 200 wide spans 4 to
    // 196.
    rect->SetOffsetMin({margin, margin});
    rect->SetOffsetMax({-margin, -margin});
    return rect;
}

// Adds text that fills the parent. It takes no raycasts, so a press on a caption reaches the
// graphic behind it.
Text* Label(GameObject& parent, const char* name, TextAnchor alignment = TextAnchor::MiddleCenter) {
    RectTransform* rect = Child(parent, name, {0, 0}, {1, 1});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// The label comes back through the last parameter, which may be null when the caller has no use
// for it. The 4 unit margin leaves a gap of 8 between two buttons that share an anchor.
Button* MakeButton(GameObject& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax, Text** label) {
    RectTransform* rect = Child(parent, name, anchorMin, anchorMax, 4.0f);
    rect->gameObject()->AddComponent<Image>()->SetColor(kButtonColor);
    auto* button = rect->gameObject()->AddComponent<Button>();
    Text* text = Label(*rect->gameObject(), "Label");
    if (label) *label = text;
    return button;
}

// The image is the surface a press lands on, since the text inside ignores raycasts. The field is
// handed that text as the component it writes to.
InputField* MakeField(GameObject& parent, Vector2 anchorMin, Vector2 anchorMax) {
    RectTransform* rect = Child(parent, "Input", anchorMin, anchorMax, 4.0f);
    rect->gameObject()->AddComponent<Image>()->SetColor(kFieldColor);
    auto* field = rect->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(Label(*rect->gameObject(), "Text", TextAnchor::MiddleLeft));
    return field;
}

// The shortcut badge in the top-right corner, hidden until a key is set.
void Badge(GameObject& parent, KeyCodeElement& element) {
    auto* rect = GameObject::Create("KeyCode", parent.transform())->AddComponent<RectTransform>();
    // Both anchors and the pivot sit at the corner, so the 60 by 40 box extends left and down from
    // there and keeps its size whatever the parent's width.
    rect->SetAnchorMin({1, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({1, 1});
    rect->SetSizeDelta({60, 40});
    rect->gameObject()->AddComponent<Image>()->SetColor(kAccentColor);
    Text* text = Label(*rect->gameObject(), "Key");
    text->SetFontSize(28.0f);
    rect->gameObject()->SetActive(false);
    element.keyCodeView = rect->gameObject();
    element.keyCodeText = text;
}

// The marker shown while a field waits for Return.
GameObject* EnterMarker(GameObject& parent) {
    // The anchors give the marker the left 2% of the row at full height, about 20 units on a row
    // 1000 wide.
    RectTransform* rect = Child(parent, "Enter", {0, 0}, {0.02f, 1});
    rect->gameObject()->AddComponent<Image>()->SetColor(kAccentColor);
    rect->gameObject()->SetActive(false);
    return rect->gameObject();
}

// Gives a row's root its rectangle before any child is anchored to it. Only the height is fixed;
// the width of 0 leaves that side to whatever places the row.
void RowSize(GameObject& row, float height = kRowHeight) {
    auto* rect = row.AddComponent<RectTransform>();
    rect->SetSizeDelta({0, height});
}

Prefab ButtonElement() {
    return {"Dashboard_Button", [](GameObject& root) {
                RowSize(root);
                auto* element = root.AddComponent<Dashboard_Button>();
                Text* label = nullptr;
                element->button = MakeButton(root, "Button", {0, 0}, {1, 1}, &label);
                element->buttonContent = label;
                // The badge comes after the button, so as the later sibling it is drawn on top of
                // it.
                Badge(root, *element);
            }};
}

// The field from `fieldStart` to `submitStart` of the row, the submit button after it, the Return marker
// and the shortcut badge.
void AddTextEntry(GameObject& root, DashboardTextEntry& element, float fieldStart, float submitStart) {
    // The two fractions split the row. With 0.3 and 0.65 the field takes 35% of the width and the
    // button the remaining 35%; fieldStart has to stay below submitStart, or the field has no
    // width.
    element.input = MakeField(root, {fieldStart, 0}, {submitStart, 1});
    Text* label = nullptr;
    element.button = MakeButton(root, "Submit", {submitStart, 0}, {1, 1}, &label);
    element.buttonContent = label;
    element.enterView = EnterMarker(root);
    Badge(root, element);
}

// This row carries a canvas of its own, which the element also keeps in a field. The text field
// takes the first 60% of the width and the submit button the rest.
Prefab InputElement() {
    return {"Dashboard_Input", [](GameObject& root) {
                RowSize(root);
                auto* canvas = root.AddComponent<Canvas>();
                canvas->SetSortingOrder(10);
                auto* element = root.AddComponent<Dashboard_Input>();
                element->canvas = canvas;
                AddTextEntry(root, *element, 0.0f, 0.6f);
            }};
}

// Three parts share the row: the selection button up to 0.3, the field up to 0.65 and the submit
// button up to the right edge. The selection button's label doubles as the text of the current
// choice.
Prefab InputSelectionElement() {
    return {"Dashboard_InputSelection", [](GameObject& root) {
                RowSize(root);
                auto* element = root.AddComponent<Dashboard_InputSelection>();
                Text* choice = nullptr;
                element->buttonSelection = MakeButton(root, "Selection", {0, 0}, {0.3f, 1}, &choice);
                element->currentSelection = choice;
                AddTextEntry(root, *element, 0.3f, 0.65f);
            }};
}

// The whole row is the button here: image and button sit on the root itself instead of on a child,
// and the tab holds the image together with the two colours for its states.
Prefab MenuTab() {
    return {"Menu", [](GameObject& root) {
                RowSize(root);
                auto* tab = root.AddComponent<DashboardMenuElement>();
                auto* background = root.AddComponent<Image>();
                tab->background = background;
                tab->button = root.AddComponent<Button>();
                tab->menuName = Label(root, "Name");
                tab->enableColor = kAccentColor;
                tab->disableColor = kButtonColor;
                Badge(root, *tab);
            }};
}

// Common start of the plain, console and settings layouts; the last two add their own content
// below this root.
void GroupLayoutRoot(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta({0, 0});
    root.AddComponent<DevDashboardLayout>();
}

Prefab GroupLayout() { return {"Layout", GroupLayoutRoot}; }

// The root gets no size here, because the row height is given to the list in ConsoleLayout.
Prefab LogRow() {
    return {"LogRow", [](GameObject& root) {
                root.AddComponent<RectTransform>();
                root.AddComponent<Image>()->SetColor(kFieldColor);
                auto* item = root.AddComponent<DevDashboardLogItem>();
                // The handler captures the item by pointer, which holds because item and button
                // sit on the same object.
                root.AddComponent<Button>()->onClick.Add([item] { item->OnClick(); });
                RectTransform* type = Child(root, "Type", {0, 0}, {0, 1}, 6.0f);
                // Both anchors are on the left edge, so the offsets alone set the width: from 6 to
                // 30 makes a stripe 24 wide. With the offset that Child leaves, -6, the width
                // would be negative.
                type->SetOffsetMax({30, -6});
                item->typeImage = type->gameObject()->AddComponent<Image>();
                RectTransform* marker = Child(root, "Select", {0, 0}, {1, 1});
                marker->gameObject()->AddComponent<Image>()->SetColor({1, 1, 1, 0.15f});
                marker->gameObject()->SetActive(false);
                item->select = marker->gameObject();
                Text* content = Label(root, "Content", TextAnchor::MiddleLeft);
                // Starts the text at 40, clear of the type stripe that ends at 30.
                content->rectTransform()->SetOffsetMin({40, 0});
                content->SetFontSize(28.0f);
                content->SetRichText(false);  // a message shows as it was logged
                item->contentText = content;
            }};
}

// The console: the recycling list of logs above the detail panel.
Prefab ConsoleLayout() {
    return {"Console", [](GameObject& root) {
                GroupLayoutRoot(root);
                auto* console = GameObject::Create("LogView", root.transform())->AddComponent<RectTransform>();
                // The list takes the upper 60% of this height and the detail panel the lower 40%,
                // so 840 and 560 units before their margins.
                console->SetSizeDelta({0, 1400});
                auto* logView = console->gameObject()->AddComponent<DevDashboardLogView>();

                RectTransform* list = Child(*console->gameObject(), "List", {0, 0.4f}, {1, 1}, 4.0f);
                list->gameObject()->AddComponent<RectMask2D>();
                auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
                auto* content = GameObject::Create("Content", list->transform())->AddComponent<RectTransform>();
                // The content hangs from the viewport's top edge and stretches across it, so added
                // height extends downwards and the first row stays at the top.
                content->SetAnchorMin({0, 1});
                content->SetAnchorMax({1, 1});
                content->SetPivot({0.5f, 1});
                scroll->SetContent(content);
                scroll->SetViewport(list);
                scroll->SetHorizontal(false);
                scroll->SetMovementType(ScrollRect::MovementType::Clamped);
                auto* rows = list->gameObject()->AddComponent<RecyclingListView>();
                rows->SetRowTemplate(LogRow());
                // A row and its gap take 64 units together, so the list's 832 units inside its
                // margins show about 13 rows at once.
                rows->SetRowHeight(60.0f);
                rows->SetSpacing(4.0f);
                rows->SetScrollRect(scroll);
                logView->m_LogList = rows;

                RectTransform* detail = Child(*console->gameObject(), "Detail", {0, 0}, {1, 0.4f}, 4.0f);
                detail->gameObject()->AddComponent<Image>()->SetColor(kFieldColor);
                detail->gameObject()->AddComponent<RectMask2D>();
                auto* tracker = detail->gameObject()->AddComponent<DevDashboardLogTracker>();
                Text* text = Label(*detail->gameObject(), "Content", TextAnchor::UpperLeft);
                text->SetFontSize(26.0f);
                // Moving the lower anchor up to the top edge hangs the text from there, so its
                // height no longer follows the panel's. The mask on the panel cuts off what runs
                // past it.
                text->rectTransform()->SetAnchorMin({0, 1});
                text->rectTransform()->SetPivot({0, 1});
                tracker->m_Content = text;
                logView->m_SelectLog = tracker;
            }};
}

// Builds one captioned slider and puts the Listener on the row. Listener must be a component with
// a `slider` field that accepts the pointer; the name serves both as object name and as caption.
template <class Listener>
void SliderRow(GameObject& parent, const char* name, float max) {
    auto* row = GameObject::Create(name, parent.transform())->AddComponent<RectTransform>();
    row->SetSizeDelta({0, kRowHeight});
    Label(*row->gameObject(), "Name", TextAnchor::MiddleLeft)->SetText(name);
    // The track covers the right 60% of the row and the middle 40% of its height, 36 of the 90
    // units.
    RectTransform* track = Child(*row->gameObject(), "Slider", {0.4f, 0.3f}, {1, 0.7f});
    track->gameObject()->AddComponent<Image>()->SetColor(kFieldColor);
    RectTransform* fill = Child(*track->gameObject(), "Fill", {0, 0}, {1, 1});
    fill->gameObject()->AddComponent<Image>()->SetColor(kAccentColor);
    auto* slider = track->gameObject()->AddComponent<Slider>();
    slider->SetMaxValue(max);
    slider->SetFillRect(fill);
    row->gameObject()->AddComponent<Listener>()->slider = slider;
}

Prefab SettingsLayout() {
    return {"Settings", [](GameObject& root) {
                GroupLayoutRoot(root);
                SliderRow<DashboardViewAlpha>(root, "Opacity", 1.0f);
                SliderRow<DashboardViewHeight>(root, "Free height", 0.5f);
            }};
}

// Builds the panel below the root and fills the view's fields as the parts are made. The manager's
// view field gets the panel's rectangle, not the DevDashboardView component.
void BuildPanel(GameObject& root, DashboardManager& manager) {
    RectTransform* panel = Child(root, "Panel", {0, 0}, {1, 1});
    GameObject& panelObject = *panel->gameObject();
    auto* view = panelObject.AddComponent<DevDashboardView>();
    view->canvasGroup = panelObject.AddComponent<CanvasGroup>();
    panelObject.AddComponent<Image>()->SetColor({0, 0, 0, 0.85f});
    view->dashboardManager = &manager;
    manager.view = panel;

    RectTransform* header = Child(panelObject, "Header", {0, 1}, {1, 1});
    // Both anchors are on the top edge, so this offset alone gives the header its height, 120
    // units downwards.
    header->SetOffsetMin({0, -kHeaderHeight});
    view->FPSText = Label(*header->gameObject(), "FPS", TextAnchor::MiddleLeft);
    Text* closeLabel = nullptr;
    // The handler keeps a reference to the manager, which sits on the root above this button and
    // must outlive it.
    MakeButton(*header->gameObject(), "Close", {0.75f, 0}, {1, 1}, &closeLabel)->onClick.Add([&manager] {
        manager.CloseDashboard();
    });
    closeLabel->SetText("Close");

    // The menu column takes the left 28% and the layouts the other 72%, both starting below the
    // header. Anchors and pivots are at the top, so extra height goes downwards.
    RectTransform* menus = Child(panelObject, "Menus", {0, 1}, {0.28f, 1});
    menus->SetPivot({0.5f, 1});
    menus->SetOffsetMax({0, -kHeaderHeight});
    view->menuContainer = menus->gameObject()->AddComponent<DevDashboardLayout>();
    RectTransform* layouts = Child(panelObject, "Layouts", {0.28f, 1}, {1, 1});
    layouts->SetPivot({0.5f, 1});
    layouts->SetOffsetMax({0, -kHeaderHeight});
    view->layoutContainer = layouts->gameObject()->AddComponent<DevDashboardLayout>();

    // Each entry names a group and gives its tab prefab, its layout prefab, the parent for the
    // layout and a shortcut key. The group names come from the view's constants where it has them,
    // so they must not be retyped here.
    view->staticContent = {
        {DevDashboardView::kDefaultGroup, MenuTab(), GroupLayout(), layouts->transform(), KeyCode::None},
        {"Console", MenuTab(), ConsoleLayout(), layouts->transform(), KeyCode::None},
        {DevDashboardView::kSettingsGroup, MenuTab(), SettingsLayout(), layouts->transform(), KeyCode::None},
    };
    // Ties each element class to the prefab built for it; a new kind of element needs an entry
    // here besides its builder.
    view->elementTemplate = {
        ElementTemplate::Of<Dashboard_Button>(ButtonElement()),
        ElementTemplate::Of<Dashboard_Input>(InputElement()),
        ElementTemplate::Of<Dashboard_InputSelection>(InputSelectionElement()),
    };

    // Made last so that it lies over the header, the menus and the layouts. It starts hidden and
    // the view holds the object to switch it on.
    RectTransform* shield = Child(panelObject, "Shield", {0, 0}, {1, 1});
    shield->gameObject()->AddComponent<Image>()->SetColor({0, 0, 0, 0.4f});
    shield->gameObject()->SetActive(false);
    view->shield = shield->gameObject();
}

void BuildMiniature(GameObject& root, DashboardManager& manager) {
    auto* rect = GameObject::Create("Miniature", root.transform())->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetSizeDelta({220, 100});
    auto* button = rect->gameObject()->AddComponent<DevDashboardMainButton>();
    button->iconImage = rect->gameObject()->AddComponent<Image>();
    button->iconImage->SetColor({0, 0, 0, 0.54f});
    button->FPS = Label(*rect->gameObject(), "FPS");
    button->dashboardManager = &manager;
    // Starts hidden; the manager gets the object itself, so it can be activated later.
    rect->gameObject()->SetActive(false);
    manager.miniatureView = rect->gameObject();
}

void BuildRoot(GameObject& root) {
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<Canvas>();
    // Puts the dashboard above canvases of a lower order, such as the loading screens at 100.
    canvas->SetSortingOrder(2000);
    auto* scaler = root.AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->SetReferenceResolution({1080, 1920});
    // The manager has to exist before the two builders run, because both write into its fields and
    // keep its address.
    auto* manager = root.AddComponent<DashboardManager>();
    manager->canvasScaler = scaler;
    GameObject* events = GameObject::Create("EventSystem", root.transform());
    events->AddComponent<EventSystem>();
    events->AddComponent<StandaloneInputModule>();
    BuildPanel(root, *manager);
    BuildMiniature(root, *manager);
}

}  // namespace

Prefab DevDashboardTemplate() { return {DashboardInstance::kTemplateKey, BuildRoot}; }

void RegisterDevDashboardTemplate() {
    // The entry carries the builder function, so registering creates no objects.
    Addressables::Catalog().AddTemplate(DashboardInstance::kTemplateKey, DevDashboardTemplate());
}

}  // namespace app::dashboard
