/*
 * Turns purchases and rewards into changes of the player data, then into what the player sees. A
 * store offer runs through BuyIAP, which has BuyItem grant what is not a currency and collect the
 * rest as content; OpenPopupReward then credits the currencies, opens the reward screen and
 * requests a save. Garage unlocks go to the archive first, and the garage is touched only when the
 * archive reports a new unlock. Pointers set in the asset are checked before use, so a missing one
 * skips its own step.
 */
#include "state/Economic/EconomicEventChannelSO.h"

#include <algorithm>
#include <limits>
#include <string>

#include "ads/InAppAdvertising/IAAController.h"
#include "engine/core/Object.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "flow/ElementScripts/PopupDailyBonusElement.h"
#include "flow/ElementScripts/PopupOfferCarElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "services/KestrunTracking/SHOP.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/RewardSendData.h"
#include "state/Economic/StoreConfig.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/GarageActiveData.h"
#include "state/Garage/VehicleArchivedData.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"
#include "state/Seams/GarageRewardHook.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace state {
namespace {

constexpr std::string_view kStarterPackPrefix = "starter_pack_";

// Cars the all-cars offer leaves to the daily bonus and the battle pass.
bool IsGiftOrPassCar(VehicleUnlockType type) {
    return type == VehicleUnlockType::D3_GIFT || type == VehicleUnlockType::D7_GIFT ||
           type == VehicleUnlockType::SS_PASS_1 || type == VehicleUnlockType::SS_PASS_2;
}

}  // namespace

void EconomicEventChannelSO::Initialization() {
    SetNeverUnload(true);
}

void EconomicEventChannelSO::OpenPopupReward(std::string_view placement, std::string_view group,
                                             std::span<const EconomicContent> rewards) {
    RewardSendData data;
    data.rewardType = RewardType::IAPReward;
    data.rewards.assign(rewards.begin(), rewards.end());
    for (const EconomicContent& item : rewards) {
        // Stays empty for items that are no currency and when financeData is not set. The entry is
        // still pushed below, so keyUpdate[i] belongs to rewards[i]: Cash 500 followed by
        // RemoveAds 1 gives one entry with the finance data's answer and one empty entry.
        std::optional<std::vector<core::UiUpdateKey>> keys;
        if (financeData) {
            switch (item.type) {
                case core::ItemType::Cash:
                    keys = financeData->IncreaseFinanceWithUiUpdateKey(FinanceType::Cash, item.amount,
                                                                       placement, group);
                    break;
                case core::ItemType::Nitro:
                    keys = financeData->IncreaseFinanceWithUiUpdateKey(FinanceType::Nitro, item.amount,
                                                                       placement, "");
                    break;
                case core::ItemType::Shield:
                    keys = financeData->IncreaseFinanceWithUiUpdateKey(FinanceType::Shield, item.amount,
                                                                       placement, "");
                    break;
                default:
                    break;
            }
        }
        data.keyUpdate.push_back(std::move(keys));
    }
    Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(data)).Build();
    // Requested after the loop, so the save covers every credit made above.
    RequestSaveAll();
}

bool EconomicEventChannelSO::UnlockBody(VehicleBodyDataSO* body) {
    VehicleArchivedData* archive = Archive();
    // The archive is asked last, once both pointers are known to be set. A false answer, as for a
    // car already owned, leaves the garage as it was.
    if (!body || !archive || !archive->UnlockBody(body->id)) return false;
    RevealBody(body);
    return true;
}

bool EconomicEventChannelSO::UnlockBodyOffer(VehicleBodyDataSO* body) {
    VehicleArchivedData* archive = Archive();
    if (!body || !archive || !archive->UnlockBody(body->id)) return false;
    // The answer is not needed: unlike RevealBody, this path opens the garage whether or not it
    // took the car.
    HandToGarage(body);
    Travion::GameCommand::Release<Travion::PopupOfferCarElement>().Build();
    OpenGarageReward();
    return true;
}

std::function<void()> EconomicEventChannelSO::UnlockBodyWithAnimationKey(VehicleBodyDataSO* body) {
    VehicleArchivedData* archive = Archive();
    if (!body || !archive || !archive->UnlockBody(body->id)) return nullptr;
    // The car is already unlocked here; the callback only shows it. It may run much later, so it
    // holds references instead of raw pointers, looks both objects up when it runs and does
    // nothing if either is gone. A caller that drops the callback loses the display, not the car.
    return
        [self = engine::Ref<EconomicEventChannelSO>(this), unlocked = engine::Ref<VehicleBodyDataSO>(body)] {
            EconomicEventChannelSO* hub = self.Get();
            VehicleBodyDataSO* shown = unlocked.Get();
            if (hub && shown) hub->RevealBody(shown);
        };
}

