/*
 * Shows the product's price and sells it, reporting both the opening and the purchase with the
 * same user-click flag. What follows a purchase runs only after the grant has succeeded.
 */
#include "menus/RemoveAds/PopupRemoveAdsManager.h"

#include "menus/Home/MainMenuUIUpdate.h"
#include "menus/Purchase/StorePurchase.h"
#include "services/KestrunTracking/PackTracking.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace menus {

void PopupRemoveAdsManager::OnActiveWithData(const std::any& data) {
    // Data that holds no bool counts as an opening the player did not ask for.
    isUserClick = Convert<bool>(data).value_or(false);
    Kestrun::Tracking::PackTracking::_SHOW_POPUP_IAP(isUserClick, kPopupName, kPlacement);
    if (engine::Text* price = priceText.Get()) price->SetText(StorePurchase::PriceText(kProductId));
}

void PopupRemoveAdsManager::OnClickPurchase() {
    StorePurchase::BuyOffer(economicEvent, storeConfig ? storeConfig->GetConfig(kProductId) : nullptr,
                            [self = engine::Ref<PopupRemoveAdsManager>(this), userClick = isUserClick] {
                                Kestrun::Tracking::PackTracking::_PURCHASE_POPUP_IAP(userClick, kPopupName,
                                                                                     kPlacement, kProductId);
                                MainMenuUIUpdate::ResetUpdate();
                                // Only closing needs the popup; the report and the home refresh
                                // happen even if it is already gone.
                                if (PopupRemoveAdsManager* popup = self.Get()) popup->ReleaseCanvas();
                            });
}

}  // namespace menus
