#include "app/menus/MenuTemplates.h"

#include "app/menus/BattlePassTemplates.h"
#include "app/menus/GarageElementTemplate.h"
#include "app/menus/GiftPopupTemplate.h"
#include "app/menus/MainMenuTemplate.h"
#include "app/menus/RewardChestPopupTemplate.h"
#include "app/menus/RewardScreenTemplate.h"
#include "app/menus/SuggestPopupTemplate.h"
#include "app/menus/TutorialFocusTemplate.h"
#include "app/menus/UnlockFeaturePopupTemplate.h"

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
    BattlePassTemplates::Register();
}

}  // namespace app::menus
