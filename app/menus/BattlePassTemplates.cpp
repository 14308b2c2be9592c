/*
 * Builds the battle pass popup, its VIP offer, the pass rows and the home button in code, and
 * wires each component's fields to the labels, images and buttons made for it. Register puts the
 * two screens in the catalogue as prefabs; their content functions run only on instantiation,
 * after the flow shell has added the popup or offer component to the root. Rows are a separate
 * prefab that the popup receives as its item template. Popup, rows and config share the data
 * assets found in the asset database, and the rows and the popup use one config object, so those
 * assets have to be loaded before anything here is instantiated.
 */
#include "app/menus/BattlePassTemplates.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "core/Layout/VerticalSortContent.h"
#include "core/NotificationSystem/Dot.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupBattlePassElement.h"
#include "flow/ElementScripts/PopupPurchaseBattlePassElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/BattlePass/ItemBattlePass.h"
#include "menus/BattlePass/ItemBattlePassConfig.h"
#include "menus/BattlePass/PopupBattlePassManager.h"
#include "menus/BattlePass/PopupPurchaseBattlePassManager.h"
#include "menus/BattlePass/UIHomeBattlePass.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Popup = ::menus::PopupBattlePassManager;
using Offer = ::menus::PopupPurchaseBattlePassManager;
using Row = Scripts::BattlePass::ItemBattlePass;

// Row and reward sizes go together: a 200 high reward cell leaves 10 units above and below inside
// a 220 high row.
constexpr Vector2 kRowSize{1000, 220};
constexpr Vector2 kRewardSize{300, 200};
constexpr Color kLockColor{0, 0, 0, 0.6f};
constexpr Color kClaimedColor{0.2f, 0.7f, 0.3f, 0.85f};
constexpr Color kReachedColor{0.95f, 0.62f, 0.1f, 1.0f};
constexpr Color kWhite{1, 1, 1, 1};

