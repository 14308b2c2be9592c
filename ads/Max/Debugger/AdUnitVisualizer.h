#pragma once

#include <memory>

#include "ads/Max/AdUnit/EAdUnitState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace Morvik::Advertisement::Max {

class AdUnit;

// One row of the unit panel: id, state (coloured) and price of a unit, refreshed every frame; a click
// loads an idle or failed unit and shows a loaded one.
class AdUnitVisualizer : public engine::Component, public engine::IPointerClickHandler {
public:
    static engine::Color StateColor(EAdUnitState state);

    // Keeps the unit and writes its identifier and id.
    void SetAdUnit(AdUnit* unit);
    // The shown unit, or none once it is gone.
    AdUnit* Unit() const;

    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    engine::Ref<engine::Text> txtId;       // identifier, line break, ad-unit id
    engine::Ref<engine::Text> txtState;    // the state's name
    engine::Ref<engine::Text> txtRevenue;  // "$" and the eCPM, empty at 0

private:
    engine::Ref<AdUnit> m_Unit;                      // the shown unit, owned by its provider
    engine::Color m_Color = engine::Color::white();  // colour applied to txtState
};

}  // namespace Morvik::Advertisement::Max
