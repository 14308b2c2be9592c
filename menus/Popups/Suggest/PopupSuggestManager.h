#pragma once

#include <memory>
#include <string>

#include "core/Localization/LocalizedTextComponent.h"
#include "core/Seams/ItemType.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace menus {

// The pre-race booster offer, opened with the booster's item type: the first time for each booster one
// for free, afterwards a store pack or a rewarded advert, with a 3D preview drawn by the booster's own
// camera. It ignores the back key and closes when it is on top again after the reward screen.
class PopupSuggestManager : public Travion::TravionUICanvas {
public:
    static constexpr int32_t kAdsNitro = 2;   // nitro for a rewarded advert
    static constexpr int32_t kAdsShield = 3;  // shields for a rewarded advert

    // One booster's part of the popup.
    struct BoosterView {
        engine::Ref<engine::GameObject> view;                   // shown only for its booster
        engine::Ref<engine::GameObject> target;                 // the preview's model
        engine::Ref<engine::Camera> camera;                     // draws the preview
        engine::Ref<engine::GameObject> buyView;                // store pack and advert
        engine::Ref<engine::GameObject> freeView;               // the free booster
        engine::Ref<engine::Text> price;                        // the pack's price
        engine::Ref<engine::Text> amount;                       // the pack's amount
        std::unique_ptr<engine::RenderTexture> previewTexture;  // made when opened
    };

    void OnActiveWithData(const std::any& data) override;
    void OnKeyBack() override {}
    void OnReFocus() override;

    void OnClick_GetFreeNitro();
    void OnClick_AdsNitro();
    void OnClick_IAPNitro();
    void OnClick_GetFreeShield();
    void OnClick_AdsShield();
    void OnClick_IAPShield();

    state::GamePlayDataSO* m_GamePlayData = nullptr;             // the free-booster flags
    state::FinanceDataSO* m_FinanceData = nullptr;               // the wallet
    state::StoreConfigDatabase* storeConfig = nullptr;           // the store's offers
    int32_t nitroStoreId = 0;                                    // the nitro pack's offer
    int32_t shieldStoreId = 0;                                   // the shield pack's offer
    state::EconomicEventChannelSO* m_EconomicChannel = nullptr;  // grants a bought pack
    engine::Ref<core::TapToContinueAnimation> m_TapToNoThank;    // the no-thanks control
    engine::Ref<core::LocalizedTextComponent> m_TitleTxt;        // the title
    engine::Ref<engine::RawImage> m_ImageTargetRender;           // shows the preview
    BoosterView m_Nitro;                                         // the nitro part
    BoosterView m_Shield;                                        // the shield part
    engine::Ref<engine::Text> m_FreeNitroAmount;                 // the nitro advert's amount

    void OnDestroy() override;

private:
    void SetUpView(BoosterView& booster, bool freeTaken, core::ItemType item);
    const state::StoreConfig* PackOf(core::ItemType item) const;
    void GetFree(core::ItemType item);
    void WatchAdvert(core::ItemType item, int32_t amount, const std::string& placement);

    core::ItemType type = core::ItemType::Nitro;  // the booster offered
};

}  // namespace menus
