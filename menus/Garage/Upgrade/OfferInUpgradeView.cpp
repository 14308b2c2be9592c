/*
 * Picks three cars to offer, lets the player try each one in the garage, and unlocks them for cash
 * or watched adverts. ShowOffer has to succeed first: it fills the slots in _body, which the click
 * handlers index and ignore while null. A preview overwrites the garage selection in the player
 * vehicle, and going back restores it from the current gameplay vehicle. Both purchase paths end
 * in RewardOffer. Slot tweens carry the view as their id, so they can be stopped together.
 */
#include "menus/Garage/Upgrade/OfferInUpgradeView.h"

#include "core/Seams/RewardedAdsHook.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "menus/Garage/GarageManager.h"
#include "menus/Toast/SimpleNotification.h"
#include "services/KestrunTracking/GameConfigOld.h"
#include "services/KestrunTracking/UPGRADE.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"

namespace menus {

using engine::Vector3;
using state::VehicleBodyDataSO;
using state::VehicleUnlockType;

namespace {

constexpr float kSlotSeconds = 0.15f;  // slots scaling and sliding
constexpr float kPreviewedScale = 1.075f;
constexpr float kOtherScale = 0.95f;
constexpr float kSlotSpacing = 335.0f;  // slot x at rest: (i - 1) × spacing
constexpr Vector3 kEffectPosition{-10.7f, -134.3f, 0.0f};
// Slot x during a preview: the row is the previewed slot, the column the slot being moved. With
// slot 0 previewed, it goes from -335 to -313.5 and the middle one from 0 to 21.5, while slot 2
// stays at 335. The last row mirrors this; the middle row equals the rest positions.
constexpr std::array<std::array<float, 3>, 3> kHighlightX{
    {{-313.5f, 21.5f, 335.0f}, {-335.0f, 0.0f, 335.0f}, {-335.0f, -21.5f, 313.5f}}};
constexpr float kToastOffset = 5.0f;

std::string IdOf(const VehicleBodyDataSO* body) {
    return body ? body->id : std::string();
}

}  // namespace

// The tween id is the view's own address, so this stops slot tweens still running when the view
// goes away.
void OfferInUpgradeView::OnDestroy() {
    engine::Tweens::Kill(this);
}

// Returns true only once three bodies are found and the view is activated. _body is filled after
// the third pick succeeds, so a false return leaves the slots null and the object's active state
// as it was.
bool OfferInUpgradeView::ShowOffer() {
    _currentPreviewIndex = -1;
    _body = {};
    if (_body3UnlockAds) _body3UnlockAds->SetActive(false);
    if (!_bodyDatabase) return false;
    const state::FinanceElementData* cashElement =
        _financeData ? _financeData->GetFinanceElement(state::FinanceType::Cash) : nullptr;
    const int32_t cash = cashElement ? static_cast<int32_t>(cashElement->Value()) : 0;
    state::VehicleBodyDatabase& database = *_bodyDatabase;
    VehicleBodyDataSO* first = database.GetCacheBodyOffer1(cash, nullptr, nullptr);
    if (!first) return false;
    // The cash offer query is the last resort for the second and third pick; the third tries the
    // adverts body first.
    VehicleBodyDataSO* second = database.GetHightestCostBody(first, nullptr);
    if (!second) second = database.GetCacheBodyOffer1(cash, first, nullptr);
    if (!second) return false;
    VehicleBodyDataSO* third = database.GetAdsBody();
    if (!third) third = database.GetHightestCostBody(first, second);
    if (!third) third = database.GetCacheBodyOffer1(cash, first, second);
    if (!third) return false;
    _body = {first, second, third};
    // Tracking gets the picks in the order they were chosen, while the slots use the sorted order:
    // costs 9000, 5000 and 7000 end up as 5000, 7000 and 9000.
    Kestrun::Tracking::UPGRADE::_TRIGGER_OFFER(first->id, second->id, third->id);
    // Ascending unlock cost; equal costs keep their order.
    for (size_t i = 1; i < _body.size(); ++i)
        for (size_t j = i; j > 0 && _body[j]->unlockCost < _body[j - 1]->unlockCost; --j)
            std::swap(_body[j], _body[j - 1]);
    for (int32_t i = 0; i < kSlots; ++i) DrawSlot(i);
    gameObject()->SetActive(true);
    return true;
}

// Needs a non-null body in the slot. The unlock button is turned on again because RewardOffer
// hides it. An adverts body shows its progress in _body3UnlockCost and leaves the slot's own
// amount untouched.
void OfferInUpgradeView::DrawSlot(int32_t index) {
    const VehicleBodyDataSO* body = _body[static_cast<size_t>(index)];
    OfferButton& slot = _offerContent[static_cast<size_t>(index)];
    if (slot.btnUnlock) slot.btnUnlock->SetActive(true);
    slot.ShowBody(*body);
    if (body->unlockType == VehicleUnlockType::ADS) {
        const int32_t watched = _gamePlayData ? _gamePlayData->GetCurrentVehicleAdsCount(body->id) : 0;
        if (_body3UnlockCost)
            _body3UnlockCost->SetText(OfferButton::AdsProgressText(watched, body->unlockCost));
        if (_body3UnlockAds) _body3UnlockAds->SetActive(true);
        return;
    }
    if (slot.amount) slot.amount->SetText(OfferButton::CostText(body->unlockCost));
}

void OfferInUpgradeView::HideOffer() {
    gameObject()->SetActive(false);
}

void OfferInUpgradeView::CloseBackToPlayerButton() {
    if (_backToPlayerCarButton) _backToPlayerCarButton->SetActive(false);
}

void OfferInUpgradeView::OnClick_Preview(int32_t index) {
    if (index < 0 || index >= kSlots || !_body[static_cast<size_t>(index)]) return;
    if (index == _currentPreviewIndex) {
        OnClick_BackPlayerCar();
        return;
    }
    // Must be set before HighlightAnimation, which uses it as an array index; -1 would read
    // outside the arrays.
    _currentPreviewIndex = index;
    if (_garageManager) _garageManager->UpdateView(false);
    HighlightAnimation();
    VehicleBodyDataSO* body = _body[static_cast<size_t>(index)];
    if (_playerVehicle) {
        _playerVehicle->SetGarageBody(body, false);
        _playerVehicle->SetGarageColor(body->defaultColor);
        if (ledDatabase) _playerVehicle->SetGarageLed(ledDatabase->GetDefault());
    }
    if (_garageManager) {
        _garageManager->PreviewOffer();
        _garageManager->DisableUpgradeButton();
    }
}

// Copies back body, colour and LED, the three things a preview replaces. With the index at -1
// again, the next click on any filled slot starts a preview.
void OfferInUpgradeView::OnClick_BackPlayerCar() {
    if (_garageManager) _garageManager->UpdateView(false);
    _currentPreviewIndex = -1;
    NormalAnimation();
    if (_playerVehicle) {
        const state::Vehicle& race = _playerVehicle->GetCurrentGameplayVehicle();
        _playerVehicle->SetGarageBody(race.body, false);
        _playerVehicle->SetGarageColor(race.color);
        _playerVehicle->SetGarageLed(race.led);
    }
    if (_garageManager) {
        _garageManager->PreviewOffer();
        _garageManager->DisableUpgradeButton();
    }
}

void OfferInUpgradeView::HighlightAnimation() {
    if (_backToPlayerCarButton) _backToPlayerCarButton->SetActive(true);
    // Tweens from an earlier click are stopped first, or they would keep pulling the same
    // containers towards their old targets.
    engine::Tweens::Kill(this);
    const auto previewed = static_cast<size_t>(_currentPreviewIndex);
    for (size_t i = 0; i < _offerContent.size(); ++i) {
        engine::RectTransform* container = _offerContent[i].container.Get();
        if (!container) continue;
        engine::TweenScale(container, i == previewed ? kPreviewedScale : kOtherScale, kSlotSeconds)
            .SetEase(engine::Ease::Linear)
            .SetId(this);
        const engine::Vector2 at{kHighlightX[previewed][i], container->anchoredPosition().y};
        engine::TweenAnchorPos(container, at, kSlotSeconds).SetEase(engine::Ease::Linear).SetId(this);
    }
    // As a child of the previewed container, the effect scales and slides along with it.
    if (engine::Transform* effect = _effect.Get()) {
        if (engine::RectTransform* container = _offerContent[previewed].container.Get()) {
            effect->SetParent(container, false);
            effect->SetLocalPosition(kEffectPosition);
        }
        effect->gameObject()->SetActive(true);
    }
}

void OfferInUpgradeView::NormalAnimation() {
    if (_backToPlayerCarButton) _backToPlayerCarButton->SetActive(false);
    if (_effect) _effect->gameObject()->SetActive(false);
    engine::Tweens::Kill(this);
    for (size_t i = 0; i < _offerContent.size(); ++i) {
        engine::RectTransform* container = _offerContent[i].container.Get();
        if (!container) continue;
        engine::TweenScale(container, 1.0f, kSlotSeconds).SetEase(engine::Ease::Linear).SetId(this);
        const engine::Vector2 at{(static_cast<float>(i) - 1.0f) * kSlotSpacing,
                                 container->anchoredPosition().y};
        engine::TweenAnchorPos(container, at, kSlotSeconds).SetEase(engine::Ease::Linear).SetId(this);
    }
}

void OfferInUpgradeView::OnClick_Purchase(int32_t index) {
    if (index < 0 || index >= kSlots) return;
    VehicleBodyDataSO* body = _body[static_cast<size_t>(index)];
    if (!body) return;
    if (body->unlockType == VehicleUnlockType::ADS) {
        core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
        if (!ads) return;
        // The outcome arrives in a callback, so the view and its game data are checked again
        // there. If UnlockVehicleByAds returns true the reward follows; otherwise the label shows
        // the current count, such as 2/3.
        ads->ShowRewardAds(
            [self = engine::Ref<OfferInUpgradeView>(this), index, body] {
                OfferInUpgradeView* view = self.Get();
                if (!view || !view->_gamePlayData) return;
                if (view->_gamePlayData->UnlockVehicleByAds(body->id, body->unlockCost)) {
                    view->RewardOffer(index);
                    return;
                }
                if (view->_body3UnlockCost)
                    view->_body3UnlockCost->SetText(OfferButton::AdsProgressText(
                        view->_gamePlayData->GetCurrentVehicleAdsCount(body->id), body->unlockCost));
            },
            "buy_vehicle");
        return;
    }
    if (body->unlockType != VehicleUnlockType::CASH || !_financeData) return;
    const state::FinanceElementData* cash = _financeData->GetFinanceElement(state::FinanceType::Cash);
    if (!cash || static_cast<int32_t>(cash->Value()) < body->unlockCost) {
        const engine::Vector2 point = engine::RectTransformUtility::WorldToViewportPoint(
            Travion::FlowUICamera::instance(), transform()->position());
        SimpleNotification::ShowLocalize("not_enough_money", point, kToastOffset);
        return;
    }
    // The reward depends on DecreaseFinance returning true, so a refused payment unlocks nothing.
    if (_financeData->DecreaseFinance(state::FinanceType::Cash, body->unlockCost, "unlock_garage_offer",
                                      "feature"))
        RewardOffer(index);
}

// Shared end of the advert and cash paths. Index and body are not checked here, so callers must
// have done it. The slot's unlock button stays hidden until DrawSlot shows it again.
void OfferInUpgradeView::RewardOffer(int32_t index) {
    VehicleBodyDataSO* body = _body[static_cast<size_t>(index)];
    if (_garageManager) {
        _garageManager->OnBodyUnlock(body, body->unlockType);
        _garageManager->DisableUpgradeButton();
    }
    if (engine::GameObject* button = _offerContent[static_cast<size_t>(index)].btnUnlock.Get())
        button->SetActive(false);
    Kestrun::Tracking::UPGRADE::_SHOW_OFFER(
        Kestrun::Tracking::GameConfigOld::ToTrackingUnlockTypeUpgrade(body->unlockType), body->id,
        IdOf(_body[0]), IdOf(_body[1]), IdOf(_body[2]));
}

}  // namespace menus
