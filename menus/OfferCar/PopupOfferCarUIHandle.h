#pragma once

#include <any>
#include <cstdint>

#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/Garage/Upgrade/OfferButton.h"
#include "menus/Home/PopupOfferCarData.h"

namespace state {
class EconomicEventChannelSO;
class FinanceDataSO;
class GamePlayDataSO;
class VehicleBodyDataSO;
}  // namespace state

namespace menus {

// The home screen's car offer: two bodies, each taken the way its catalogue entry unlocks (cash, watched
// adverts, or the VIP product in the store), and a rewarded advert for bonus cash.
class PopupOfferCarUIHandle : public Travion::TravionUICanvas {
public:
    using ActiveData = PopupOfferCarData;

    static constexpr int kFinanceSortingOrder = 6;  // the currency bar above the popup
    static constexpr int32_t kFreeCash = 200;       // the bonus advert's cash
    static constexpr float kToastOffset = 5.0f;

    void OnActiveWithData(const std::any& data) override;
    void OnRelease(bool isReleaseImmediately) override;
    // 0 takes body1, any other index body2.
    void OnClick_Purchase(int32_t index);
    void OnClick_WatchRewardedAds();

    const ActiveData& Data() const { return _data; }

    state::GamePlayDataSO* _gamePlayData = nullptr;                 // adverts watched per body
    OfferButton _offer1;                                            // body1's slot
    OfferButton _offer2;                                            // body2's slot
    engine::Ref<engine::GameObject> _body2UnlockAds;                // the watch-adverts row
    engine::Ref<engine::Text> _body2UnlockCost;                     // its progress
    engine::Ref<engine::Text> _freeCashAmount;                      // the bonus advert's cash
    engine::Ref<core::TapToContinueAnimation> _tapToContinue;       // closes the popup
    state::FinanceDataSO* _financeData = nullptr;                   // the wallet
    state::EconomicEventChannelSO* _economicDataChannel = nullptr;  // grants a taken body
    bool _gotoShopOnClose = false;                                  // the release opens the store

private:
    void SetUpOffer(OfferButton& offer, const state::VehicleBodyDataSO& body);
    void ShowAdsProgress(const state::VehicleBodyDataSO& body);
    void WatchAdvertFor(state::VehicleBodyDataSO* body);
    void GrantBody(state::VehicleBodyDataSO* body);

    ActiveData _data;  // the offered bodies, the currency bar and the home screen
};

}  // namespace menus
