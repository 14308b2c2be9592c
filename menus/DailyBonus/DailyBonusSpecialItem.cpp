/*
 * Fills the seventh day's card from the daily bonus rules and picks its background by whether that
 * slot is the next claim.
 */
#include "menus/DailyBonus/DailyBonusSpecialItem.h"

#include "menus/DailyBonus/DailyBonusItem.h"
#include "state/DailyBonus/DailyBonusConfig.h"

namespace menus {

void DailyBonusSpecialItem::OnEnable() {
    const state::DailyBonusConfig* daily = DailyBonusOf(m_EconomicEventChannel);
    if (!daily) return;
    // Plain pointers for the rules object: entry i of both arrays belongs to the same reward, and
    // an unset template reference is passed on as null.
    std::array<engine::Image*, 4> icons{};
    std::array<engine::Text*, 4> texts{};
    for (size_t i = 0; i < icons.size(); ++i) {
        icons[i] = m_Icon[i].Get();
        texts[i] = m_Amount[i].Get();
    }
    daily->SetUpSpecialGraphicData(icons, texts);
    if (engine::Image* background = m_Background.Get())
        background->SetOverrideSprite(daily->GetCurrentStatus(kSlot) == state::DailyBonusItemStatus::CURRENT
                                          ? daily->currentBackground
                                          : daily->specialBackground);
}

}  // namespace menus
