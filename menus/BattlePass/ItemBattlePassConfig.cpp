/*
 * Decides how a pass reward is presented: its sprite, text and icon size. SetUpIcon reads the
 * reward at a level and asks Unlockable whether its type stands for a vehicle body, colour or
 * wheel. If the player already owns that item without the season's claim flag being set, cash is
 * shown in its place. Links between the data assets may be missing, and the lookups then give null
 * instead of failing.
 */
#include "menus/BattlePass/ItemBattlePassConfig.h"

#include <ranges>
#include <string>

#include "core/GameUtilities/ComponentUtilities.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"

namespace menus {
namespace {

using core::ItemType;
using state::BattlePassData;

state::VehicleBodyDataSO* LastBodyOfType(const state::VehicleBodyDatabase* bodies,
                                         state::VehicleUnlockType type) {
    if (!bodies) return nullptr;
    // Searching from the end makes the last body win when several share an unlock type. Null slots
    // are skipped.
    for (state::VehicleBodyDataSO* body : std::views::reverse(bodies->GetDataBase()))
        if (body && body->unlockType == type) return body;
    return nullptr;
}

state::VehicleColorDataSO* Color(const state::EconomicDataSO* catalogue, const char* id) {
    return catalogue && catalogue->colorData ? catalogue->colorData->GetColor(id, true) : nullptr;
}

}  // namespace

bool PassUnlock::Owned() const {
    // An item that could not be found counts as not owned, so the reward keeps its item label and
    // is not turned into cash.
    return item && item->isUnlock;
}

state::BattlePassData* ItemBattlePassConfig::Season() const {
    const state::GamePlayDataSO* gamePlay = m_BattlePassData ? m_BattlePassData->m_GamePlayData : nullptr;
    // The raw pointer does not keep the season record alive, so use it at once and do not store
    // it.
    return gamePlay && gamePlay->Data() ? gamePlay->Data()->BattlePassData().get() : nullptr;
}

std::optional<PassUnlock> ItemBattlePassConfig::Unlockable(ItemType type) const {
    const state::EconomicDataSO* catalogue =
        m_EconomicDataChannel ? m_EconomicDataChannel->Economic() : nullptr;
    const state::VehicleBodyDatabase* bodies = catalogue ? catalogue->bodyData : nullptr;
    // No result means an ordinary reward. A result whose item is null means the type is an unlock
    // but its database or entry was not found. The claim flag is a pointer to member, so it can be
    // applied to whichever season record is current.
    switch (type) {
        case ItemType::BattlePassP1:
            return PassUnlock{PassUnlock::Kind::Body,
                              LastBodyOfType(bodies, state::VehicleUnlockType::SS_PASS_1),
                              &BattlePassData::isClaimCarD3, kCarCashInstead, "ROAD SPEEDER"};
        case ItemType::BattlePassP2:
            return PassUnlock{PassUnlock::Kind::Body,
                              LastBodyOfType(bodies, state::VehicleUnlockType::SS_PASS_2),
                              &BattlePassData::isClaimCarD7, kCarCashInstead, "TRAIL BLAZER"};
        case ItemType::color_6:
            return PassUnlock{PassUnlock::Kind::Color, Color(catalogue, "c_6"),
                              &BattlePassData::isClaimColor6, kItemCashInstead, "NEW COLOR"};
        case ItemType::color_2:
            return PassUnlock{PassUnlock::Kind::Color, Color(catalogue, "c_2"),
                              &BattlePassData::isClaimColor2, kItemCashInstead, "NEW COLOR"};
        case ItemType::color_4:
            return PassUnlock{PassUnlock::Kind::Color, Color(catalogue, "c_4"),
                              &BattlePassData::isClaimColor4, kItemCashInstead, "NEW COLOR"};
        case ItemType::wheel_1:
            return PassUnlock{
                PassUnlock::Kind::Wheel,
                catalogue && catalogue->wheelData ? catalogue->wheelData->GetWheel("w_1", false) : nullptr,
                &BattlePassData::isClaimWheel1, kItemCashInstead, "NEW WHEEL"};
        default:
            return std::nullopt;
    }
}

void ItemBattlePassConfig::SetUpIcon(int32_t i, engine::Image* icon, engine::Text* text, bool isVip) {
    // A level out of range leaves the icon and text as they were. GetTotalLevel must not exceed
    // the size of battlePassItems, because the index below is not checked against the list itself.
    if (!m_BattlePassData || i < 0 || i >= m_BattlePassData->GetTotalLevel()) return;
    const state::BattlePassItem& item = m_BattlePassData->battlePassItems[static_cast<size_t>(i)];
    const ItemType type = isVip ? item.typeVip : item.typeFree;
    const int32_t amount = isVip ? item.amountVip : item.amountFree;
    engine::Sprite* sprite = m_ItemManager ? m_ItemManager->GetSprite(type) : nullptr;
    // Ordinary rewards keep these defaults: the item manager's sprite, the plain amount and the
    // normal size.
    std::string shown = std::to_string(amount);
    float size = kIconSize;
    if (type == ItemType::Cash) {
        sprite = m_CashSprite;
    } else if (const std::optional<PassUnlock> unlock = Unlockable(type)) {
        const BattlePassData* season = Season();
        // An owned item with its flag unset was obtained some other way, so cash and the
        // cashInstead amount are shown. With the flag set, the item's label stays although it is
        // owned. A missing season record counts as unset. The -> binds tighter than ->*, so the
        // flag is fetched from unlock before it is applied to season.
        if (unlock->Owned() && !(season && season->*unlock->claimFlag)) {
            sprite = m_CashSprite;
            shown = std::to_string(unlock->cashInstead);
        } else {
            shown = unlock->label;
            // Bodies and wheels get the larger size, while colours keep kIconSize.
            if (unlock->kind != PassUnlock::Kind::Color) size = kLargeIconSize;
        }
    }
    if (icon) {
        icon->SetSprite(sprite);
        core::ComponentUtilities::SetMaxSize(icon, size);
    }
    // Icon and text are independent, so a caller may pass null for either one.
    if (text) text->SetText(shown);
}

}  // namespace menus