// Gives null when the atlas is not found, so a missing atlas leaves a sprite unset instead of
// stopping the build.
Sprite* Artwork(const char* atlasName, const char* name) {
    const auto* atlas = Resources::Load<SpriteAtlas>(atlasName);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The refs of one reward column of a row.
struct Column {
    // These point into the row's own object tree; the row copies them into its free or VIP fields,
    // and the struct is then dropped.
    Ref<GameObject> lock, claimed, button;
    Ref<Image> icon, background;
    Ref<Text> amount;
};

// Builds one reward cell and returns what the row must control later. The x is a fraction of the
// row's width, and claim is the row method the cell's button calls, so the free and VIP columns
// differ only in name, position and handler. Icon and amount start without content.
Column RewardColumn(GameObject& row, Row& item, const std::string& name, float x, void (Row::*claim)()) {
    Column column;
    RectTransform* rect = MenuUiKit::Box(row, name, {x, 0.5f}, kRewardSize);
    column.background = MenuUiKit::Panel(*rect, kWhite);
    GameObject& cell = *rect->gameObject();
    column.icon = MenuUiKit::Panel(*MenuUiKit::Box(cell, "Icon", {0.5f, 0.58f}, {170, 170}), kWhite);
    column.icon->SetPreserveAspect(true);
    column.amount = MenuUiKit::Label(*MenuUiKit::Box(cell, "Amount", {0.5f, 0.12f}, {280, 50}), "", 36.0f);
    // The lock and claimed overlays are each one parent object filling the cell, with their
    // drawings as children, so switching that single object shows or hides the whole overlay.
    RectTransform* lock = MenuUiKit::Fill(cell, "Lock");
    MenuUiKit::Panel(*lock, kLockColor);
    MenuUiKit::Panel(*MenuUiKit::Box(*lock->gameObject(), "Shackle", {0.5f, 0.62f}, {56, 50}), kWhite);
    MenuUiKit::Panel(*MenuUiKit::Box(*lock->gameObject(), "Body", {0.5f, 0.45f}, {90, 70}), kWhite);
    column.lock = lock->gameObject();
    RectTransform* claimed = MenuUiKit::Fill(cell, "Claimed");
    MenuUiKit::Panel(*claimed, kClaimedColor);
    MenuUiKit::Label(*MenuUiKit::Box(*claimed->gameObject(), "Mark", {0.5f, 0.5f}, {120, 120}), "✓", 96.0f);
    column.claimed = claimed->gameObject();
    // The button has the full size of the cell, so a tap anywhere on the reward counts. It is an
    // object of its own, which lets the row switch claiming on and off apart from the icon and the
    // overlays.
    column.button = MenuTemplateButtons::Add(cell, "Claim", {0.5f, 0.5f}, kRewardSize, "tap_to_claim",
                                             MenuTemplateButtons::Call(item, claim))
                        ->gameObject();
    return column;
}

void BuildRowContent(GameObject& root) {
    auto* rect = root.AddComponent<RectTransform>();
    rect->SetSizeDelta(kRowSize);
    // The row component has to exist before the columns and the skip button are built, because
    // their click handlers are bound to this instance.
    auto* row = root.AddComponent<Row>();
    // This runs for each row instantiated and sets the fields of the one shared config again, so
    // changes made to those fields elsewhere do not survive the next row.
    row->m_GraphicConfig = BattlePassTemplates::Config();

    RectTransform* level = MenuUiKit::Box(root, "Level", {0.09f, 0.5f}, {130, 130});
    MenuUiKit::Panel(*level, MenuUiKit::kPanel);
    // The highlight and its tick share one parent, which becomes m_ActiveGraphic, so a single
    // switch marks the level as reached. The number is a sibling and is not affected by that
    // switch.
    RectTransform* reached = MenuUiKit::Fill(*level->gameObject(), "Reached");
    MenuUiKit::Panel(*reached, kReachedColor);
    MenuUiKit::Label(*MenuUiKit::Fill(*reached->gameObject(), "Mark"), "✓", 72.0f);
    row->m_ActiveGraphic = reached->gameObject();
    row->m_CurrentLevel = MenuUiKit::Label(*MenuUiKit::Fill(*level->gameObject(), "Number"), "", 56.0f);

    // With boxes centred on their anchors in a 1000 wide row, the free cell at 0.33 covers 180 to
    // 480 and the VIP cell at 0.65 covers 500 to 800. The level box ends at 155 and the skip
    // button starts at 815, so moving or widening a column soon makes neighbours overlap.
    const Column free = RewardColumn(root, *row, "Free", 0.33f, &Row::OnClick_ClaimNormal);
    row->m_NormalLock = free.lock;
    row->m_NormalClaimed = free.claimed;
    row->m_NormalButtonClaim = free.button;
    row->m_NormalIcon = free.icon;
    row->m_NormalAmount = free.amount;
    row->m_NormalBackground = free.background;
    const Column vip = RewardColumn(root, *row, "Vip", 0.65f, &Row::OnClick_ClaimVip);
    row->m_VipLock = vip.lock;
    row->m_VipClaimed = vip.claimed;
    row->m_VipButtonClaim = vip.button;
    row->m_VipIcon = vip.icon;
    row->m_VipAmount = vip.amount;
    row->m_VipBackground = vip.background;

    row->m_ButtonAds = MenuTemplateButtons::Add(root, "Skip", {0.9f, 0.5f}, {170, 120}, "battle_pass_skip",
                                                MenuTemplateButtons::Call(*row, &Row::OnClick_Skip))
                           ->gameObject();
}

void BuildPopupContent(GameObject& root, RectTransform& safeView) {
    // Relies on BuildPopup having added the popup to the root through its canvas callback; with
    // another canvas class this would be null and the next line would fail.
    auto* popup = root.GetComponent<Popup>();
    // The assets are looked up on each instantiation rather than at registration, so the popup
    // gets the ones loaded by then.
    popup->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    popup->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    popup->m_EconomicDataChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->m_BattlePassData = AssetDatabase::FindFirst<state::BattlePassDataSO>();
    popup->m_GraphicConfig = BattlePassTemplates::Config();
    // Only the row prefab is handed over; no rows are made here, and the list below starts empty.
    popup->m_ItemTemplate = BattlePassTemplates::BuildRow();

    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    // On the 1080 by 1920 reference screen this leaves a margin of 20 at each side and 70 above
    // and below.
    RectTransform* panelRect = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {1040, 1780});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.96f}, {900, 100}), "battle_pass",
                              64.0f);
    popup->m_TimeCountdown =
        MenuUiKit::Label(*MenuUiKit::Box(panel, "Countdown", {0.5f, 0.915f}, {600, 60}), "", 40.0f);

    RectTransform* level = MenuUiKit::Box(panel, "Level", {0.12f, 0.85f}, {140, 140});
    MenuUiKit::Panel(*level, kReachedColor);
    popup->m_CurrentLevel = MenuUiKit::Label(*MenuUiKit::Fill(*level->gameObject(), "Number"), "", 64.0f);
    RectTransform* bar = MenuUiKit::Box(panel, "Progress", {0.58f, 0.85f}, {760, 56});
    MenuUiKit::Panel(*bar, {0, 0, 0, 0.5f});
    // A horizontally filled image grows by its fill amount while its rect keeps the full width of
    // the bar. The amount is not set here, as the popup holds the image for that.
    Image* fill = MenuUiKit::Panel(*MenuUiKit::Fill(*bar->gameObject(), "Fill"), kReachedColor);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    popup->m_FillAmount = fill;
    popup->m_FillAmountText = MenuUiKit::Label(*MenuUiKit::Fill(*bar->gameObject(), "Text"), "", 40.0f);

    // The headers reuse the row columns' fractions, though of the 1040 wide panel and not of the
    // 1000 wide list. The free header is centred at 343 and its column at 20 + 330 = 350, close
    // enough to read as one column; change both places together.
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "FreeHeader", {0.33f, 0.78f}, {300, 60}), "free", 44.0f);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "VipHeader", {0.65f, 0.78f}, {300, 60}),
                              "battle_pass_vip", 44.0f);

    // The list is centred at 0.42 of 1780, so its top edge lies near 1348, just below the headers,
    // whose lower edge is near 1358.
    const auto [viewport, content, scroll] = MenuUiKit::VerticalList(panel, {0.5f, 0.42f}, {1000, 1200});
    // The sorter and the popup's item container must be given the same rect, so that the rows put
    // in the container are the ones the sorter is set to arrange.
    auto* sort = content->gameObject()->AddComponent<core::VerticalSortContent>();
    sort->m_Content = content;
    popup->m_SortContent = sort;
    popup->m_ItemContainer = content;

    // The popup keeps this button so that it can change it later. The close button needs no field:
    // its handler is the canvas's own ReleaseCanvas.
    popup->m_UnlockVipButton =
        MenuTemplateButtons::Add(panel, "UnlockVip", {0.27f, 0.05f}, {440, 120}, "battle_pass_unlock_vip",
                                 MenuTemplateButtons::Call(*popup, &Popup::OnClick_Purchase));
    MenuTemplateButtons::Add(panel, "Close", {0.73f, 0.05f}, {440, 120}, "tap_to_continue",
                             MenuTemplateButtons::Call(*popup, &Travion::TravionUICanvas::ReleaseCanvas));
}

