/*
 * Runs the popup that offers two car bodies for cash, adverts or a shop purchase, plus bonus cash
 * for an advert. OnActiveWithData stores the offer and sets up each button by its body's unlock
 * type; OnClick_Purchase follows the same type. The cash and advert routes meet in GrantBody,
 * while the VIP route only sets a flag and closes, leaving OnRelease to open the shop.
 */
#include "menus/OfferCar/PopupOfferCarUIHandle.h"

#include <string>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/Toast/SimpleNotification.h"
#include "services/KestrunTracking/POP_UP.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/RewardSendData.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace menus {
namespace {

using Kestrun::Tracking::POP_UP;
using state::VehicleUnlockType;

constexpr const char* kMainMenuPlacement = "main_menu";
constexpr const char* kUnlockPlacement = "pop_up_offer_car";
constexpr const char* kCashPlacement = "unlock_garage_offer";
constexpr const char* kCashGroup = "feature";
constexpr const char* kBodyAdvert = "buy_vehicle";
constexpr const char* kBonusAdvert = "offer_bonus_cash";
constexpr const char* kBonusPlacement = "upgrade_ads";
constexpr const char* kBonusGroup = "ads";

// An absent body gives an empty id, so the tracking calls also work with one offer or none.
std::string IdOf(const state::VehicleBodyDataSO* body) {
    return body ? body->id : std::string();
}

// The order matters only when switching on; a release passes one too, but it is ignored.
void SetSorting(const engine::Ref<engine::Canvas>& bar, bool on, int order) {
    engine::Canvas* canvas = bar.Get();
    if (!canvas) return;
    canvas->SetOverrideSorting(on);
    if (on) canvas->SetSortingOrder(order);
}

}  // namespace

void PopupOfferCarUIHandle::OnActiveWithData(const std::any& data) {
    // Data of another type becomes an empty offer: both bodies are null, and purchase clicks then
    // do nothing.
    _data = Convert<ActiveData>(data).value_or(ActiveData{});
    SetSorting(_data.financeCanvas, true, kFinanceSortingOrder);
    // Cleared on each opening, or an earlier VIP click would send a later plain close to the shop.
    _gotoShopOnClose = false;
    // Hidden before the offers are set up, because SetUpOffer shows it again for a body unlocked
    // by adverts.
    if (engine::GameObject* row = _body2UnlockAds.Get()) row->SetActive(false);
    if (engine::Text* bonus = _freeCashAmount.Get()) bonus->SetText("+" + std::to_string(kFreeCash));
    if (_data.body1) SetUpOffer(_offer1, *_data.body1);
    if (_data.body2) SetUpOffer(_offer2, *_data.body2);
    if (core::TapToContinueAnimation* tap = _tapToContinue.Get()) tap->ShowEnableClick();
}

void PopupOfferCarUIHandle::SetUpOffer(OfferButton& offer, const state::VehicleBodyDataSO& body) {
    offer.ShowBody(body);
    engine::Text* amount = offer.amount.Get();
    switch (body.unlockType) {
        case VehicleUnlockType::ADS:
            // Fills in the progress text before the row appears, so no old count is shown.
            ShowAdsProgress(body);
            if (engine::GameObject* row = _body2UnlockAds.Get()) row->SetActive(true);
            break;
        case VehicleUnlockType::VIP:
            if (amount)
                amount->SetText(
                    engine::LocalizationSettings::GetLocalizedString("KestrunString", "purchase"));
            break;
        default:
            if (amount) amount->SetText(OfferButton::CostText(body.unlockCost));
            break;
    }
}

// For an advert body unlockCost is a number of adverts, not money: 2 watched with a cost of 5
// shows as two out of five. Without saved data the count is 0.
void PopupOfferCarUIHandle::ShowAdsProgress(const state::VehicleBodyDataSO& body) {
    const int32_t watched = _gamePlayData ? _gamePlayData->GetCurrentVehicleAdsCount(body.id) : 0;
    if (engine::Text* progress = _body2UnlockCost.Get())
        progress->SetText(OfferButton::AdsProgressText(watched, body.unlockCost));
}

