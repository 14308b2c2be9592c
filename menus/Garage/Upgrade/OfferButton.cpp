/*
 * Fills one offer slot from a body's data and formats its two price texts; the sprite tag leads in
 * the advert progress and trails in the cash price.
 */
#include "menus/Garage/Upgrade/OfferButton.h"

#include <fmt/format.h>

#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace menus {

std::string OfferButton::AdsProgressText(int32_t watched, int32_t cost) {
    return fmt::format("<sprite=0> {}/{}", watched, cost);
}

std::string OfferButton::CostText(int32_t cost) {
    return fmt::format("{} <sprite=0>", cost);
}

void OfferButton::ShowBody(const state::VehicleBodyDataSO& body) const {
    if (engine::Text* text = name.Get()) text->SetText(body.bodyName);
    if (core::LocalizedTextComponent* speed = content.Get()) {
        // Number and unit both come from SpeedUnitsUtility, so they match.
        speed->SetVariable("mph", int64_t{core::SpeedUnitsUtility::Convert(body.MaxSpeedUpgrade())});
        speed->SetVariable("units", core::SpeedUnitsUtility::UnitsString());
        speed->RefreshString();
    }
    if (engine::Image* image = icon.Get()) image->SetSprite(body.graphic);
}

}  // namespace menus
