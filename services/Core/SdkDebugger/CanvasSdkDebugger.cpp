/*
 * Shows the debug canvas and fills its two grids. ShowVisualizer loads the template and
 * instantiates it if no canvas exists, and otherwise just activates the existing one. Awake then
 * builds the check rows first and the category panels second, from instances the component keeps.
 * A panel that cannot be built leaves a warning, and the loop goes on to the next category.
 */
#include "services/Core/SdkDebugger/CanvasSdkDebugger.h"

#include <exception>
#include <string>

#include "engine/assets/PrefabAsset.h"
#include "engine/assets/Resources.h"
#include "engine/log/Debug.h"
#include "services/Core/SdkDebugger/DebuggerElement.h"
#include "services/Core/SdkDebugger/ValidatorElement.h"
#include "services/Core/Utility/InterfaceInheritorFinder.h"

namespace Morvik {
namespace {

// Destroys the children now, last first.
void ClearChildren(engine::Transform* grid) {
    if (!grid) return;
    // Counts down because an immediate destroy shifts the later children; counting up would skip
    // every other child.
    for (int i = grid->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(grid->GetChild(i)->gameObject());
}

}  // namespace

void CanvasSdkDebugger::ShowVisualizer() {
    // The reference is also empty after the canvas was destroyed, so the next show builds a new
    // one.
    if (!_instance) {
        const auto* asset = engine::Resources::Load<engine::PrefabAsset>(kTemplateName);
        if (!asset || !asset->prefab) {
            engine::Debug::LogError("CanvasSdkDebugger template not found in Resources.");
            return;
        }
        _instance = engine::Instantiate(asset->prefab);
    }
    // Activating a closed canvas redraws the category panels through DebuggerElement::OnEnable;
    // the set of checks and categories stays as Awake found it.
    if (engine::GameObject* canvas = _instance.Get()) canvas->SetActive(true);
}

void CanvasSdkDebugger::Awake() {
    BuildValidators();
    BuildCategories();
}

void CanvasSdkDebugger::BuildValidators() {
    ClearChildren(validationGrid.Get());
    _validators = InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IValidator>();
    for (const std::shared_ptr<IValidator>& validator : _validators) {
        engine::GameObject* row = engine::Instantiate(elementTemplate, validationGrid.Get());
        if (!row) continue;
        // The row gets a raw pointer, so _validators has to keep the check alive while the row may
        // use it.
        if (auto* element = row->GetComponent<ValidatorElement>()) element->Set(validator.get());
    }
}

void CanvasSdkDebugger::BuildCategories() {
    ClearChildren(categoryGrid.Get());
    _categories = InterfaceInheritorFinder::CreateInstancesOfAllInheritors<IDebuggerCategory>();
    for (const std::shared_ptr<IDebuggerCategory>& category : _categories) {
        const std::string failure = BuildPanel(category);
        if (!failure.empty())
            engine::Debug::LogWarning("Failed to create category element for " + category->Name() + ": " +
                                      failure);
    }
}

std::string CanvasSdkDebugger::BuildPanel(const std::shared_ptr<IDebuggerCategory>& category) {
    engine::GameObject* panel = engine::Instantiate(debuggerElementTemplate, categoryGrid.Get());
    auto* element = panel ? panel->GetComponent<DebuggerElement>() : nullptr;
    if (!element) return "the panel template has no DebuggerElement";
    // Has to precede DrawDebugger, which draws nothing without a category.
    element->Set(category);
    // The category's own code draws its fields and buttons.
    try {
        element->DrawDebugger();
    } catch (const std::exception& e) {
        // Becomes the reason in the warning of BuildCategories. Rows added before the exception
        // stay in the panel.
        return e.what();
    }
    return {};
}

}  // namespace Morvik