void BuildOfferContent(GameObject& root, RectTransform& safeView) {
    // As in the popup, the component comes from the canvas callback in BuildOffer and must already
    // be on the root.
    auto* offer = root.GetComponent<Offer>();
    // The id selects the entry and storeConfig is the database it belongs to, so the two have to
    // be set together.
    offer->idStore = BattlePassTemplates::kVipOfferId;
    offer->storeConfig = AssetDatabase::FindFirst<state::StoreConfigDatabase>();
    offer->m_EconomicDataChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();

    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {860, 900});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.9f}, {800, 100}), "battle_pass_vip",
                              64.0f);
    RectTransform* icon = MenuUiKit::Box(panel, "Icon", {0.5f, 0.62f}, {260, 260});
    MenuUiKit::Panel(*icon, kWhite)->SetSprite(Artwork(RewardAssets::kIconAtlas, "BattlePass"));
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Text", {0.5f, 0.35f}, {780, 140}),
                              "battle_pass_vip_text", 40.0f);
    // The price label fills the button and is handed to the offer, which can then write the price
    // as the button's caption.
    core::UIButton* buy =
        MenuTemplateButtons::Add(panel, "Purchase", {0.5f, 0.14f}, {420, 120}, "",
                                 MenuTemplateButtons::Call(*offer, &Offer::OnClick_Purchase));
    offer->m_PriceText = MenuUiKit::Label(*MenuUiKit::Fill(*buy->gameObject(), "Price"), "", 48.0f);
    MenuTemplateButtons::Add(panel, "Close", {0.95f, 0.96f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*offer, &Travion::TravionUICanvas::ReleaseCanvas));
}

}  // namespace

