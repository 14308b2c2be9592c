/*
 * Offers one booster and carries out whichever way the player takes it. OnActiveWithData picks the
 * booster and SetUpView chooses between the free view and the buy view from the saved flag, then
 * wires camera, texture and image into a preview. Claiming the free booster closes the popup
 * directly, while the advert opens the reward screen and leaves the closing to OnReFocus. The
 * preview textures belong to the popup and are detached and released in OnDestroy.
 */
#include "menus/Popups/Suggest/PopupSuggestManager.h"

#include <cmath>

#include "core/Seams/RewardedAdsHook.h"
#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/ElementScripts/RewardElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Purchase/StorePurchase.h"
#include "race/HUD/GamePlayView.h"
#include "state/Economic/RewardSendData.h"
#include "state/Manager/GameManager.h"
#include "state/Manager/SaveDataType.h"

namespace menus {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Everything except Shield maps to Nitro, so callers must pass one of these two items.
state::FinanceType FinanceOf(core::ItemType item) {
    return item == core::ItemType::Shield ? state::FinanceType::Shield : state::FinanceType::Nitro;
}

}  // namespace

void PopupSuggestManager::OnActiveWithData(const std::any& data) {
    // Data that holds no item type falls back to Cash, which matches neither booster: a warning is
    // logged and both booster views are hidden.
    type = Convert<core::ItemType>(data).value_or(core::ItemType::Cash);
    const state::GamePlayData* flags = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr;
    if (type == core::ItemType::Shield) {
        // Without game play data the flag reads as not taken, so the free view is shown.
        SetUpView(m_Shield, flags && flags->FreeShield(), type);
    } else if (type == core::ItemType::Nitro) {
        SetUpView(m_Nitro, flags && flags->FreeNitro(), type);
    } else {
        engine::Debug::LogWarning(std::string(core::kItemTypeNames.NameOf(type)) + " not support");
    }
    if (core::LocalizedTextComponent* title = m_TitleTxt.Get()) {
        title->SetTableEntryReference(type == core::ItemType::Nitro ? "get_nitro" : "get_shield");
        title->RefreshString();
    }
    SetShown(m_Nitro.view, type == core::ItemType::Nitro);
    SetShown(m_Shield.view, type == core::ItemType::Shield);
}

// freeTaken switches the whole layout: false shows the free view and hides the no-thanks control,
// true shows the buy view with its price and amounts and enables that control. The preview is set
// up in both cases.
void PopupSuggestManager::SetUpView(BoosterView& booster, bool freeTaken, core::ItemType item) {
    core::TapToContinueAnimation* noThanks = m_TapToNoThank.Get();
    SetShown(booster.freeView, !freeTaken);
    SetShown(booster.buyView, freeTaken);
    if (freeTaken) {
        if (noThanks) noThanks->ShowEnableClick();
        const state::StoreConfig* pack = PackOf(item);
        if (engine::Text* price = booster.price.Get())
            price->SetText(pack ? StorePurchase::PriceText(pack->store_id) : std::string());
        // The count exists on RewardStoreConfig alone; for another kind of pack, or no pack, the
        // cast gives null and the amount text is left as it was.
        if (const auto* single = dynamic_cast<const state::RewardStoreConfig*>(pack))
            if (engine::Text* amount = booster.amount.Get())
                amount->SetText("+" + std::to_string(single->count));
        if (item == core::ItemType::Nitro)
            if (engine::Text* amount = m_FreeNitroAmount.Get())
                amount->SetText("+" + std::to_string(kAdsNitro));
    } else if (noThanks) {
        noThanks->Hide();
    }
    SetShown(booster.target, true);
    engine::RawImage* image = m_ImageTargetRender.Get();
    if (!image) return;
    const engine::Rect rect = image->rectTransform()->rect();
    // The texture takes the image's size rounded to whole pixels, so a width of 511.6 becomes 512.
    // The booster owns it; the image and the camera below receive plain pointers, which OnDestroy
    // has to clear.
    booster.previewTexture = std::make_unique<engine::RenderTexture>(
        static_cast<int32_t>(std::lround(rect.width)), static_cast<int32_t>(std::lround(rect.height)), 24);
    booster.previewTexture->SetName(std::string(core::kItemTypeNames.NameOf(item)) + "Preview");
    image->SetTexture(booster.previewTexture.get());
    // The camera draws into the same texture the image shows, which is what makes the preview
    // appear in the popup.
    if (engine::Camera* camera = booster.camera.Get()) camera->SetTargetTexture(booster.previewTexture.get());
}

