/*
 * Registers the booster popup as a prefab template and builds its object tree in code. Register
 * puts the prefab from Build into the Addressables catalog under kKey, and Build hands
 * flow::ScreenTemplate the element type, the Bubble animation, BuildContent and a lambda that adds
 * the manager. BuildContent reads that manager from the root, so the lambda has to run first. It
 * then fills the manager's fields with data assets, two preview stages and two sets of booster
 * views, and routes the clicks back to the manager's methods.
 */
#include "app/menus/SuggestPopupTemplate.h"

#include <functional>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "menus/Popups/Suggest/PopupSuggestManager.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using Manager = ::menus::PopupSuggestManager;
using Handler = void (Manager::*)();

constexpr int32_t kNitroPack = 4;  // the store offers of the two packs
constexpr int32_t kShieldPack = 5;
constexpr float kPreviewDepth = -500.0f;  // the previews stand far below the track, out of every other view

// Looks the mesh up by name before creating it, so size counts only when no mesh of that name is
// found. A hit comes back with the size it already has, so a new size needs a new name or a fresh
// database.
Mesh* PreviewMesh(const std::string& name, Vector3 size) {
    if (auto* mesh = AssetDatabase::Find<Mesh>(name)) return mesh;
    return Mesh::CreateBox(name, size);
}

// A booster model with its camera, side by side with the other booster's.
void Preview(GameObject& root, Manager::BoosterView& booster, const std::string& name, float x, Mesh* mesh,
             Color tint) {
    GameObject* stage = GameObject::Create(name + "Preview", root.transform());
    // The stage takes a world position and its children sit relative to it. With x at -20 and 20,
    // the nitro and shield stages end up 40 units apart, which keeps each model out of the other
    // camera's picture.
    stage->transform()->SetPosition({x, kPreviewDepth, 0});
    GameObject* model = GameObject::Create(name + "Model", stage->transform());
    // The camera stays at the stage's origin, so the model is 3 units from it. A vertical view of
    // 40 degrees spans about 2.18 units there (2 * 3 * tan 20), enough for boxes 1.4 and 1.6 high.
    model->transform()->SetLocalPosition({0, 0, 3});
    model->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    // The tint goes in a property block, which belongs to this renderer alone, so no material has
    // to be created or changed for it.
    MaterialPropertyBlock block;
    block.SetColor(core::GameConfig::ShaderId_Color(), tint);
    model->AddComponent<MeshRenderer>()->SetPropertyBlock(block);
    // Nothing here switches the model on again. Until booster.target is activated, the camera has
    // no model to draw.
    model->SetActive(false);
    auto* camera = GameObject::Create(name + "Camera", stage->transform())->AddComponent<Camera>();
    camera->SetFieldOfView(40.0f);
    booster.target = model;
    booster.camera = camera;
}

// Takes the click handler as a member pointer, so one builder serves the free, advert and store
// buttons of both boosters.
Button* ActionButton(GameObject& parent, const std::string& name, Vector2 anchor, Manager& popup,
                     Handler handler) {
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, {420, 150});
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    auto* button = rect->gameObject()->AddComponent<Button>();
    // The click holds a Ref instead of the raw pointer and checks it on each call, so a click that
    // finds no manager does nothing.
    const Ref<Manager> self(&popup);
    button->onClick.Add([self, handler] {
        if (Manager* manager = self.Get()) (manager->*handler)();
    });
    return button;
}

