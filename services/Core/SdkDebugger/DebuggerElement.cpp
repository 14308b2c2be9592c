/*
 * Draws one debug category into its panel and keeps track of the objects it made. Set only stores
 * the category, so the first drawing needs a call to DrawDebugger afterwards. Later activations
 * draw again through OnEnable, which refreshes the values.
 */
#include "services/Core/SdkDebugger/DebuggerElement.h"

#include <utility>

#include "engine/ui/Button.h"
#include "services/Core/SdkDebugger/DebuggerElementField.h"

namespace Morvik {

void DebuggerElement::Set(std::shared_ptr<IDebuggerCategory> category) {
    _category = std::move(category);
}

void DebuggerElement::DrawDebugger() {
    if (!_category) return;
    if (txtCategoryName) txtCategoryName->SetText(_category->Name());
    // Has to come before the new rows are added, as both drawings use the same list.
    DestroyDynamicElements();
    for (const DebuggerField& field : _category->Fields()) AddField(field);
    for (const DebuggerButton& button : _category->Buttons()) AddButton(button);
}

void DebuggerElement::OnEnable() {
    if (_category) DrawDebugger();
}

void DebuggerElement::OnDestroy() {
    DestroyDynamicElements();
}

// Gone at the end of the frame.
void DebuggerElement::DestroyDynamicElements() {
    // A reference may be empty already if the object was destroyed elsewhere.
    for (const engine::Ref<engine::GameObject>& element : _dynamicElements)
        if (element) engine::Object::Destroy(element.Get());
    _dynamicElements.clear();
}

void DebuggerElement::AddField(const DebuggerField& field) {
    engine::GameObject* row = engine::Instantiate(debuggerElementField, grid.Get());
    if (!row) return;
    row->SetActive(true);
    // Tracked before it is filled, so the next drawing removes it even if it has no
    // DebuggerElementField.
    _dynamicElements.emplace_back(row);
    if (auto* element = row->GetComponent<DebuggerElementField>()) element->Set(field.Name, field.Value);
}

void DebuggerElement::AddButton(const DebuggerButton& button) {
    engine::GameObject* object = engine::Instantiate(btnTemplate, grid.Get());
    if (!object) return;
    object->SetActive(true);
    _dynamicElements.emplace_back(object);
    if (auto* label = object->GetComponentInChildren<engine::Text>()) label->SetText(button.Name);
    // A button without an action still appears, but gets no click handler.
    if (!button.Action) return;
    if (auto* control = object->GetComponent<engine::Button>()) control->onClick.Add(button.Action);
}

}  // namespace Morvik
