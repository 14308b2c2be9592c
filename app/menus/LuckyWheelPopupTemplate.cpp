/*
 * Builds the lucky wheel popup and registers it in the addressables catalog under its key. The
 * screen template's callback puts the manager on the root, and the content step then fetches it,
 * builds the wheel with its spin component and hands that component to the manager. The spin
 * component holds the timing, the curve, the sprites and the slot widgets. The slots get no prize
 * and no angle here.
 */
#include "app/menus/LuckyWheelPopupTemplate.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupLuckyWheelElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/LuckyWheel/LuckySpin.h"
#include "menus/LuckyWheel/PopupLuckyWheelManager.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupLuckyWheelManager;

// The wheel's size, the dividers' length and the pointer's offset all derive from this value, so
// they stay aligned when it changes.
constexpr float kWheelSize = 820.0f;
constexpr Color kDivider{1.0f, 0.85f, 0.3f, 1.0f};

Sprite* Artwork(const char* name) {
    const auto* atlas = Resources::Load<SpriteAtlas>(LuckyWheelPopupTemplate::kAtlas);
    return atlas ? atlas->GetSprite(name) : nullptr;
}

// A quick start that settles softly on the stop angle.
AnimationCurve SpinCurve() {
    // Each key is time, value, slope in and slope out. Starting with slope 2 and ending with slope
    // 0 gives 2t - t², so at half the time the wheel has already covered 0.75 of its way, and it
    // arrives without a jerk.
    return AnimationCurve({{0.0f, 0.0f, 0.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
}

// Each slot and each divider is a rect as large as the wheel, with its content placed above the
// centre, so turning the rect about its middle carries the content round the rim. As built they
// all point straight up, one over the other. The count comes from itemRects, so the image, amount
// and line arrays must be at least as long.
void Slots(GameObject& wheel, ::menus::LuckySpin& spin) {
    for (size_t i = 0; i < spin.itemRects.size(); ++i) {
        const std::string index = std::to_string(i);
        RectTransform* slot = MenuUiKit::Fill(wheel, "Slot" + index);
        spin.itemRects[i] = slot;
        Image* image = MenuUiKit::Panel(
            *MenuUiKit::Box(*slot->gameObject(), "Image", {0.5f, 0.78f}, {150, 150}), {1, 1, 1, 1});
        image->SetPreserveAspect(true);
        spin.itemImage[i] = image;
        spin.itemAmount[i] = MenuUiKit::Label(
            *MenuUiKit::Box(*slot->gameObject(), "Amount", {0.5f, 0.64f}, {180, 50}), "", 38.0f);

        RectTransform* line = MenuUiKit::Fill(wheel, "Line" + index);
        // The bar is 410 units long and its centre lies 205 above the middle of the wheel, so it
        // reaches from the hub to the rim.
        MenuUiKit::Panel(*MenuUiKit::Box(*line->gameObject(), "Bar", {0.5f, 0.75f}, {8, kWheelSize / 2.0f}),
                         kDivider);
        spin.lines[i] = line;
    }
}

::menus::LuckySpin* Wheel(GameObject& content) {
    RectTransform* wheel = MenuUiKit::Box(content, "Wheel", {0.5f, 0.5f}, {kWheelSize, kWheelSize});
    MenuUiKit::Panel(*wheel, {1, 1, 1, 1})->SetSprite(Artwork("wheel"));
    auto* spin = wheel->gameObject()->AddComponent<::menus::LuckySpin>();
    spin->duration = LuckyWheelPopupTemplate::kSpinSeconds;
    // The upper bound is exclusive: 4 and 7 allow 4, 5 or 6 whole extra turns.
    spin->randomRange = {LuckyWheelPopupTemplate::kMinTurns, LuckyWheelPopupTemplate::kTurnsEnd};
    spin->curve = SpinCurve();
    spin->normalCashSprite = Artwork("normalCash");
    spin->bigCashSprite = Artwork("bigCash");
    spin->nitroSprite = Artwork("nitro");
    spin->shieldSprite = Artwork("shield");
    spin->unknownSprite = Artwork("unknown");
    // Without an economic data asset the colours stay null and the wheel is still built.
    const auto* economy = AssetDatabase::FindFirst<state::EconomicDataSO>();
    spin->getColor = economy ? economy->colorData : nullptr;
    Slots(*wheel->gameObject(), *spin);
    return spin;
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    popup->featureData = AssetDatabase::FindFirst<state::FeatureDataSO>();
    popup->getEpic = AssetDatabase::FindFirst<state::EconomicDataSO>();
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {980, 1300});
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    GameObject& content = *panel->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(content, "Title", {0.5f, 0.93f}, {900, 110}),
                              "lucky_wheel_title", 72.0f);
    popup->spin = Wheel(content);
    // The pointer is a child of the panel and not of the wheel, so it stands still while the wheel
    // turns. The offset of 410 puts its centre on the rim, at the top.
    RectTransform* pointer =
        MenuUiKit::Box(content, "Pointer", {0.5f, 0.5f}, {64, 96}, {0, kWheelSize / 2.0f});
    MenuUiKit::Panel(*pointer, {1, 1, 1, 1})->SetSprite(Artwork("pointer"));
    // The class is spelled out because the object is the manager while the method belongs to
    // TravionUICanvas; the manager is passed as that base.
    core::UIButton* close = MenuTemplateButtons::Add(content, "Close", {0.93f, 0.95f}, {110, 110}, "",
                                                     MenuTemplateButtons::Call<Travion::TravionUICanvas>(
                                                         *popup, &Travion::TravionUICanvas::ReleaseCanvas));
    MenuUiKit::Label(*MenuUiKit::Fill(*close->gameObject(), "Label"), "X", 60.0f);
}

}  // namespace

void LuckyWheelPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab LuckyWheelPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupLuckyWheelElement>(),
                                flow::ScreenAnimation::None, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
