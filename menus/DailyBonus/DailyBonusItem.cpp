/*
 * Draws a day card from the rules object reached through the economy channel: the reward picture
 * and text first, then a look chosen by the slot's status. No state is cached, so switching the
 * card off and on again is enough to make it redraw.
 */
#include "menus/DailyBonus/DailyBonusItem.h"

#include "engine/math/Color.h"
#include "state/DailyBonus/DailyBonusConfig.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"

namespace menus {

// Null when the channel, its economy or the economy's config is missing; both kinds of day card
// then leave themselves as the template made them.
state::DailyBonusConfig* DailyBonusOf(const state::EconomicEventChannelSO* channel) {
    const state::EconomicDataSO* economy = channel ? channel->Economic() : nullptr;
    return economy ? economy->dailyBonusConfig : nullptr;
}

void DailyBonusItem::OnEnable() {
    const state::DailyBonusConfig* daily = DailyBonusOf(m_EconomicEventChannel);
    if (!daily) return;
    const state::DailyBonusConfig::RewardGraphic graphic = daily->GetRewardGraphic(m_DayId);
    if (engine::Image* icon = m_Icon.Get()) {
        icon->SetSprite(graphic.icon);
        icon->SetNativeSize();
    }
    if (engine::Text* amount = m_Amount.Get()) amount->SetText(graphic.text);
    const state::DailyBonusItemStatus status = daily->GetCurrentStatus(m_DayId);
    const bool claimed = status == state::DailyBonusItemStatus::CLAIMED;
    if (engine::GameObject* overlay = m_CollectView.Get()) overlay->SetActive(claimed);
    engine::Image* background = m_Background.Get();
    if (!background) return;
    if (claimed) {
        // Drops the background sprite that an earlier enable may have set, so the black tint falls
        // on the image's own sprite.
        background->SetOverrideSprite(nullptr);
        background->SetColor(engine::Color::black());
        return;
    }
    // White undoes the black left by an earlier claimed state.
    background->SetColor(engine::Color::white());
    background->SetOverrideSprite(status == state::DailyBonusItemStatus::CURRENT ? daily->currentBackground
                                                                                 : daily->normalBackground);
}

}  // namespace menus
