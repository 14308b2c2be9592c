/*
 * Describes the debug canvas as nested prefabs, each a name with a function that equips an object.
 * Canvas refers to the check row and the category panel, and the panel refers to the field row and
 * the action button, so registering Canvas alone brings in the others. DebugUiKit supplies the
 * layout, and the functions here hand the resulting texts, grids and templates to the components
 * that fill them later.
 */
#include "services/Core/SdkDebugger/CanvasSdkDebuggerTemplate.h"

#include <memory>

#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"
#include "services/Core/SdkDebugger/DebugUiKit.h"
#include "services/Core/SdkDebugger/DebuggerElement.h"
#include "services/Core/SdkDebugger/DebuggerElementField.h"
#include "services/Core/SdkDebugger/ValidatorElement.h"

namespace Morvik {

using engine::GameObject;
using engine::RectTransform;

engine::Prefab CanvasSdkDebuggerTemplate::Canvas() {
    return {"CanvasSdkDebugger", [](GameObject& root) {
                DebugUiKit::Overlay(root);
                GameObject* close = DebugUiKit::Header(root, "SDK Debugger");
                // Captures a Ref instead of the plain reference, so the handler can test whether
                // the canvas still exists. Closing only hides it, which lets ShowVisualizer
                // activate the same object again.
                close->GetComponent<engine::Button>()->onClick.Add([canvas = engine::Ref<GameObject>(&root)] {
                    if (canvas) canvas->SetActive(false);
                });

                // Anchors are fractions of the root: x from 0 to 0.5 is the left half. The top
                // inset keeps the area below the header.
                RectTransform* checks =
                    DebugUiKit::Area(root, "Validators", {0, 0}, {0.5f, 1}, DebugUiKit::kHeaderHeight);
                DebugUiKit::Column(*checks->gameObject());
                // Takes the right half. Each area is inset by 8 at the shared edge, which leaves a
                // gap of 16 between the columns.
                RectTransform* panels =
                    DebugUiKit::Area(root, "Categories", {0.5f, 0}, {1, 1}, DebugUiKit::kHeaderHeight);
                DebugUiKit::Column(*panels->gameObject());

                auto* debugger = root.AddComponent<CanvasSdkDebugger>();
                // CanvasSdkDebugger::Awake reads these four fields to build its rows and panels,
                // so it depends on this function having filled them.
                debugger->elementTemplate = ValidatorRow();
                debugger->debuggerElementTemplate = CategoryPanel();
                debugger->validationGrid = checks;
                debugger->categoryGrid = panels;
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::ValidatorRow() {
    return {"ValidatorElement", [](GameObject& row) {
                const auto [name, status] = DebugUiKit::TwoColumns(row);
                auto* element = row.AddComponent<ValidatorElement>();
                element->txtName = name;
                element->txtStatus = status;
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::CategoryPanel() {
    return {"DebuggerElement", [](GameObject& panel) {
                DebugUiKit::Rect(panel);
                DebugUiKit::Column(panel);
                // The panel takes the height its content asks for, so it grows with the number of
                // rows in the grid.
                panel.AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(
                    engine::ContentSizeFitter::FitMode::PreferredSize);
                engine::Text* title =
                    DebugUiKit::Label(panel, "CategoryName", engine::TextAnchor::MiddleCenter);
                DebugUiKit::FixedHeight(*title->gameObject(), DebugUiKit::kRowHeight);
                // Rows and buttons get a container of their own, so DebuggerElement can replace
                // them while the title stays above.
                GameObject* grid = GameObject::Create("Grid", panel.transform());
                DebugUiKit::Rect(*grid);
                DebugUiKit::Column(*grid);

                auto* element = panel.AddComponent<DebuggerElement>();
                element->txtCategoryName = title;
                element->btnTemplate = ActionButton();
                element->debuggerElementField = FieldRow();
                element->grid = grid->transform();
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::FieldRow() {
    return {"DebuggerElementField", [](GameObject& row) {
                const auto [title, value] = DebugUiKit::TwoColumns(row);
                auto* field = row.AddComponent<DebuggerElementField>();
                field->title = title;
                field->value = value;
            }};
}

engine::Prefab CanvasSdkDebuggerTemplate::ActionButton() {
    // The button's only text is its label child, which DebuggerElement finds with
    // GetComponentInChildren.
    return DebugUiKit::ActionButton();
}

void CanvasSdkDebuggerTemplate::RegisterResource() {
    // Registers only a loader; the asset is made when the loader runs. The key is the name
    // ShowVisualizer loads, so this must come before the first show that relies on it.
    engine::Resources::RegisterLoader(CanvasSdkDebugger::kTemplateName, [] {
        return std::make_unique<engine::PrefabAsset>(CanvasSdkDebugger::kTemplateName, Canvas());
    });
}

}  // namespace Morvik
