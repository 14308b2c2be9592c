#include "services/Core/SdkDebugger/CanvasSdkDebuggerTemplate.h"

#include <memory>
#include <string>

#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"
#include "services/Core/SdkDebugger/DebuggerElement.h"
#include "services/Core/SdkDebugger/DebuggerElementField.h"
#include "services/Core/SdkDebugger/ValidatorElement.h"

namespace Morvik {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

constexpr int kSortingOrder = 1000;      // above every game screen
constexpr float kHeaderHeight = 120.0f;  // title bar with the close button
constexpr float kRowHeight = 56.0f;      // check rows, field rows and buttons
constexpr float kSpacing = 8.0f;
constexpr float kFontSize = 32.0f;

RectTransform* Rect(GameObject& object) {
    auto* rect = object.GetComponent<RectTransform>();
    return rect ? rect : object.AddComponent<RectTransform>();
}

// A child rect spanning the parent between two anchors, inset from the top.
RectTransform* Area(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                    float topInset) {
    RectTransform* rect = GameObject::Create(name, parent.transform())->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetOffsetMin({kSpacing, kSpacing});
    rect->SetOffsetMax({-kSpacing, -topInset});
    return rect;
}

engine::Text* Label(GameObject& parent, const std::string& name, engine::TextAnchor alignment) {
    GameObject* object = GameObject::Create(name, parent.transform());
    object->AddComponent<RectTransform>();
    auto* text = object->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

template <class Group>
Group* Stack(GameObject& object, bool controlWidth) {
    auto* group = object.AddComponent<Group>();
    group->SetSpacing(kSpacing);
    group->SetChildControlWidth(controlWidth);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandWidth(true);
    group->SetChildForceExpandHeight(false);
    return group;
}

void FixedHeight(GameObject& object, float height) {
    object.AddComponent<engine::LayoutElement>()->SetPreferredHeight(height);
}

// A row of two texts: a name on the left, a value on the right.
std::pair<engine::Text*, engine::Text*> TwoColumns(GameObject& row) {
    Rect(row);
    Stack<engine::HorizontalLayoutGroup>(row, true);
    FixedHeight(row, kRowHeight);
    return {Label(row, "Name", engine::TextAnchor::MiddleLeft),
            Label(row, "Value", engine::TextAnchor::MiddleRight)};
}

}  // namespace

engine::Prefab CanvasSdkDebuggerTemplate::Canvas() {
    return {
        "CanvasSdkDebugger", [](GameObject& root) {
            Rect(root);
            root.AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
            auto* scaler = root.AddComponent<engine::CanvasScaler>();
            scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({1080, 1920});
            root.AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.85f});

            RectTransform* header = Area(root, "Header", {0, 1}, {1, 1}, 0.0f);
            header->SetOffsetMin({kSpacing, -kHeaderHeight});
            Stack<engine::HorizontalLayoutGroup>(*header->gameObject(), true);
            Label(*header->gameObject(), "Title", engine::TextAnchor::MiddleLeft)->SetText("SDK Debugger");
            GameObject* close = engine::Instantiate(ActionButton(), header);
            close->GetComponentInChildren<engine::Text>()->SetText("Close");
            close->GetComponent<engine::Button>()->onClick.Add([canvas = engine::Ref<GameObject>(&root)] {
                if (canvas) canvas->SetActive(false);
            });

            RectTransform* checks = Area(root, "Validators", {0, 0}, {0.5f, 1}, kHeaderHeight);
            Stack<engine::VerticalLayoutGroup>(*checks->gameObject(), true);
            RectTransform* panels = Area(root, "Categories", {0.5f, 0}, {1, 1}, kHeaderHeight);
            Stack<engine::VerticalLayoutGroup>(*panels->gameObject(), true);

            auto* debugger = root.AddComponent<CanvasSdkDebugger>();
            debugger->elementTemplate = ValidatorRow();
            debugger->debuggerElementTemplate = CategoryPanel();
            debugger->validationGrid = checks;
            debugger->categoryGrid = panels;
        }};
}

engine::Prefab CanvasSdkDebuggerTemplate::ValidatorRow() {
    return {"ValidatorElement", [](GameObject& row) {
                const auto [name, status] = TwoColumns(row);
                auto* element = row.AddComponent<ValidatorElement>();
                element->txtName = name;
                element->txtStatus = status;
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::CategoryPanel() {
    return {"DebuggerElement", [](GameObject& panel) {
                Rect(panel);
                Stack<engine::VerticalLayoutGroup>(panel, true);
                panel.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
                    engine::ContentSizeFitter::FitMode::PreferredSize);
                engine::Text* title = Label(panel, "CategoryName", engine::TextAnchor::MiddleCenter);
                FixedHeight(*title->gameObject(), kRowHeight);
                GameObject* grid = GameObject::Create("Grid", panel.transform());
                Rect(*grid);
                Stack<engine::VerticalLayoutGroup>(*grid, true);

                auto* element = panel.AddComponent<DebuggerElement>();
                element->txtCategoryName = title;
                element->btnTemplate = ActionButton();
                element->debuggerElementField = FieldRow();
                element->grid = grid->transform();
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::FieldRow() {
    return {"DebuggerElementField", [](GameObject& row) {
                const auto [title, value] = TwoColumns(row);
                auto* field = row.AddComponent<DebuggerElementField>();
                field->title = title;
                field->value = value;
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::ActionButton() {
    return {"Button", [](GameObject& object) {
                Rect(object);
                object.AddComponent<engine::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1.0f});
                object.AddComponent<engine::Button>();
                FixedHeight(object, kRowHeight);
                RectTransform* label =
                    Label(object, "Label", engine::TextAnchor::MiddleCenter)->rectTransform();
                label->SetAnchorMin({0, 0});
                label->SetAnchorMax({1, 1});
                label->SetSizeDelta({0, 0});
            }};
}

void CanvasSdkDebuggerTemplate::RegisterResource() {
    engine::Resources::RegisterLoader(CanvasSdkDebugger::kTemplateName, [] {
        return std::make_unique<engine::PrefabAsset>(CanvasSdkDebugger::kTemplateName, Canvas());
    });
}

}  // namespace Morvik