// Gives null when there is no store database, so callers must cope with a missing pack.
const state::StoreConfig* PopupSuggestManager::PackOf(core::ItemType item) const {
    if (!storeConfig) return nullptr;
    return storeConfig->GetConfig(item == core::ItemType::Shield ? shieldStoreId : nitroStoreId);
}

void PopupSuggestManager::OnClick_IAPNitro() {
    StorePurchase::BuyOffer(m_EconomicChannel, PackOf(core::ItemType::Nitro));
}

void PopupSuggestManager::OnClick_IAPShield() {
    StorePurchase::BuyOffer(m_EconomicChannel, PackOf(core::ItemType::Shield));
}

void PopupSuggestManager::OnClick_GetFreeNitro() {
    GetFree(core::ItemType::Nitro);
}

void PopupSuggestManager::OnClick_GetFreeShield() {
    GetFree(core::ItemType::Shield);
}

// Adds one booster to the wallet and sets its flag, which makes SetUpView choose the buy view at
// the next opening.
void PopupSuggestManager::GetFree(core::ItemType item) {
    if (m_FinanceData) m_FinanceData->IncreaseFinance(FinanceOf(item), 1, "", "");
    if (state::GamePlayData* flags = m_GamePlayData ? m_GamePlayData->Data().get() : nullptr) {
        if (item == core::ItemType::Shield) {
            flags->SetFreeShield(true);
        } else {
            flags->SetFreeNitro(true);
        }
    }
    // The hook may be empty, so it is tested before the call; nitro has no such reminder.
    if (item == core::ItemType::Shield)
        if (const std::function<void(bool)>& remind = race::GamePlayView::remindShield()) remind(true);
    ReleaseCanvas();
}

void PopupSuggestManager::OnClick_AdsNitro() {
    WatchAdvert(core::ItemType::Nitro, kAdsNitro, "rw_nitropopup");
}

void PopupSuggestManager::OnClick_AdsShield() {
    WatchAdvert(core::ItemType::Shield, kAdsShield, "rw_shieldpopup");
}

// Does nothing when no advert hook is installed. The reward is given inside the callback, so
// starting an advert grants nothing by itself.
void PopupSuggestManager::WatchAdvert(core::ItemType item, int32_t amount, const std::string& placement) {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) return;
    // Copied to a local so that the callback does not capture the popup and can run after it is
    // gone; the wallet itself must still exist then.
    state::FinanceDataSO* finance = m_FinanceData;
    ads->ShowRewardAds(
        [finance, item, amount] {
            state::RewardSendData data;
            data.rewardType = state::RewardType::AdsReward;
            data.rewards = {{item, amount}};
            // The wallet is credited here, before the reward screen opens. The returned key
            // travels with the reward data, and without a wallet it is empty.
            data.keyUpdate = {finance
                                  ? finance->IncreaseFinanceWithUiUpdateKey(FinanceOf(item), amount, "", "")
                                  : std::nullopt};
            Travion::GameCommand::Add<Travion::RewardElement>().ActiveData(std::move(data)).Build();
            // Raised after the credit, so the save request follows the change it has to cover.
            state::GameManager::ForceSaveGameData().Raise(static_cast<int32_t>(state::SaveDataType::ALL));
        },
        placement);
}

void PopupSuggestManager::OnReFocus() {
    ReleaseCanvas();
}

void PopupSuggestManager::OnDestroy() {
    for (BoosterView* booster : {&m_Nitro, &m_Shield}) {
        if (!booster->previewTexture) continue;
        // The camera lets go of the texture before it is released, so it is not left drawing into
        // a destroyed target.
        if (engine::Camera* camera = booster->camera.Get()) camera->SetTargetTexture(nullptr);
        // Both boosters share this one image, so it is cleared only if it shows the texture being
        // released.
        if (engine::RawImage* image = m_ImageTargetRender.Get();
            image && image->texture() == booster->previewTexture.get())
            image->SetTexture(nullptr);
        booster->previewTexture->Release();
        booster->previewTexture.reset();
    }
}

}  // namespace menus
