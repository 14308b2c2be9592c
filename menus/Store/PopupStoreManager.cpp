/*
 * Prepares the store each time it opens: lifts the currency bar above it, then shows or hides the
 * remove-ads entries and starter-pack offers according to the game info. Regaining focus repeats
 * only the remove-ads part and lets the unlock-all product react to a waiting reward; release
 * gives up the bar's own sorting.
 */
#include "menus/Store/PopupStoreManager.h"

#include <memory>

#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GameInfo/StarterPackData.h"

namespace menus {

void PopupStoreManager::OnActiveWithData(const std::any& data) {
    // The pointer form of any_cast yields null for another payload type instead of throwing, and
    // the rest of the store is still set up.
    if (const auto* bar = std::any_cast<engine::Ref<engine::Canvas>>(&data)) {
        m_FinanceCanvas = *bar;
        if (engine::Canvas* canvas = m_FinanceCanvas.Get()) {
            canvas->SetOverrideSorting(true);
            canvas->SetSortingOrder(kFinanceSortingOrder);
        }
    }
    ShowRemoveAds();
    ShowStarterPack();
}

void PopupStoreManager::ShowRemoveAds() {
    // Without game info, ads count as on and the entries are shown.
    const bool adsOn = !(m_GameInfoData && m_GameInfoData->IsRemoveAds());
    for (const engine::Ref<engine::GameObject>& entry : {m_RemoveAds, m_RemoveAdsButton})
        if (engine::GameObject* object = entry.Get()) object->SetActive(adsOn);
}

void PopupStoreManager::ShowStarterPack() {
    const std::shared_ptr<state::StarterPackData> pack =
        m_GameInfoData ? m_GameInfoData->GetStarterPackData() : nullptr;
    const std::pair<StarterPackOffer*, int32_t> offers[] = {
        {offer1.Get(), pack ? pack->IDOffer1() : 0},
        {offer2.Get(), pack ? pack->IDOffer2() : 0},
    };
    for (const auto& [offer, id] : offers) {
        if (!offer) continue;
        // The card is activated before CountDown, which starts nothing on a card that is inactive
        // in the hierarchy.
        offer->gameObject()->SetActive(pack != nullptr);
        if (!pack) continue;
        offer->UpdateGraphic(id);
        offer->CountDown(pack->ResetTime());
    }
    SortRows();
}

void PopupStoreManager::SortRows() {
    if (core::VerticalSortContent* rows = verticalSortContent.Get()) rows->SetDirty();
}

void PopupStoreManager::OnReFocus() {
    if (UnlockAllCarIAPButton* unlockAll = unlockAllCarButton.Get()) unlockAll->OnRefocus();
    ShowRemoveAds();
    SortRows();
}

void PopupStoreManager::OnRelease(bool) {
    if (engine::Canvas* canvas = m_FinanceCanvas.Get()) canvas->SetOverrideSorting(false);
}

}  // namespace menus
