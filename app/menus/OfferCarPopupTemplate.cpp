/*
 * Builds the car offer popup: two offer slots side by side, a bonus cash button and a decline
 * control. BuildContent fetches the handler that the template's last callback adds to the root,
 * gives it the shared data assets, and stores in its fields the widgets it will fill. Clicks
 * travel back through MenuTemplateButtons::Call, which skips the call once the handler is gone.
 */
#include "app/menus/OfferCarPopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupOfferCarElement.h"
#include "menus/OfferCar/PopupOfferCarUIHandle.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupOfferCarUIHandle;

constexpr Color kSlot{1, 1, 1, 0.08f};

// Fills one OfferButton with the widgets of its slot. The index is zero-based and is what
// OnClick_Purchase receives, while the object's name counts from one: index 1 makes "Offer2".
void OfferSlot(GameObject& panel, Manager& popup, ::menus::OfferButton& offer, int32_t index) {
    // On the 1000-wide panel the centres fall at 270 and 730, so slots of 420 span 60 to 480 and
    // 520 to 940, with a gap of 40.
    const float x = index == 0 ? 0.27f : 0.73f;
    RectTransform* slot = MenuUiKit::Box(panel, "Offer" + std::to_string(index + 1), {x, 0.56f}, {420, 620});
    MenuUiKit::Panel(*slot, kSlot, true);
    GameObject& object = *slot->gameObject();
    offer.container = slot;
    offer.name = MenuUiKit::Label(*MenuUiKit::Box(object, "Name", {0.5f, 0.9f}, {400, 70}), "", 44.0f);
    offer.icon = MenuUiKit::Panel(*MenuUiKit::Box(object, "Icon", {0.5f, 0.6f}, {360, 230}), Color::white());
    offer.content = MenuUiKit::LocalizedLabel(*MenuUiKit::Box(object, "Speed", {0.5f, 0.33f}, {400, 60}),
                                              "upgrade_offer_speed", 38.0f);
    // The empty entry skips the localised label, because the amount is put on the button as plain
    // text instead.
    core::UIButton* unlock =
        MenuTemplateButtons::Add(object, "Unlock", {0.5f, 0.12f}, {320, 100}, "",
                                 MenuTemplateButtons::Call(popup, &Manager::OnClick_Purchase, index));
    offer.amount = MenuUiKit::Label(*MenuUiKit::Fill(*unlock->gameObject(), "Amount"), "", 42.0f);
    offer.btnUnlock = unlock->gameObject();
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    // The assets are looked up by type alone, so each type should have just one asset for the
    // choice to be clear.
    popup->_gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    popup->_financeData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    popup->_economicDataChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    GameObject& screen = *safeView.gameObject();
    // Created first so that it lies behind the panel, and a raycast target so that taps beside the
    // panel stop here.
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.52f}, {1000, 1200});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.94f}, {800, 110}), "offer_car_title",
                              64.0f);
    OfferSlot(panel, *popup, popup->_offer1, 0);
    OfferSlot(panel, *popup, popup->_offer2, 1);

    // Sits under the second slot: its top edge is at 342 and the slot's bottom edge at 362. The
    // cost text is on this same object, so activating the row shows both.
    RectTransform* adsRow = MenuUiKit::Box(panel, "AdsUnlock", {0.73f, 0.26f}, {300, 60});
    popup->_body2UnlockCost = MenuUiKit::Label(*adsRow, "", 36.0f);
    popup->_body2UnlockAds = adsRow->gameObject();
    adsRow->gameObject()->SetActive(false);

    core::UIButton* bonus =
        MenuTemplateButtons::Add(panel, "BonusCash", {0.5f, 0.12f}, {520, 140}, "",
                                 MenuTemplateButtons::Call(*popup, &Manager::OnClick_WatchRewardedAds));
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*bonus->gameObject(), "Label", {0.5f, 0.72f}, {500, 60}),
                              "offer_car_bonus", 36.0f);
    popup->_freeCashAmount =
        MenuUiKit::Label(*MenuUiKit::Box(*bonus->gameObject(), "Amount", {0.5f, 0.3f}, {500, 60}), "", 48.0f);

    core::TapToContinueAnimation* tap =
        MenuUiKit::TapControl(screen, "TapToContinue", "no_thanks", {0.5f, 0.08f}, {1080, 160});
    popup->_tapToContinue = tap;
    // ReleaseCanvas belongs to a base class of the handler; Call accepts it because it deduces the
    // object's type and the member's class separately.
    tap->m_Button->onClick.Add(MenuTemplateButtons::Call(*popup, &Travion::TravionUICanvas::ReleaseCanvas));
}

}  // namespace

void OfferCarPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

// Kept apart from Register so that the prefab can be made without touching the catalog.
Prefab OfferCarPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupOfferCarElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