// One booster's views: the free offer, and the buy offer with the pack's price and amount and the advert.
void BoosterViews(GameObject& parent, Manager::BoosterView& booster, const std::string& name, Manager& popup,
                  Handler free, Handler ads, Handler iap) {
    // Both boosters' views fill the same panel, and the free and buy offers fill their view, so
    // they lie on top of each other. None is hidden here; the three objects are stored in booster
    // so that the right one can be picked later.
    RectTransform* view = MenuUiKit::Fill(parent, name + "View");
    booster.view = view->gameObject();
    RectTransform* freeView = MenuUiKit::Fill(*view->gameObject(), "Free");
    booster.freeView = freeView->gameObject();
    Button* take = ActionButton(*freeView->gameObject(), "GetFree", {0.5f, 0.22f}, popup, free);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*take->gameObject(), "Label"), "free", 56.0f);
    RectTransform* buyView = MenuUiKit::Fill(*view->gameObject(), "Buy");
    booster.buyView = buyView->gameObject();
    // In the 940 wide panel the anchors 0.27 and 0.73 put the pack and advert centres about 432
    // apart, which leaves 12 units between the two 420 wide buttons.
    Button* pack = ActionButton(*buyView->gameObject(), "Pack", {0.27f, 0.22f}, popup, iap);
    // Price and amount start empty. In the 150 high button their centres are at 45 and 108, so the
    // two 60 high boxes stay 3 units apart.
    booster.price =
        MenuUiKit::Label(*MenuUiKit::Box(*pack->gameObject(), "Price", {0.5f, 0.3f}, {400, 60}), "", 44.0f);
    booster.amount =
        MenuUiKit::Label(*MenuUiKit::Box(*pack->gameObject(), "Amount", {0.5f, 0.72f}, {400, 60}), "", 52.0f);
    ActionButton(*buyView->gameObject(), "Advert", {0.73f, 0.22f}, popup, ads);
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    auto* popup = root.GetComponent<Manager>();
    // These assets are looked up by type alone, at the time the popup is built, so they have to be
    // in the database by then and a second asset of the same type would make the choice unclear.
    popup->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    popup->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    popup->storeConfig = AssetDatabase::FindFirst<state::StoreConfigDatabase>();
    popup->m_EconomicChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->nitroStoreId = kNitroPack;
    popup->shieldStoreId = kShieldPack;
    GameObject& view = *safeView.gameObject();
    MenuUiKit::Panel(*MenuUiKit::Fill(view, "Dim"), MenuUiKit::kDim, true);
    RectTransform* panel = MenuUiKit::Box(view, "Panel", {0.5f, 0.5f}, {940, 1200});
    MenuUiKit::Panel(*panel, MenuUiKit::kPanel);
    popup->m_TitleTxt = MenuUiKit::LocalizedLabel(
        *MenuUiKit::Box(*panel->gameObject(), "Title", {0.5f, 0.92f}, {900, 120}), "", 68.0f);
    RectTransform* preview = MenuUiKit::Box(*panel->gameObject(), "Preview", {0.5f, 0.6f}, {560, 560});
    // The image gets no texture here and the preview cameras get no render target. The manager
    // holds both ends, through this field and each booster's camera.
    popup->m_ImageTargetRender = preview->gameObject()->AddComponent<RawImage>();

    Preview(root, popup->m_Nitro, "Nitro", -20.0f, PreviewMesh("NitroPreviewMesh", {0.6f, 1.4f, 0.6f}),
            {0.2f, 0.5f, 1.0f, 1.0f});
    Preview(root, popup->m_Shield, "Shield", 20.0f, PreviewMesh("ShieldPreviewMesh", {1.4f, 1.6f, 0.3f}),
            {0.0f, 0.7f, 0.35f, 1.0f});
    BoosterViews(*panel->gameObject(), popup->m_Nitro, "Nitro", *popup, &Manager::OnClick_GetFreeNitro,
                 &Manager::OnClick_AdsNitro, &Manager::OnClick_IAPNitro);
    // This label is a sibling of the advert button, placed at the same anchor and added after it,
    // so it is drawn over the button. It is parented to the buy view, so BoosterViews has to run
    // first to set buyView.
    popup->m_FreeNitroAmount = MenuUiKit::Label(
        *MenuUiKit::Box(*popup->m_Nitro.buyView.Get(), "AdvertAmount", {0.73f, 0.22f}, {400, 60}), "", 52.0f);
    BoosterViews(*panel->gameObject(), popup->m_Shield, "Shield", *popup, &Manager::OnClick_GetFreeShield,
                 &Manager::OnClick_AdsShield, &Manager::OnClick_IAPShield);

    core::TapToContinueAnimation* noThanks =
        MenuUiKit::TapControl(view, "NoThanks", "no_thanks", {0.5f, 0.08f}, {1080, 160});
    popup->m_TapToNoThank = noThanks;
    const Ref<Manager> self(popup);
    noThanks->m_Button->onClick.Add([self] {
        if (Manager* manager = self.Get()) manager->ReleaseCanvas();
    });
}

}  // namespace

// Has to run before the popup is asked for by kKey.
void SuggestPopupTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
}

Prefab SuggestPopupTemplate::Build() {
    return flow::ScreenTemplate(kKey, Travion::ElementType::Of<Travion::PopupSuggestElement>(),
                                flow::ScreenAnimation::Bubble, BuildContent,
                                [](GameObject& root) { return root.AddComponent<Manager>(); });
}

}  // namespace app::menus
