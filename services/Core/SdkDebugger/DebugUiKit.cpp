/*
 * Builds the pieces of the debug overlays from engine components, with shared sizes taken from the
 * class constants. Area and Label create a child and return a component of it, while Overlay, Row,
 * Column and FixedHeight equip the object they are given. The larger pieces combine these:
 * TwoColumns puts two labels in a row, and Header puts a label and an action button in an area.
 * Column adds no rect transform, unlike Row, so its callers prepare one first.
 */
#include "services/Core/SdkDebugger/DebugUiKit.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Morvik {
namespace {

// The group sizes its children both ways and shares spare width among them, but not spare height.
// Rows therefore keep the height set by FixedHeight instead of spreading over the column.
template <class Group>
void Stack(engine::GameObject& object) {
    auto* group = object.AddComponent<Group>();
    group->SetSpacing(DebugUiKit::kSpacing);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(false);
}

}  // namespace

engine::RectTransform* DebugUiKit::Rect(engine::GameObject& object) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    return rect ? rect : object.AddComponent<engine::RectTransform>();
}

void DebugUiKit::Overlay(engine::GameObject& root) {
    Rect(root);
    root.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
    auto* scaler = root.AddComponent<engine::CanvasScaler>();
    scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    // Sizes are in units of this portrait resolution. On a screen of 2160 by 3840 the scale is 2,
    // so a row of 56 units takes 112 pixels.
    scaler->SetReferenceResolution({1080, 1920});
    root.AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.85f});
}

engine::RectTransform* DebugUiKit::Area(engine::GameObject& parent, const std::string& name,
                                        engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                        float topInset) {
    engine::RectTransform* rect =
        engine::GameObject::Create(name, parent.transform())->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin({kSpacing, kSpacing});
    // Offsets count from the anchors, so negative values move the upper right corner inwards: 8
    // from the right and topInset down.
    rect->SetOffsetMax({-kSpacing, -topInset});
    return rect;
}

engine::Text* DebugUiKit::Label(engine::GameObject& parent, const std::string& name,
                                engine::TextAnchor alignment) {
    engine::GameObject* object = engine::GameObject::Create(name, parent.transform());
    object->AddComponent<engine::RectTransform>();
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(alignment);
    // Labels stay out of pointer hit tests, so the text on a button does not cover the button's
    // own image.
    text->SetRaycastTarget(false);
    return text;
}

void DebugUiKit::Column(engine::GameObject& object) {
    Stack<engine::VerticalLayoutGroup>(object);
}

void DebugUiKit::Row(engine::GameObject& object, float height) {
    Rect(object);
    Stack<engine::HorizontalLayoutGroup>(object);
    FixedHeight(object, height);
}

void DebugUiKit::FixedHeight(engine::GameObject& object, float height) {
    // A preferred height is a request that the parent's layout group reads, not a size set
    // directly.
    object.AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

std::pair<engine::Text*, engine::Text*> DebugUiKit::TwoColumns(engine::GameObject& row) {
    Row(row);
    // Braced initialisation runs left to right, so "Name" becomes the first child and the
    // horizontal group puts it on the left.
    return {Label(row, "Name", engine::TextAnchor::MiddleLeft),
            Label(row, "Value", engine::TextAnchor::MiddleRight)};
}

engine::Prefab DebugUiKit::ActionButton() {
    return {"Button", [](engine::GameObject& object) {
                Rect(object);
                object.AddComponent<engine::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1.0f});
                object.AddComponent<engine::Button>();
                FixedHeight(object, kRowHeight);
                engine::RectTransform* label =
                    Label(object, "Label", engine::TextAnchor::MiddleCenter)->rectTransform();
                // Anchors in opposite corners and a zero size delta make the label fill the button
                // at any size.
                label->SetAnchorMin({0, 0});
                label->SetAnchorMax({1, 1});
                label->SetSizeDelta({0, 0});
            }};
}

engine::GameObject* DebugUiKit::Header(engine::GameObject& root, const std::string& title) {
    engine::RectTransform* header = Area(root, "Header", {0, 1}, {1, 1}, 0.0f);
    // Both anchors lie on the top edge, so the offsets alone give the height. This replaces the
    // lower offset of 8 set by Area with -120, making a strip 120 units high.
    header->SetOffsetMin({kSpacing, -kHeaderHeight});
    Stack<engine::HorizontalLayoutGroup>(*header->gameObject());
    Label(*header->gameObject(), "Title", engine::TextAnchor::MiddleLeft)->SetText(title);
    // The button comes back without a click handler; the caller adds its own.
    engine::GameObject* close = engine::Instantiate(ActionButton(), header);
    close->GetComponentInChildren<engine::Text>()->SetText("Close");
    return close;
}

}  // namespace Morvik
