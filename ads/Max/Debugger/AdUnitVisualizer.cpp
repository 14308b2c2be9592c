/*
 * Shows one ad unit as a row in the debug panel. SetAdUnit stores a reference and writes the fixed
 * id text; Update then polls the unit for its state and price, and a click acts on the state at
 * that moment. Each text field is optional, and a vanished unit leaves the row as it last was.
 */
#include "ads/Max/Debugger/AdUnitVisualizer.h"

#include "ads/Max/AdUnit/AdUnit.h"
#include "platform/text/NumberFormat.h"

namespace Morvik::Advertisement::Max {

engine::Color AdUnitVisualizer::StateColor(EAdUnitState state) {
    switch (state) {
        case EAdUnitState::Loading:
            return {1, 0.9216f, 0.0157f, 1};
        case EAdUnitState::Loaded:
            return {0, 1, 0, 1};
        case EAdUnitState::LoadFailed:
            return {1, 0, 0, 1};
        case EAdUnitState::Displayed:
            return {0, 1, 1, 1};
        // None, Showing, DisplayFailed and Hidden all end up white.
        default:
            return engine::Color::white();
    }
}

void AdUnitVisualizer::SetAdUnit(AdUnit* unit) {
    m_Unit = unit ? unit->Self() : engine::Ref<AdUnit>();
    // Passing null clears the reference but leaves the old id text in place.
    if (unit && txtId) txtId->SetText(unit->Identifier() + "\n" + unit->AdId());
}

AdUnit* AdUnitVisualizer::Unit() const {
    return m_Unit.Get();
}

void AdUnitVisualizer::Update() {
    const AdUnit* unit = Unit();
    if (!unit) return;
    const engine::Color color = StateColor(unit->State());
    if (txtState) {
        txtState->SetText(EnumName(unit->State()));
        // The colour is applied just on a change. The stored colour starts white, so a unit in
        // None leaves the text's own colour untouched at first.
        if (!(color == m_Color)) {
            m_Color = color;
            txtState->SetColor(color);
        }
    }
    if (txtRevenue)
        txtRevenue->SetText(unit->Ecpm() != 0 ? "$" + platform::NumberFormat::Format(unit->Ecpm(), "0.00")
                                              : "");
}

void AdUnitVisualizer::OnPointerClick(engine::PointerEventData&) {
    AdUnit* unit = Unit();
    if (!unit) return;
    switch (unit->State()) {
        case EAdUnitState::None:
        case EAdUnitState::LoadFailed:
            unit->Load(nullptr, nullptr);
            break;
        case EAdUnitState::Loaded:
            unit->Show();
            break;
        // Clicks are ignored in the other states, such as while a load is under way or the advert
        // is displayed.
        default:
            break;
    }
}

}  // namespace Morvik::Advertisement::Max