void PopupOfferCarUIHandle::OnClick_Purchase(int32_t index) {
    // Index 0 is the first offer; any other value means the second.
    state::VehicleBodyDataSO* body = index != 0 ? _data.body2 : _data.body1;
    if (!body) return;
    switch (body->unlockType) {
        case VehicleUnlockType::CASH: {
            const state::FinanceElementData* cash =
                _financeData ? _financeData->GetFinanceElement(state::FinanceType::Cash) : nullptr;
            // A balance equal to the cost is enough. Missing finance data is treated like too
            // little cash and shows the same message.
            if (!cash || static_cast<int32_t>(cash->Value()) < body->unlockCost) {
                // The message takes a viewport point, so the popup's world position is converted
                // through the UI camera.
                const engine::Vector2 point = engine::RectTransformUtility::WorldToViewportPoint(
                    Travion::FlowUICamera::instance(), transform()->position());
                SimpleNotification::ShowLocalize("not_enough_money", point, kToastOffset);
                return;
            }
            // The body is granted only if the deduction itself succeeds, so a failed payment gives
            // nothing.
            if (_financeData->DecreaseFinance(state::FinanceType::Cash, body->unlockCost, kCashPlacement,
                                              kCashGroup))
                GrantBody(body);
            break;
        }
        case VehicleUnlockType::VIP:
            // Set before the release, since OnRelease reads it to decide whether to open the shop.
            _gotoShopOnClose = true;
            ReleaseCanvas();
            break;
        case VehicleUnlockType::ADS:
            WatchAdvertFor(body);
            break;
        default:
            break;
    }
}

void PopupOfferCarUIHandle::WatchAdvertFor(state::VehicleBodyDataSO* body) {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    // The advert may outlast the popup or the body, so both are held as references and checked
    // when it ends. If either is gone, the view isn't counted.
    ads->ShowRewardAds(
        [self = engine::Ref<PopupOfferCarUIHandle>(this),
         watched = engine::Ref<state::VehicleBodyDataSO>(body)] {
            PopupOfferCarUIHandle* popup = self.Get();
            state::VehicleBodyDataSO* rewarded = watched.Get();
            if (!popup || !rewarded || !popup->_gamePlayData) return;
            // Passes the number of adverts needed; a true result grants the body, and otherwise
            // the row is updated with the new count.
            if (popup->_gamePlayData->UnlockVehicleByAds(rewarded->id, rewarded->unlockCost)) {
                popup->GrantBody(rewarded);
            } else {
                popup->ShowAdsProgress(*rewarded);
            }
        },
        kBodyAdvert);
}

// Expects the price to be paid already, in cash or adverts, as it checks nothing itself. It
// reports the unlock with both offered ids, then announces the body on the economy channel if
// there is one.
void PopupOfferCarUIHandle::GrantBody(state::VehicleBodyDataSO* body) {
    POP_UP::_UNLOCK_CAR_IN_POPUP_OFFER(body->id, kUnlockPlacement, IdOf(_data.body1), IdOf(_data.body2));
    if (_economicDataChannel) _economicDataChannel->UnlockBodyOffer(body);
}

void PopupOfferCarUIHandle::OnClick_WatchRewardedAds() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    // Captures the finance data but not the popup, so the bonus is still paid if the popup closes
    // during the advert.
    ads->ShowRewardAds(
        [finance = _financeData] {
            state::RewardSendData reward;
            reward.rewardType = state::RewardType::AdsReward;
            reward.rewards = {{core::ItemType::Cash, kFreeCash}};
            // The cash is added here, before the reward screen opens. The key returned goes along
            // with the reward; without finance data the entry is empty.
            reward.keyUpdate = {finance
                                    ? finance->IncreaseFinanceWithUiUpdateKey(
                                          state::FinanceType::Cash, kFreeCash, kBonusPlacement, kBonusGroup)
                                    : std::nullopt};
            Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(reward)).Build();
            // Comes after the cash is added, so the save includes it.
            state::GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
        },
        kBonusAdvert);
}

void PopupOfferCarUIHandle::OnRelease(bool) {
    StopAllCoroutines();
    SetSorting(_data.financeCanvas, false, kFinanceSortingOrder);
    // True only after a VIP purchase click, so any other way of closing stays on the home screen.
    if (_gotoShopOnClose)
        if (MainMenuManager* home = _data.mainMenuManager.Get()) home->OnClick_PopupShop();
    // Reported on every release, including one that leads on to the shop.
    POP_UP::_CLOSE(POP_UP::POP_UP_NAME::_unlock_car, kMainMenuPlacement, IdOf(_data.body1),
                   IdOf(_data.body2));
}

}  // namespace menus
