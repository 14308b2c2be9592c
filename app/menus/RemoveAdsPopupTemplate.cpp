/*
 * Builds the remove-ads offer and registers it under kKey. The factory passed to ScreenTemplate
 * puts the manager on the root; BuildContent relies on finding it there, gives it the store
 * configuration and the economic event channel, and binds the buy and close buttons to it. The
 * price label is handed over blank, as the layout doesn't know the price.
 */
#include "app/menus/RemoveAdsPopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupRemoveAdsElement.h"
#include "menus/RemoveAds/PopupRemoveAdsManager.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupRemoveAdsManager;

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    // Both assets are looked up while the content is built, so they have to be in the
    // AssetDatabase by then for the manager to get them.
    popup->storeConfig = AssetDatabase::FindFirst<state::StoreConfigDatabase>();
    popup->economicEvent = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {860, 900});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.9f}, {760, 110}), "remove_ads_title",
                              64.0f);
    // Items() makes the icon list on first use, so this icon doesn't depend on a reward screen
    // having been built earlier.
    MenuUiKit::Panel(*MenuUiKit::Box(panel, "Icon", {0.5f, 0.6f}, {256, 256}), Color::white())
        ->SetSprite(RewardAssets::Items()->GetSprite(core::ItemType::RemoveAds));
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Text", {0.5f, 0.34f}, {760, 120}), "remove_ads_text",
                              34.0f);
    core::UIButton* buy =
        MenuTemplateButtons::Add(panel, "Buy", {0.5f, 0.13f}, {360, 120}, "",
                                 MenuTemplateButtons::Call(*popup, &Manager::OnClickPurchase));
    popup->priceText = MenuUiKit::Label(*MenuUiKit::Fill(*buy->gameObject(), "Price"), "", 48.0f);
    // The close handler is a TravionUICanvas method called on the manager itself, so no separate
    // canvas lookup is needed as in the quit popup.
    MenuTemplateButtons::Add(panel, "Close", {0.94f, 0.95f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*popup, &Travion::TravionUICanvas::ReleaseCanvas));
}

}  // namespace

void RemoveAdsPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab RemoveAdsPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupRemoveAdsElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
