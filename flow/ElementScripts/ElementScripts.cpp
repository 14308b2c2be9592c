/*
 * Makes the game's element classes known to the flow runtime through one ElementType::Of call per
 * class. The results are dropped because the calls are made for the registration itself.
 * AddCommand later works from such an ElementType: its isUI flag picks the kind of command, and
 * the element is looked up by it in the controller's collection. The classes are named here as
 * template arguments, which is why their headers are included.
 */
#include "flow/ElementScripts/ElementScripts.h"

#include "flow/ElementScripts/GamePlayElement.h"
#include "flow/ElementScripts/GameTutorialElement.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/LoadingElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupGiftElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupLanguageElement.h"
#include "flow/ElementScripts/PopupLevelUpElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/ElementScripts/PopupLuckyWheelElement.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/ElementScripts/PopupOfferCarElement.h"
#include "flow/ElementScripts/PopupPurchaseBattlePassElement.h"
#include "flow/ElementScripts/PopupPurchaseVipCarElement.h"
#include "flow/ElementScripts/PopupQuitGameElement.h"
#include "flow/ElementScripts/PopupRateElement.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "flow/ElementScripts/PopupRenewKnockOutElement.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "flow/ElementScripts/PopupSettingElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/PopupStarterPackElement.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/ElementScripts/PopupTutorialNitroChallengeElement.h"
#include "flow/ElementScripts/PopupTutorialStreetRacingChallengeElement.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/ElementScripts/SelectFlagElement.h"
#include "flow/ElementScripts/UIInGameElement.h"

namespace Travion {

// A new element class needs both its include above and a call here. Including the header runs no
// code, as the element headers hold only class definitions. Registration therefore happens when
// the caller asks for it, not during static initialisation.
void RegisterElementScripts() {
    // This class and LoadingElement derive directly from TravionElement; the classes registered
    // after them derive from UIFlowElement. The base has to suit the command used: AddUICommand
    // casts the element to UIFlowElement, and a failed cast ends the add with an error log and a
    // null result.
    ElementType::Of<GamePlayElement>();
    ElementType::Of<LoadingElement>();
    ElementType::Of<UIInGameElement>();
    ElementType::Of<MainMenuElement>();
    ElementType::Of<GarageElement>();
    ElementType::Of<GameTutorialElement>();
    ElementType::Of<LevelCompletedElement>();
    ElementType::Of<NitroMainMenuElement>();
    ElementType::Of<NitroLevelCompletedElement>();
    ElementType::Of<MainMenuStreetRacingElement>();
    ElementType::Of<PopupStreetRacingCompletedElement>();
    ElementType::Of<PopupKnockOutCompletedElement>();
    ElementType::Of<PopupStartKnockOutElement>();
    ElementType::Of<PopupRenewKnockOutElement>();
    ElementType::Of<PopupChallengeElement>();
    ElementType::Of<PopupLoseNitroChallengeElement>();
    ElementType::Of<PopupTutorialNitroChallengeElement>();
    ElementType::Of<PopupTutorialStreetRacingChallengeElement>();
    ElementType::Of<PopupGiftElement>();
    ElementType::Of<PopupRewardChestElement>();
    ElementType::Of<PopupSuggestElement>();
    ElementType::Of<RewardElement>();
    // Only the class is registered. The ActiveData struct declared inside it, as in
    // PopupUnlockFeatureElement, is payload for a single add and needs no entry of its own.
    ElementType::Of<PopupDailyBonusElement>();
    ElementType::Of<PopupUnlockFeatureElement>();
    ElementType::Of<PopupBattlePassElement>();
    ElementType::Of<PopupPurchaseBattlePassElement>();
    ElementType::Of<PopupPurchaseVipCarElement>();
    ElementType::Of<PopupOfferCarElement>();
    ElementType::Of<PopupStarterPackElement>();
    ElementType::Of<PopupLuckyWheelElement>();
    ElementType::Of<PopupStoreElement>();
    ElementType::Of<PopupRemoveAdsElement>();
    ElementType::Of<PopupSettingElement>();
    ElementType::Of<PopupLanguageElement>();
    ElementType::Of<SelectFlagElement>();
    ElementType::Of<PopupRateElement>();
    ElementType::Of<PopupNotificationElement>();
    ElementType::Of<PopupQuitGameElement>();
    ElementType::Of<PopupLevelUpElement>();
}

}  // namespace Travion
