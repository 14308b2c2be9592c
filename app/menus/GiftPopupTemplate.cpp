/*
 * Builds the progress gift popup and registers it in the addressables catalog under its key. Build
 * gives the shared screen template two callbacks: one adds the gift manager to the root, the other
 * fills the safe view. The filling step fetches that manager and uses it unchecked, so the manager
 * has to be on the root first. The helpers create the widgets and store them in the manager's
 * fields, with empty texts, an empty meter and hidden reward views, leaving the manager to fill
 * and reveal them.
 */
#include "app/menus/GiftPopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/RewardAssets.h"
#include "app/menus/RewardChestPopupTemplate.h"
#include "app/menus/RewardPopupTemplateKit.h"
#include "core/GameUtilities/ItemManagerSO.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupGiftElement.h"
#include "menus/Gift/GiftItemManager.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::GiftItemManager;

constexpr Color kMeterBack{0.06f, 0.1f, 0.2f, 1.0f};
constexpr Color kMeterFill{0.3f, 0.85f, 0.35f, 1.0f};

// Returns null when the atlas cannot be loaded, so the image then gets a null sprite and the rest
// of the popup is still built. The atlas is the one the reward chest popup names.
Sprite* Artwork(const char* name) {
    const auto* atlas = Resources::Load<SpriteAtlas>(RewardChestPopupTemplate::kAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// The meter grows through the image's fill amount and not by resizing the rect: 0 shows nothing
// and 0.5 covers 380 of the 760 units, from one side. The fill type has to be Filled for that
// amount to count.
void Meter(GameObject& content, Manager& popup) {
    RectTransform* view = MenuUiKit::Box(content, "GiftView", {0.5f, 0.45f}, {800, 200});
    popup.giftView = view->gameObject();
    RectTransform* bar = MenuUiKit::Box(*view->gameObject(), "Meter", {0.5f, 0.6f}, {760, 70});
    MenuUiKit::Panel(*bar, kMeterBack);
    Image* fill = MenuUiKit::Panel(*MenuUiKit::Fill(*bar->gameObject(), "Fill"), kMeterFill);
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    popup.giftProgress = fill;
    popup.textAmount =
        MenuUiKit::Label(*MenuUiKit::Box(*view->gameObject(), "Amount", {0.5f, 0.1f}, {400, 80}), "", 60.0f);
}

// The wheel view and the cash view share one spot, and so do the two claim buttons. All four start
// inactive, because showing both of a pair would stack one on the other.
void Rewards(GameObject& content, Manager& popup) {
    RectTransform* reward = MenuUiKit::Box(content, "RewardView", {0.5f, 0.45f}, {400, 400});
    MenuUiKit::Panel(*reward, MenuUiKit::kPanel);
    Image* wheel = MenuUiKit::Panel(*MenuUiKit::Box(*reward->gameObject(), "Wheel", {0.5f, 0.5f}, {320, 320}),
                                    {1, 1, 1, 1});
    wheel->SetPreserveAspect(true);
    popup.imageReward = wheel;
    reward->gameObject()->SetActive(false);

    RectTransform* cash = MenuUiKit::Box(content, "CashView", {0.5f, 0.45f}, {400, 400});
    Image* icon = MenuUiKit::Panel(*MenuUiKit::Box(*cash->gameObject(), "Icon", {0.5f, 0.6f}, {240, 240}),
                                   {1, 1, 1, 1});
    // Unlike the atlas lookup in Artwork, the result of Items() is used without a check, so the
    // item manager must be available when the content is built.
    icon->SetSprite(RewardAssets::Items()->GetSprite(core::ItemType::Cash));
    icon->SetPreserveAspect(true);
    popup.cashAmount =
        MenuUiKit::Label(*MenuUiKit::Box(*cash->gameObject(), "Amount", {0.5f, 0.1f}, {400, 80}), "", 64.0f);
    cash->gameObject()->SetActive(false);
    popup.cash = cash->gameObject();

    // Both claim buttons run this same handler, so the manager is not told which one was pressed.
    // The Ref is looked up again at each click, and a click that comes after the manager is gone
    // does nothing.
    const Ref<Manager> self(&popup);
    auto claim = [self] {
        if (Manager* manager = self.Get()) manager->OnClick_Reward();
    };
    popup.buttonReward = RewardPopupTemplateKit::ActionButton(content, "ClaimAdvert", "claim", {0.5f, 0.25f},
                                                              {460, 150}, claim)
                             ->gameObject();
    popup.buttonRewardFree =
        RewardPopupTemplateKit::ActionButton(content, "ClaimFree", "free", {0.5f, 0.25f}, {460, 150}, claim)
            ->gameObject();
    popup.buttonReward->SetActive(false);
    popup.buttonRewardFree->SetActive(false);
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    popup->gameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    popup->economicChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->featureData = AssetDatabase::FindFirst<state::FeatureDataSO>();
    popup->financeData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    GameObject& view = *safeView.gameObject();
    // The dim is added before the panel so that the panel is drawn over it.
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {940, 1300});
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    GameObject& content = *panel->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Title", {0.5f, 0.92f}, {900, 120}),
                              "progress_gift_title", 72.0f);
    RectTransform* box = MenuUiKit::Box(content, "GiftBox", {0.5f, 0.7f}, {320, 320});
    MenuUiKit::Panel(*box, {1, 1, 1, 1})->SetSprite(Artwork("gift_box"));
    Meter(content, *popup);
    Rewards(content, *popup);

    // The control hangs from the safe view and not from the panel, which keeps it at 8% of the
    // screen's height whatever the panel's size. Its click only releases the canvas and does not
    // go through OnClick_Reward.
    core::TapToContinueAnimation* tap =
        MenuUiKit::TapControl(view, "TapToContinue", "tap_to_continue", {0.5f, 0.08f}, {1080, 160});
    const Ref<Manager> self(popup);
    tap->m_Button->onClick.Add([self] {
        if (Manager* manager = self.Get()) manager->ReleaseCanvas();
    });
    popup->tapToContinue = tap;
    popup->showAnimation = RewardPopupTemplateKit::Show(root, *panel);
    popup->hideAnimation = RewardPopupTemplateKit::Hide(root);
}

}  // namespace

void GiftPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

// The last callback returns the manager as the screen's canvas component, which is why the tap
// handler can call ReleaseCanvas on it.
Prefab GiftPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupGiftElement>(),
                                flow::ScreenAnimation::None, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
