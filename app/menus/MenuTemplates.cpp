/*
 * Registers the menu screens by calling each template class in turn, with no state kept between
 * the calls and no result passed back. A new screen needs its header included and its own Register
 * line in this list.
 */
#include "app/menus/MenuTemplates.h"

#include "app/menus/BattlePassTemplates.h"
#include "app/menus/DailyBonusPopupTemplate.h"
#include "app/menus/GarageElementTemplate.h"
#include "app/menus/GiftPopupTemplate.h"
#include "app/menus/LuckyWheelPopupTemplate.h"
#include "app/menus/MainMenuTemplate.h"
#include "app/menus/OfferCarPopupTemplate.h"
#include "app/menus/RemoveAdsPopupTemplate.h"
#include "app/menus/RewardChestPopupTemplate.h"
#include "app/menus/RewardScreenTemplate.h"
#include "app/menus/StarterPackPopupTemplate.h"
#include "app/menus/StorePopupTemplate.h"
#include "app/menus/SuggestPopupTemplate.h"
#include "app/menus/TutorialFocusTemplate.h"
#include "app/menus/UnlockFeaturePopupTemplate.h"
#include "app/menus/VipCarPopupTemplate.h"

namespace app::menus {

void RegisterMenuTemplates() {
    RewardScreenTemplate::Register();
    UnlockFeaturePopupTemplate::Register();
    TutorialFocusTemplate::Register();
    SuggestPopupTemplate::Register();
    RewardChestPopupTemplate::Register();
    GiftPopupTemplate::Register();
    GarageElementTemplate::Register();
    MainMenuTemplate::Register();
    StarterPackPopupTemplate::Register();
    StorePopupTemplate::Register();
    RemoveAdsPopupTemplate::Register();
    // This call runs the template's Build straight away and hands the finished prefab to the
    // Addressables catalog, so the cost of making it falls here and not at the popup's first
    // opening.
    OfferCarPopupTemplate::Register();
    VipCarPopupTemplate::Register();
    DailyBonusPopupTemplate::Register();
    LuckyWheelPopupTemplate::Register();
    BattlePassTemplates::Register();
}

}  // namespace app::menus
