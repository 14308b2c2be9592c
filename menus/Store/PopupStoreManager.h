#pragma once

#include <any>

#include "core/Layout/VerticalSortContent.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/Store/UnlockAllCarIAPButton.h"

namespace state {
class GameInfoDataSO;
}

namespace menus {

// The store: the product rows, the starter-pack offers while a pack runs, the remove-ads entries while
// adverts are on and the unlock-all-cars product, with the currency bar drawn above it.
class PopupStoreManager : public Travion::TravionUICanvas {
public:
    static constexpr int kFinanceSortingOrder = 6;  // the currency bar above the store

    // Opened with the currency bar's canvas.
    void OnActiveWithData(const std::any& data) override;
    void OnReFocus() override;
    void OnRelease(bool isReleaseImmediately) override;
    // The starter-pack offers shown while a pack runs, the rows stacked again.
    void ShowStarterPack();

    engine::Ref<engine::Canvas> m_FinanceCanvas;                 // the currency bar, from the payload
    engine::Ref<engine::GameObject> m_RemoveAds;                 // the remove-ads row
    engine::Ref<engine::GameObject> m_RemoveAdsButton;           // the remove-ads button
    state::GameInfoDataSO* m_GameInfoData = nullptr;             // remove-ads flag and starter pack
    engine::Ref<StarterPackOffer> offer1;                        // the pack's first offer
    engine::Ref<StarterPackOffer> offer2;                        // and its second
    engine::Ref<core::VerticalSortContent> verticalSortContent;  // stacks the rows
    engine::Ref<UnlockAllCarIAPButton> unlockAllCarButton;       // the unlock-all-cars product

private:
    void ShowRemoveAds();
    void SortRows();
};

}  // namespace menus
