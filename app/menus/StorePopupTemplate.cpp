/*
 * Builds the store popup: a panel with a header and a scrolling list of products. Product() turns
 * an object into something that can be bought by adding the purchase component, its store id, the
 * shared store assets and a click; the rows and the header button are built on it, apart from the
 * starter offers, which reuse the starter-pack card. BuildContent creates the list's layout
 * component first, then makes the rows and adds them to it one after another. The manager receives
 * the layout, the offers and the products it must reach later.
 */
#include "app/menus/StorePopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "app/menus/StarterPackPopupTemplate.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/Layout/VerticalSortContent.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupStoreElement.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "menus/Store/IAPButton.h"
#include "menus/Store/PopupStoreManager.h"
#include "menus/Store/UnlockAllCarIAPButton.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupStoreManager;

constexpr float kRowWidth = 900.0f;
constexpr float kPackHeight = 190.0f;
constexpr float kUnlockAllHeight = 300.0f;
// A nearly clear white, so the panel's colour shows through the pack rows; the unlock-all row uses
// the stronger highlight below.
constexpr Color kRow{1, 1, 1, 0.08f};
constexpr Color kHighlight{0.95f, 0.78f, 0.2f, 0.25f};

// A product button on the object: the store's products behind it and a click that buys.
template <class Button>
Button* Product(GameObject& object, int32_t idStore) {
    // The type argument must be IAPButton or derive from it, since the click is bound through
    // IAPButton's OnClick_IAP. The id is set here and selects the product, so two objects with the
    // same id sell the same thing.
    auto* product = object.AddComponent<Button>();
    product->idStore = idStore;
    product->storeConfig = AssetDatabase::FindFirst<state::StoreConfigDatabase>();
    product->economicEvent = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    object.AddComponent<core::UIButton>()->onClick().Add(
        MenuTemplateButtons::Call(*product, &::menus::IAPButton::OnClick_IAP));
    return product;
}

Text* PriceTag(GameObject& row, Vector2 anchor) {
    RectTransform* tag = MenuUiKit::Box(row, "Price", anchor, {240, 90});
    MenuUiKit::Panel(*tag, MenuUiKit::kButton);
    // Returns the label inside the tag, not the tag, so the caller can store it as the product's
    // price text.
    return MenuUiKit::Label(*MenuUiKit::Fill(*tag->gameObject(), "Label"), "", 44.0f);
}

// A pack of one item: its icon, name, amount and price.
RectTransform* PackRow(GameObject& content, core::VerticalSortContent& rows, int32_t idStore,
                       core::ItemType item, const char* entry) {
    // Rows are anchored at the top centre of the content, and no height is worked out here:
    // placing them below one another is left to the layout component. The id makes the object name
    // distinct, as in "Pack4" for the nitro pack.
    RectTransform* row =
        MenuUiKit::Box(content, "Pack" + std::to_string(idStore), {0.5f, 1}, {kRowWidth, kPackHeight});
    MenuUiKit::Panel(*row, kRow, true);
    GameObject& object = *row->gameObject();
    auto* pack = Product<::menus::IAPButton>(object, idStore);
    MenuUiKit::Panel(*MenuUiKit::Box(object, "Icon", {0.1f, 0.5f}, {128, 128}), Color::white())
        ->SetSprite(RewardAssets::Items()->GetSprite(item));
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(object, "Name", {0.36f, 0.68f}, {330, 60}), entry, 40.0f);
    // The amount and price labels go to the purchase component, while the icon and name are fixed
    // by the caller's item and entry.
    pack->amount = MenuUiKit::Label(*MenuUiKit::Box(object, "Amount", {0.36f, 0.32f}, {330, 70}), "", 54.0f);
    pack->priceText = PriceTag(object, {0.82f, 0.5f});
    // Being a child of the content is not enough; the row must also be added to the layout to be
    // sorted with the others.
    rows.AddChildRect(row);
    return row;
}