// Building the prefabs here only stores closures, so registration needs no loaded data or atlas;
// the lookups happen when a screen is instantiated.
void BattlePassTemplates::Register() {
    Addressables::Catalog().AddTemplate(kPopupKey, BuildPopup());
    Addressables::Catalog().AddTemplate(kOfferKey, BuildOffer());
}

Prefab BattlePassTemplates::BuildPopup() {
    return flow::ScreenTemplate(kPopupKey, Travion::ElementType::Of<Travion::PopupBattlePassElement>(),
                                flow::ScreenAnimation::Bubble, BuildPopupContent,
                                [](GameObject& root) { return root.AddComponent<Popup>(); });
}

// The canvas callback and BuildOfferContent belong together: the content expects exactly the Offer
// component added here.
Prefab BattlePassTemplates::BuildOffer() {
    return flow::ScreenTemplate(kOfferKey,
                                Travion::ElementType::Of<Travion::PopupPurchaseBattlePassElement>(),
                                flow::ScreenAnimation::Bubble, BuildOfferContent,
                                [](GameObject& root) { return root.AddComponent<Offer>(); });
}

// A plain prefab without canvas, scaler or flow element, since a row lives inside the popup's list
// and is not a screen.
Prefab BattlePassTemplates::BuildRow() {
    return {"ItemBattlePass", BuildRowContent};
}

::menus::ItemBattlePassConfig* BattlePassTemplates::Config() {
    // Finds the config by name or creates it on first use, so repeated calls return the same
    // object with its fields set afresh.
    auto& config = AssetDatabase::FindOrCreate<::menus::ItemBattlePassConfig>(kConfig);
    // The sprites are assigned by position, claimed first, then unclaimed free, then unclaimed
    // VIP, so the order must match how the config indexes them.
    config.m_Background = {Artwork(kAtlas, "claimed"), Artwork(kAtlas, "unclaimedFree"),
                           Artwork(kAtlas, "unclaimedVip")};
    config.m_CashSprite = Artwork(RewardAssets::kIconAtlas, "Cash");
    config.m_BattlePassData = AssetDatabase::FindFirst<state::BattlePassDataSO>();
    config.m_ItemManager = RewardAssets::Items();
    config.m_EconomicDataChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    return &config;
}

::menus::UIHomeBattlePass* BattlePassTemplates::HomeButton(GameObject& view) {
    RectTransform* rect = MenuUiKit::Box(view, "BattlePass", {0.12f, 0.38f}, {220, 220});
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    GameObject& button = *rect->gameObject();
    // Added before the click handler at the end, which is bound to this component.
    auto* home = button.AddComponent<::menus::UIHomeBattlePass>();
    home->UpdateType = ::menus::HomeUpdate::BattlePass;
    home->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    home->m_BattlePassDataSO = AssetDatabase::FindFirst<state::BattlePassDataSO>();
    home->m_ActiveSprite = Artwork(kAtlas, "homeActive");
    home->m_LockSprite = Artwork(kAtlas, "homeLock");
    home->m_IconImage = MenuUiKit::Panel(*MenuUiKit::Box(button, "Icon", {0.5f, 0.6f}, {130, 130}), kWhite);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(button, "Label", {0.5f, 0.15f}, {220, 60}), "battle_pass",
                              32.0f);
    RectTransform* dotRect = MenuUiKit::Box(button, "Dot", {0.9f, 0.9f}, {44, 44});
    auto* dot = dotRect->gameObject()->AddComponent<core::Dot>();
    dot->m_Type = core::DotNotificationType::BattlePass;
    // The dot's id is the numeric value of its own type, so type and id have to change together.
    dot->m_Id = static_cast<int32_t>(core::DotNotificationType::BattlePass);
    // The graphic is a child: the dot itself stays enabled to follow its entry.
    dot->m_Graphic =
        MenuUiKit::Panel(*MenuUiKit::Fill(*dotRect->gameObject(), "Graphic"), {0.9f, 0.1f, 0.1f, 1});
    // The button component sits on the same object as the home component, so the whole 220 by 220
    // panel is the button and not just its icon.
    button.AddComponent<core::UIButton>()->onClick().Add(
        MenuTemplateButtons::Call(*home, &::menus::UIHomeBattlePass::OnClick_BattlePass));
    return home;
}

}  // namespace app::menus
