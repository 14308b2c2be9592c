/*
 * Builds the starter-pack popup and the offer card that other screens can reuse. BuildContent
 * places two cards side by side, hangs a remove-ads badge on both and gives the popup component
 * pointers to the cards, badges and texts it works with. A card carries its own offer component,
 * which gets the store configs, event channel and item icons as assets and handles the buy click.
 * When a purchase is done, the offer's callback closes the popup, the same call that the close
 * button makes.
 */
#include "app/menus/StarterPackPopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupStarterPackElement.h"
#include "menus/StarterPack/PopupStarterPackUIHandle.h"
#include "menus/StarterPack/StarterPackOffer.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Popup = ::menus::PopupStarterPackUIHandle;
using Offer = ::menus::StarterPackOffer;

constexpr Vector2 kCardSize{470, 980};
constexpr Color kCard{0.18f, 0.27f, 0.45f, 1.0f};
constexpr Color kBadge{0.85f, 0.2f, 0.2f, 1.0f};

// The remove-ads badge at a card's top corner.
GameObject* RemoveAdsBadge(GameObject& card) {
    RectTransform* badge = MenuUiKit::Box(card, "RemoveAds", {0.85f, 0.95f}, {120, 120});
    MenuUiKit::Panel(*badge, kBadge);
    Image* icon = MenuUiKit::Panel(*MenuUiKit::Box(*badge->gameObject(), "Icon", {0.5f, 0.5f}, {96, 96}),
                                   {1, 1, 1, 1});
    // Items() is dereferenced at once, so the item manager asset must be available by the time the
    // content is built.
    icon->SetSprite(RewardAssets::Items()->GetSprite(core::ItemType::RemoveAds));
    icon->SetPreserveAspect(true);
    return badge->gameObject();
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Popup>();
    popup->packControllerSO = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {1040, 1500});
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    GameObject& content = *panel->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Title", {0.5f, 0.94f}, {900, 110}), "starter_pack_title",
                              72.0f);
    // One countdown serves both cards here, which is why they are made with isPopup set and have
    // none of their own.
    popup->countdownText = MenuUiKit::Label(*MenuUiKit::Box(content, "Time", {0.5f, 0.87f}, {600, 70}), "", 52.0f);

    // On the 1040-wide panel the anchors 0.26 and 0.74 are about 499 apart, so cards 470 wide keep
    // a gap of about 29. A wider card needs new anchors.
    Offer* first = StarterPackPopupTemplate::OfferCard(content, "Offer1", {0.26f, 0.47f}, true);
    Offer* second = StarterPackPopupTemplate::OfferCard(content, "Offer2", {0.74f, 0.47f}, true);
    popup->offer1 = first;
    popup->offer2 = second;
    // The badge is added after the card is complete, so it is drawn over the card's contents. The
    // popup holds the badge objects separately from the offers.
    popup->removeAdsOffer1 = RemoveAdsBadge(*first->gameObject());
    popup->removeAdsOffer2 = RemoveAdsBadge(*second->gameObject());
    popup->removeAdsText =
        MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "RemoveAdsText", {0.5f, 0.06f}, {960, 80}),
                                  "starter_pack_remove_ads", 44.0f)
            ->gameObject();
    // The callbacks hold a Ref and not the raw pointer. They look the popup up when they run and
    // do nothing if it is gone by then.
    const Ref<Popup> self(popup);
    // Both offers get the same callback, so buying either one closes the popup.
    for (Offer* offer : {first, second}) {
        offer->onAfterPurchase.Add([self] {
            if (Popup* open = self.Get()) open->ReleaseCanvas();
        });
    }

    RectTransform* close = MenuUiKit::Box(content, "Close", {0.96f, 0.97f}, {110, 110});
    MenuUiKit::Panel(*close, MenuUiKit::kButton, true);
    MenuUiKit::Label(*MenuUiKit::Fill(*close->gameObject(), "Label"), "X", 60.0f);
    // Same guard as for the purchase callbacks: a click that finds no popup is ignored.
    close->gameObject()->AddComponent<Button>()->onClick.Add([self] {
        if (Popup* open = self.Get()) open->ReleaseCanvas();
    });
}

}  // namespace

void StarterPackPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab StarterPackPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupStarterPackElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Popup>(); });
}

Offer* StarterPackPopupTemplate::OfferCard(GameObject& parent, const std::string& name, Vector2 anchor,
                                           bool isPopup) {
    // The size is fixed, so the caller chooses just the parent and the anchor. The slot positions
    // below are fractions of this size.
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, kCardSize);
    MenuUiKit::Panel(*rect, kCard);
    GameObject& card = *rect->gameObject();
    auto* offer = card.AddComponent<Offer>();
    offer->isPopup = isPopup;
    offer->configDatabase = AssetDatabase::FindFirst<state::StoreConfigDatabase>();
    offer->economicEvent = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    offer->itemManager = RewardAssets::Items();
    // Matches the 180 by 180 icon boxes made below; change them together.
    offer->imageSize = 180.0f;
    for (int i = 0; i < kItemSlots; ++i) {
        // Slots run downward at 0.8, 0.6 and 0.4. On a card 980 high that is a step of 196, enough
        // for icons 180 high. A fourth slot would land at 0.2 and run into the discount line at
        // 0.25.
        const float y = 0.8f - 0.2f * static_cast<float>(i);
        Image* icon = MenuUiKit::Panel(*MenuUiKit::Box(card, "Icon", {0.3f, y}, {180, 180}), {1, 1, 1, 1});
        Text* amount = MenuUiKit::Label(*MenuUiKit::Box(card, "Amount", {0.72f, y}, {220, 80}), "", 52.0f);
        // Pushed from top to bottom, so the index in itemUI is the slot number, and an icon stays
        // paired with its amount.
        offer->itemUI.push_back({icon, amount});
    }
    offer->discount =
        MenuUiKit::LocalizedLabel(*MenuUiKit::Box(card, "Discount", {0.5f, 0.25f}, {440, 80}),
                                  "starter_pack_discount", 56.0f);
    // With isPopup set, the countdown field is left as the component made it, so code that uses it
    // has to allow for that.
    if (!isPopup)
        offer->countdown = MenuUiKit::Label(*MenuUiKit::Box(card, "Time", {0.5f, 0.17f}, {440, 60}), "", 40.0f);
    RectTransform* buy = MenuUiKit::Box(card, "Buy", {0.5f, 0.07f}, {400, 120});
    MenuUiKit::Panel(*buy, MenuUiKit::kButton, true);
    offer->price = MenuUiKit::Label(*MenuUiKit::Fill(*buy->gameObject(), "Price"), "", 56.0f);
    // Captures a Ref to the offer, so a click does nothing once the offer is gone.
    buy->gameObject()->AddComponent<Button>()->onClick.Add([self = Ref<Offer>(offer)] {
        if (Offer* taken = self.Get()) taken->OnClick_Purchase();
    });
    return offer;
}

}  // namespace app::menus
