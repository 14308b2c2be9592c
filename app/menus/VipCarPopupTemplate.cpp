/*
 * Builds the VIP-car popup in code and registers it as a prefab template under kKey. It has no
 * manager of its own: Build passes no component lambda, and BuildContent uses the TravionUICanvas
 * on the root just for closing.
 */
#include "app/menus/VipCarPopupTemplate.h"

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuTemplateButtons.h"
#include "app/menus/MenuUiKit.h"
#include "app/menus/StorePopupTemplate.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupPurchaseVipCarElement.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "menus/Store/UnlockAllCarIAPButton.h"

namespace app::menus {
namespace {

using namespace engine;

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Travion::TravionUICanvas>();
    GameObject& screen = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(screen, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panelRect = MenuUiKit::Box(screen, "Panel", {0.5f, 0.5f}, {960, 760});
    MenuUiKit::Panel(*panelRect, MenuUiKit::kPanel, true);
    GameObject& panel = *panelRect->gameObject();
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Title", {0.5f, 0.9f}, {760, 110}), "vip_car_title",
                              64.0f);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(panel, "Text", {0.5f, 0.74f}, {860, 80}), "vip_car_text",
                              40.0f);
    // The row comes from the store popup's builder, so changes there show up here as well. Setting
    // both anchors to one point pins it 35 percent up this panel in place of its former anchors.
    auto* row = StorePopupTemplate::UnlockAllCarRow(panel)->GetComponent<RectTransform>();
    row->SetAnchorMin({0.5f, 0.35f});
    row->SetAnchorMax({0.5f, 0.35f});
    // At 0.94 of 960 the centre is about 902, so the 90 wide button ends near 947, just inside the
    // panel's right edge.
    MenuTemplateButtons::Add(panel, "Close", {0.94f, 0.93f}, {90, 90}, "",
                             MenuTemplateButtons::Call(*popup, &Travion::TravionUICanvas::ReleaseCanvas));
}

}  // namespace

void VipCarPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab VipCarPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupPurchaseVipCarElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent);
}

}  // namespace app::menus