bool EconomicEventChannelSO::UnlockWheel(VehicleWheelDataSO* wheel, bool showGarage) {
    VehicleArchivedData* archive = Archive();
    if (!wheel || !archive || !archive->UnlockWheel(wheel->id)) return false;
    // Without showGarage the unlock still counts and the answer is still true; only the display is
    // left out.
    if (showGarage) ShowInGarage(wheel);
    return true;
}

bool EconomicEventChannelSO::UnlockColor(VehicleColorDataSO* color, VehicleBodyDataSO* body,
                                         bool showGarage) {
    VehicleArchivedData* archive = Archive();
    if (!color || !archive || !archive->UnlockColor(color->id, body, true)) return false;
    if (showGarage) ShowInGarage(color);
    return true;
}

bool EconomicEventChannelSO::UnlockColor(VehicleColorDataSO* color) {
    VehicleArchivedData* archive = Archive();
    // Takes no car, unlike the other overload, and has no switch for the display: a successful
    // unlock is shown in the garage every time.
    if (!color || !archive || !archive->UnlockColorInAllCar(color->id)) return false;
    ShowInGarage(color);
    return true;
}

bool EconomicEventChannelSO::UnlockLed(VehicleLedDataSO* led) {
    VehicleArchivedData* archive = Archive();
    if (!led || !archive || !archive->UnlockLed(led->id)) return false;
    ShowInGarage(led);
    return true;
}

void EconomicEventChannelSO::UnlockVipCar() {
    VehicleArchivedData* archive = Archive();
    const VehicleBodyDatabase* bodies = currentEconomic ? currentEconomic->bodyData : nullptr;
    if (!archive || !bodies) return;
    // Holds the latest car the archive really unlocked, not merely the last one visited. If cars A
    // and B are unlocked and the archive refuses C, B is handed to the garage.
    VehicleBodyDataSO* last = nullptr;
    for (VehicleBodyDataSO* body : bodies->GetDataBase()) {
        if (!body || body->isUnlock || IsGiftOrPassCar(body->unlockType)) continue;
        if (archive->UnlockBody(body->id)) last = body;
    }
    // Nothing was newly unlocked, so the pack is not marked as bought either.
    if (!last) return;
    HandToGarage(last);
    // No save is requested for this flag here; BuyIAP requests one once the grant is done.
    if (gameInfoData && gameInfoData->Data()) gameInfoData->Data()->SetBuyUnlockVipPack(true);
}

bool EconomicEventChannelSO::BuyIAP(std::string_view storeId) {
    // A missing database and an unknown store id both end as null and share the error below.
    const StoreConfig* config = storeConfig ? storeConfig->GetConfig(storeId) : nullptr;
    if (!config) {
        engine::Debug::LogError("Config not exits");
        return false;
    }
    return BuyIAP(*config);
}

// Works in a fixed order: check the kind of config, raise the event, update the purchase records,
// grant, show or save, then report the purchase. The purchase count stops at the largest int32_t,
// 2147483647, instead of overflowing.
bool EconomicEventChannelSO::BuyIAP(const StoreConfig& config) {
    const auto* single = dynamic_cast<const RewardStoreConfig*>(&config);
    const auto* bundle = dynamic_cast<const MultiRewardStoreConfig*>(&config);
    // Must stay ahead of the event and the counter, so that a config of an unknown kind leaves no
    // trace. It also ensures that bundle is set whenever single is null below.
    if (!single && !bundle) return false;
    // Raised ahead of the grant, so a listener that runs at once sees the player data without the
    // new items.
    onBuyIAP.Raise();
    if (config.store_id.find(kStarterPackPrefix) != std::string::npos && gameInfoData)
        gameInfoData->PriceStarterPack();
    // Counted before the grant, so the grant's save holds it.
    if (GameInfoData* info = gameInfoData ? gameInfoData->Data().get() : nullptr;
        info && info->IAPCount() < std::numeric_limits<int32_t>::max())
        info->SetIAPCount(info->IAPCount() + 1);

    std::vector<EconomicContent> rewards;
    if (single) {
        // Cash 1000 bought while ads are on yields two entries, Cash 1000 and RemoveAds 1.
        // IsRemoveAds is asked after BuyItem, so that a product which has just removed the ads
        // does not list the removal twice. A battle pass or the car pack yields no content and
        // leaves the list empty.
        if (const std::optional<EconomicContent> content = BuyItem(single->itemType, single->count)) {
            rewards.push_back(*content);
            if (!IsRemoveAds()) rewards.push_back(BuyRemoveAds());
        }
    } else {
        rewards = RewardMulti(bundle->itemType, bundle->count);
    }
    // A single product without content has nothing to show, but its flags and the purchase count
    // still need saving. The other branch gets its save from OpenPopupReward.
    if (single && rewards.empty()) {
        RequestSaveAll();
    } else {
        OpenPopupReward("IAP", "iap", rewards);
    }
    Kestrun::Tracking::SHOP::_PURCHASE(config.store_id);
    return true;
}

