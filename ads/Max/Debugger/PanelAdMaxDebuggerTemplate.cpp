/*
 * Describes the debug panel and its unit rows in code, each as a prefab made of a name and a
 * function that furnishes an object. RegisterResource puts Panel() behind a loader under the name
 * that PanelAdMaxDebugger::Show loads. Instantiating it lays out the header, the strip of buttons
 * and two columns, adds the panel component and sets its references. UnitRow() is handed to that
 * component as the template it clones for each unit.
 */
#include "ads/Max/Debugger/PanelAdMaxDebuggerTemplate.h"

#include <memory>

#include "ads/Max/Debugger/AdUnitVisualizer.h"
#include "ads/Max/Debugger/PanelAdMaxDebugger.h"
#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/Core/SdkDebugger/DebugUiKit.h"

namespace Morvik::Advertisement::Max {

using engine::GameObject;

namespace {

// Relies on the kit's button prefab having a Text in its hierarchy and a Button on its root
// object.
engine::Button* LabelledButton(engine::Transform* parent, const char* label) {
    GameObject* button = engine::Instantiate(DebugUiKit::ActionButton(), parent);
    button->GetComponentInChildren<engine::Text>()->SetText(label);
    return button->GetComponent<engine::Button>();
}

// The inset from the top is header, one row and one spacing, the same sum that bounds the button
// strip in Panel(), so the unit rows begin below the buttons. Change both together.
engine::Transform* FormatColumn(GameObject& root, const char* name, engine::Vector2 min,
                                engine::Vector2 max) {
    engine::RectTransform* column = DebugUiKit::Area(
        root, name, min, max, DebugUiKit::kHeaderHeight + DebugUiKit::kRowHeight + DebugUiKit::kSpacing);
    DebugUiKit::Column(*column->gameObject());
    return column;
}

}  // namespace

engine::Prefab PanelAdMaxDebuggerTemplate::Panel() {
    return {
        PanelAdMaxDebugger::kResourceName, [](GameObject& root) {
            DebugUiKit::Overlay(root);
            GameObject* close = DebugUiKit::Header(root, "Network A units");
            engine::RectTransform* actions =
                DebugUiKit::Area(root, "Actions", {0, 1}, {1, 1}, DebugUiKit::kHeaderHeight);
            // Both vertical anchors lie on the top edge, so the strip gets no height from them;
            // this offset sets its lower edge at header + row + spacing below the top.
            actions->SetOffsetMin({DebugUiKit::kSpacing, -DebugUiKit::kHeaderHeight - DebugUiKit::kRowHeight -
                                                             DebugUiKit::kSpacing});
            DebugUiKit::Row(*actions->gameObject());

            // The references can be set after the component is added because Start, which reads
            // them, runs later.
            auto* panel = root.AddComponent<PanelAdMaxDebugger>();
            panel->rowTemplate = UnitRow();
            panel->btnClose = close->GetComponent<engine::Button>();
            panel->btnShowInterstitial = LabelledButton(actions, "Show interstitial");
            panel->btnShowRewarded = LabelledButton(actions, "Show rewarded");
            // The anchors split the width at 0.5: interstitials on the left, rewarded units on the
            // right.
            panel->interstitialContainer = FormatColumn(root, "Interstitials", {0, 0}, {0.5f, 1});
            panel->rewardedContainer = FormatColumn(root, "Rewarded", {0.5f, 0}, {1, 1});
        }};
}

engine::Prefab PanelAdMaxDebuggerTemplate::UnitRow() {
    return {"AdUnitVisualizer", [](GameObject& row) {
                DebugUiKit::Row(row, DebugUiKit::kRowHeight * 2.0f);
                row.AddComponent<engine::Image>()->SetColor({0.15f, 0.15f, 0.2f, 1.0f});
                // AddRows looks for the visualizer on the row's root, so it has to sit on this
                // object and not on a child.
                auto* visualizer = row.AddComponent<AdUnitVisualizer>();
                visualizer->txtId = DebugUiKit::Label(row, "Id", engine::TextAnchor::MiddleLeft);
                visualizer->txtState = DebugUiKit::Label(row, "State", engine::TextAnchor::MiddleCenter);
                visualizer->txtRevenue = DebugUiKit::Label(row, "Revenue", engine::TextAnchor::MiddleRight);
            }};
}

void PanelAdMaxDebuggerTemplate::RegisterResource() {
    // Registration builds nothing; the asset is made when the loader is called.
    engine::Resources::RegisterLoader(PanelAdMaxDebugger::kResourceName, [] {
        return std::make_unique<engine::PrefabAsset>(PanelAdMaxDebugger::kResourceName, Panel());
    });
}

}  // namespace Morvik::Advertisement::Max