// A starter-pack offer card as a row; a bought offer takes both cards away.
::menus::StarterPackOffer* StarterOffer(GameObject& content, core::VerticalSortContent& rows, Manager& popup,
                                        const std::string& name) {
    ::menus::StarterPackOffer* offer = StarterPackPopupTemplate::OfferCard(content, name, {0.5f, 1}, false);
    // The card was made with isPopup false, so it has its own countdown, which a row in the list
    // needs because the store has no shared one.
    rows.AddChildRect(offer->GetComponent<RectTransform>());
    // Runs on the manager and not on the card, as a purchase of one offer affects both.
    offer->onAfterPurchase.Add(MenuTemplateButtons::Call(popup, &Manager::ShowStarterPack));
    return offer;
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    popup->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.46f}, {1000, 1560});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.96f}, {600, 100}), "store_title",
                              64.0f);
    MenuTemplateButtons::Add(panel, "Close", {0.95f, 0.97f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*popup, &Travion::TravionUICanvas::ReleaseCanvas));

    // Sells the same product as the remove-ads row in the list, id 6. The manager keeps the two
    // objects in separate fields, m_RemoveAdsButton and m_RemoveAds, so a change to how one is
    // shown must consider the other.
    RectTransform* removeAdsButton = MenuUiKit::Box(panel, "RemoveAdsButton", {0.13f, 0.96f}, {200, 90});
    MenuUiKit::Panel(*removeAdsButton, MenuUiKit::kButton, true);
    // The returned component is not needed: this button has a fixed label, so no amount or price
    // text is set on it, unlike on a pack row.
    Product<::menus::IAPButton>(*removeAdsButton->gameObject(), StorePopupTemplate::kRemoveAds);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*removeAdsButton->gameObject(), "Label"), "store_remove_ads",
                              34.0f);
    popup->m_RemoveAdsButton = removeAdsButton->gameObject();

    const auto [viewport, content, scroll] = MenuUiKit::VerticalList(panel, {0.5f, 0.47f}, {940, 1380});
    auto* rows = content->gameObject()->AddComponent<core::VerticalSortContent>();
    // Set before rows are added, so the layout knows which rect it works on.
    rows->m_Content = content;
    popup->verticalSortContent = rows;
    GameObject& list = *content->gameObject();

    ::menus::UnlockAllCarIAPButton* unlockAll = StorePopupTemplate::UnlockAllCarRow(list);
    // Set here and not in UnlockAllCarRow(), because that row is also used outside the store,
    // where this list does not exist.
    unlockAll->m_SortContent = rows;
    rows->AddChildRect(unlockAll->GetComponent<RectTransform>());
    popup->unlockAllCarButton = unlockAll;
    popup->offer1 = StarterOffer(list, *rows, *popup, "StarterOffer1");
    popup->offer2 = StarterOffer(list, *rows, *popup, "StarterOffer2");
    // The manager keeps this row's object, whereas the cash, nitro and shield rows below are not
    // stored.
    popup->m_RemoveAds =
        PackRow(list, *rows, StorePopupTemplate::kRemoveAds, core::ItemType::RemoveAds, "store_remove_ads")
            ->gameObject();
    // The ids 1, 2 and 3 give three rows with the same icon and name; the id is what tells their
    // products apart.
    for (const int32_t id : StorePopupTemplate::kCashPacks)
        PackRow(list, *rows, id, core::ItemType::Cash, "store_cash");
    PackRow(list, *rows, StorePopupTemplate::kNitroPack, core::ItemType::Nitro, "store_nitro");
    PackRow(list, *rows, StorePopupTemplate::kShieldPack, core::ItemType::Shield, "store_shield");
}

}  // namespace

::menus::UnlockAllCarIAPButton* StorePopupTemplate::UnlockAllCarRow(GameObject& parent) {
    // The parent decides where the row ends up: this function does not add it to a layout, so a
    // caller with a sorted list must do that itself.
    RectTransform* row = MenuUiKit::Box(parent, "UnlockAllCars", {0.5f, 1}, {kRowWidth, kUnlockAllHeight});
    MenuUiKit::Panel(*row, kHighlight, true);
    GameObject& object = *row->gameObject();
    // The purchase component sits on the row object, so a tap anywhere on the row's panel buys,
    // not just one on the price tag.
    auto* button = Product<::menus::UnlockAllCarIAPButton>(object, kUnlockAllCars);
    button->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    MenuUiKit::Panel(*MenuUiKit::Box(object, "Icon", {0.15f, 0.55f}, {160, 160}), Color::white())
        ->SetSprite(RewardAssets::Items()->GetSprite(core::ItemType::UnlockVipCar));
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(object, "Title", {0.55f, 0.78f}, {520, 70}), "store_unlock_all",
                              48.0f);
    // The caption and the countdown share the height 0.45, so they read as one line. Only the
    // countdown is stored, as its text changes with time.
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(object, "EndsIn", {0.45f, 0.45f}, {320, 50}),
                              "store_offer_ends", 30.0f);
    button->m_TimeEndText =
        MenuUiKit::Label(*MenuUiKit::Box(object, "Countdown", {0.68f, 0.45f}, {200, 50}), "", 36.0f);
    // On the 300-high row the tag's centre is at 51, so a tag 90 high spans 6 to 96 and stays
    // below the countdown line, which starts at 110.
    button->priceText = PriceTag(object, {0.55f, 0.17f});
    return button;
}

void StorePopupTemplate::Register() {
    // Uses the same key that Build() gives the template, so the catalog entry and the screen
    // agree.
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab StorePopupTemplate::Build() {
    // The last argument adds the manager that BuildContent later fetches from the root and uses
    // without a null check.
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupStoreElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