// Currencies are not credited here: the returned content must go through OpenPopupReward, or the
// player gets nothing. The other known types take effect at once, and amount plays no part in
// them.
std::optional<EconomicContent> EconomicEventChannelSO::BuyItem(core::ItemType type, int32_t amount) {
    switch (type) {
        case core::ItemType::Cash:
        case core::ItemType::Nitro:
        case core::ItemType::Shield:
            return EconomicContent{type, amount};
        case core::ItemType::RemoveAds:
            return BuyRemoveAds();
        case core::ItemType::BattlePass:
            // The season is null when there is no gameplay data or no battle pass data; the ad
            // removal below still happens.
            if (BattlePassData* season = gamePlayData && gamePlayData->Data()
                                             ? gamePlayData->Data()->BattlePassData().get()
                                             : nullptr)
                season->buy_battlepass = true;
            // The content is dropped on purpose of the return below: ads go off with the pass, but
            // the reward screen does not list it.
            BuyRemoveAds();
            return std::nullopt;
        case core::ItemType::UnlockVipCar:
            UnlockVipCar();
            return std::nullopt;
        // A type not handled above grants nothing and adds no entry.
        default:
            return std::nullopt;
    }
}

// Sets the flag and hides the banner independently, so either works without the other. It does not
// save; the caller has to see to that.
EconomicContent EconomicEventChannelSO::BuyRemoveAds() {
    if (gameInfoData && gameInfoData->Data()) gameInfoData->Data()->SetRemoveAds(SafeBool(true));
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance()) ads->HideBanner();
    return {core::ItemType::RemoveAds, 1};
}

std::vector<EconomicContent> EconomicEventChannelSO::RewardMulti(std::span<const core::ItemType> types,
                                                                 std::span<const int32_t> amounts) {
    if (types.size() != amounts.size())
        engine::Debug::LogError(
            "A bundle's items and counts differ in length; the extra entries are ignored");
    std::vector<EconomicContent> rewards;
    // The shorter list sets the limit: three items with counts 100 and 2 grant the first two pairs
    // and log the mismatch. Pairs without content are granted but not listed, so the result can be
    // shorter than the bundle.
    for (size_t i = 0; i < std::min(types.size(), amounts.size()); ++i)
        if (const std::optional<EconomicContent> content = BuyItem(types[i], amounts[i]))
            rewards.push_back(*content);
    // Asked after the loop, so that a RemoveAds item or battle pass in the bundle is taken into
    // account before another entry is added.
    if (!IsRemoveAds()) rewards.push_back(BuyRemoveAds());
    return rewards;
}

VehicleArchivedData* EconomicEventChannelSO::Archive() const {
    return gamePlayData ? gamePlayData->Vehicle() : nullptr;
}

bool EconomicEventChannelSO::IsRemoveAds() const {
    // Without game info, ads count as still on.
    return gameInfoData && gameInfoData->IsRemoveAds();
}

void EconomicEventChannelSO::RevealBody(VehicleBodyDataSO* body) {
    if (HandToGarage(body)) {
        // The popups are closed only if the garage took the car; otherwise they are left alone and
        // the garage is opened.
        Travion::GameCommand::Release<Travion::PopupDailyBonusElement>().Build();
        Travion::GameCommand::Release<Travion::PopupBattlePassElement>().Build();
    } else {
        OpenGarageReward();
    }
}

bool EconomicEventChannelSO::HandToGarage(BaseVehicleDataSO* item) {
    IGarageReward* garage = GarageRewardHook::Get();
    return garage && garage->RewardVehicleData(item);
}

void EconomicEventChannelSO::OpenGarageReward() {
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(
            GarageActiveData{GarageActiveData::ViewType::Reward, GarageActiveData::TutorialType::None})
        .Build();
}

void EconomicEventChannelSO::ShowInGarage(BaseVehicleDataSO* item) {
    if (!HandToGarage(item)) OpenGarageReward();
}

void EconomicEventChannelSO::RequestSaveAll() {
    // Only raises the save event, with the save kind passed as its integer value; the writing is
    // left to whoever listens.
    GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(SaveDataType::ALL));
}

}  // namespace state
