/*
 * Builds the parts that make up the garage's preview and upgrade side: the rig with car and
 * camera, the touch area, the cinematic and the upgrade panel. The rig comes first because the
 * touch area and the cinematic point at it, and the cinematic comes before the upgrade panel,
 * which adds a handler to its event hook. The cinematic is driven by four clips on its own rig,
 * whose events close it and, for the level-up, change the car's level. State is looked up by type,
 * while meshes, materials and clips are looked up by name and shared between builds.
 */
#include "app/menus/GarageUpgradeTemplate.h"

#include <array>
#include <string>

#include "app/menus/MenuUiKit.h"
#include "core/Extensions/AnimationHooks.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Garage/Preview/VehiclePreviewTouchArea.h"
#include "menus/Garage/Upgrade/OfferInUpgradeView.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "menus/Garage/Upgrade/UpgradeOptionUIConfig.h"
#include "menus/Garage/Upgrade/UpgradeOptionView.h"
#include "menus/Garage/Upgrade/UpgradeProgressGraphic.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"

namespace app::menus {

using namespace engine;
using ::menus::GarageTransactionAnimation;
using ::menus::UpgradeManager;
using ::menus::VehiclePreview;

namespace {

constexpr float kWheelRadius = 0.34f;  // the preview wheels' collider radius
constexpr float kDragSpeed = 0.25f;    // degrees of orbit per dragged pixel
constexpr int kProgressSegments = 24;  // segments of the combined stat bar
constexpr Color kPreviewBackground{0.08f, 0.1f, 0.16f, 1.0f};
constexpr Color kRow{0.09f, 0.15f, 0.25f, 1.0f};
constexpr Color kBar{0.21f, 0.85f, 0.99f, 1.0f};
constexpr Color kDoor{0.18f, 0.19f, 0.22f, 1.0f};
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
// Serves as the object's name and as the path of the clips' track, which is relative to the rig
// that holds the Animation.
constexpr const char* kAnimationCamera = "AnimationCamera";   // the cinematic camera, under the rig
// Used to place the camera object and as the first key of the clips, so starting a clip causes no
// jump.
constexpr Vector3 kAnimationCameraStart{-4.5f, 1.6f, -4.5f};  // where each clip starts it
constexpr float kDollyDistance = 1.5f;                        // how far each clip moves it towards the car

// The clips of the cinematic: name, length and, for the level-up, when the body takes its new level.
struct CinematicClip {
    const char* name;
    float length;
    float levelChangeAt;  // below 0: no level change
};
// The name is the key a clip is registered under and, with a prefix, the name of its asset. Only
// the upgrade clip has a level change, at 1.5 of its 3 seconds.
constexpr std::array<CinematicClip, 4> kClips{{{GarageTransactionAnimation::kClipNewBody, 2.5f, -1.0f},
                                               {GarageTransactionAnimation::kClipWheel, 2.0f, -1.0f},
                                               {GarageTransactionAnimation::kClipLed, 2.0f, -1.0f},
                                               {GarageTransactionAnimation::kClipUpgrade, 3.0f, 1.5f}}};

// The position is local to the parent; left out, the child sits at the parent's origin.
GameObject* Child(Transform& parent, const char* name, Vector3 position = {}) {
    GameObject* go = GameObject::Create(name, &parent);
    go->transform()->SetLocalPosition(position);
    return go;
}

// A mesh already stored under the name is returned whatever its dimensions, so the size counts
// only on first creation. A different size needs a different name.
Mesh* SharedMesh(const std::string& name, Vector3 size) {
    if (auto* mesh = AssetDatabase::Find<Mesh>(name)) return mesh;
    return Mesh::CreateBox(name, size);
}

// The mesh may be null, which gives an object that is ready to receive one later. The filter is
// returned because that is what the preview needs in order to swap meshes.
MeshFilter* MeshObject(GameObject& go, Mesh* mesh, Color color) {
    auto* filter = go.AddComponent<MeshFilter>();
    filter->SetSharedMesh(mesh);
    auto* renderer = go.AddComponent<MeshRenderer>();
    // One material is shared by the objects built here, so the colour of the last call applies to
    // them all. The callers pass the same colour.
    auto& material = AssetDatabase::FindOrCreate<Material>("GaragePreviewWheel");
    material.SetColor(color);
    renderer->SetSharedMaterial(&material);
    return filter;
}

// The target is held through a Ref and checked at the click, so the button may outlive it.
template <class T>
void OnClick(Button& button, T* target, void (T::*method)()) {
    button.onClick.Add([self = Ref<T>(target), method] {
        if (self) (self.Get()->*method)();
    });
}

// A button with a plain label the code fills.
Button* TextButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                   Vector2 position, Text*& label) {
    // The label comes back through the reference parameter, so the caller can store the text while
    // the return value stays the button.
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size, position);
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    label = MenuUiKit::Label(*MenuUiKit::Fill(*rect->gameObject(), "Label"), "", 40.0f);
    return rect->gameObject()->AddComponent<Button>();
}

// A button with a localised label.
Button* EntryButton(GameObject& parent, const std::string& name, const std::string& entry, Vector2 anchor,
                    Vector2 size, Vector2 position) {
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size, position);
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"), entry, 34.0f);
    return rect->gameObject()->AddComponent<Button>();
}

::menus::UpgradeOptionUIConfig* RowStyle() {
    // One style asset for the rows, used with whatever values it holds; nothing is set on it here.
    return &AssetDatabase::FindOrCreate<::menus::UpgradeOptionUIConfig>("UpgradeOptionUIConfig");
}

::menus::UpgradeOptionView* BuildRow(GameObject& rows, const char* name, const char* entry, float y,
                                     ::menus::UpgradeProgressGraphic& graphic) {
    // Builds one upgradable stat: icon, name, level bar, price button and the mark for a full
    // level. The offset y is measured from the top of the rows' container, and the progress
    // graphic is the one the three rows have in common.
    RectTransform* rect = MenuUiKit::Box(rows, name, {0.5f, 1.0f}, {960, 130}, {0, y});
    auto* row = rect->gameObject()->AddComponent<::menus::UpgradeOptionView>();
    row->m_Background = MenuUiKit::Panel(*rect, kRow);
    row->m_Icon =
        MenuUiKit::Panel(*MenuUiKit::Box(*rect->gameObject(), "Icon", {0, 0.5f}, {90, 90}, {70, 0}), kBar);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*rect->gameObject(), "Name", {0, 0.5f}, {260, 60}, {260, 25}),
                              entry, 36.0f);
    RectTransform* barRect = MenuUiKit::Box(*rect->gameObject(), "Bar", {0, 0.5f}, {380, 24}, {330, -30});
    MenuUiKit::Panel(*barRect, MenuUiKit::kPanel);
    Image* fill = MenuUiKit::Panel(*MenuUiKit::Fill(*barRect->gameObject(), "Fill"), kBar);
    // The fill type lets the level be shown as a fraction of the bar's width. It starts at 0, so
    // the bar is empty until a level is written to it.
    fill->SetType(Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Horizontal);
    fill->SetFillAmount(0.0f);
    row->m_Fill = fill;
    row->m_LevelAmount = MenuUiKit::Label(
        *MenuUiKit::Box(*rect->gameObject(), "Level", {0, 0.5f}, {140, 60}, {600, -30}), "", 34.0f);
    // TextButton sets this pointer through its reference parameter, so it is valid by the time the
    // row stores it.
    Text* price = nullptr;
    Button* upgrade =
        TextButton(*rect->gameObject(), "UpgradeButton", {1, 0.5f}, {220, 100}, {-130, 0}, price);
    row->m_Price = price;
    row->m_ButtonUpgrade = upgrade->gameObject();
    OnClick(*upgrade, row, &::menus::UpgradeOptionView::OnClick_Upgrade);
    // Has the same anchor, size and position as the upgrade button, so it can take the button's
    // place. It starts hidden, with the button showing.
    RectTransform* full = MenuUiKit::Box(*rect->gameObject(), "Full", {1, 0.5f}, {220, 100}, {-130, 0});
    MenuUiKit::LocalizedLabel(*full, "upgrade_full", 36.0f);
    full->gameObject()->SetActive(false);
    row->m_IsFullObject = full->gameObject();
    // Parented to the bar and filling it, so the effect covers exactly the area of the level bar
    // when it is switched on.
    GameObject* fx = MenuUiKit::Fill(*barRect->gameObject(), "Fx")->gameObject();
    fx->SetActive(false);
    row->m_Fx = fx;
    row->m_Config = RowStyle();
    row->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    row->gameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    row->_progressGraphic = &graphic;
    return row;
}

::menus::UpgradeProgressGraphic* BuildProgressGraphic(GameObject& parent) {
    RectTransform* rect = MenuUiKit::Box(parent, "Progress", {0.5f, 1.0f}, {960, 90}, {0, -60});
    auto* graphic = rect->gameObject()->AddComponent<::menus::UpgradeProgressGraphic>();
    constexpr float kSegment = 26.0f;
    constexpr float kGap = 4.0f;
    // Centre of the first segment in a bar centred on its parent. 24 segments of 26 with gaps of 4
    // are 24 * 30 - 4 = 716 wide, so the first centre is -358 + 13 = -345 and the last is -345 +
    // 23 * 30 = 345.
    const float start = -0.5f * (kProgressSegments * (kSegment + kGap) - kGap) + 0.5f * kSegment;
    for (int i = 0; i < kProgressSegments; ++i) {
        const float x = start + static_cast<float>(i) * (kSegment + kGap);
        RectTransform* segment =
            MenuUiKit::Box(*rect->gameObject(), "Segment", {0.5f, 0.5f}, {kSegment, 20}, {x, -15});
        // Segments are added from left to right, so an index in the list is also a position along
        // the bar.
        graphic->_progress.push_back(
            MenuUiKit::Panel(*segment, ::menus::UpgradeProgressGraphic::NORMAL_COLOR));
    }
    auto star = [&](const char* name, float x) {
        return MenuUiKit::Panel(*MenuUiKit::Box(*rect->gameObject(), name, {0.5f, 0.5f}, {36, 36}, {x, 28}),
                                kBar);
    };
    // The order is the left pair, then the right pair, with the second star before the third in
    // both. The bar ends at 358 on either side and the nearest stars, centred at 380 and 36 wide,
    // begin at 362, so they clear it.
    graphic->_starGraphic = {star("LeftStar2", -420), star("LeftStar3", -380), star("RightStar2", 380),
                             star("RightStar3", 420)};
    return graphic;
}

::menus::OfferInUpgradeView* BuildOffers(GameObject& parent) {
    // Builds the offer cards, the button back to the player's car and the effects around them. The
    // data assets are looked up once, at build time, so they have to be loaded by then.
    RectTransform* rect = MenuUiKit::Fill(parent, "Offers");
    auto* offers = rect->gameObject()->AddComponent<::menus::OfferInUpgradeView>();
    offers->_bodyDatabase = AssetDatabase::FindFirst<state::VehicleBodyDatabase>();
    offers->ledDatabase = AssetDatabase::FindFirst<state::VehicleLedDatabase>();
    offers->_financeData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    offers->_gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    offers->_playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
    for (int i = 0; i < ::menus::OfferInUpgradeView::kSlots; ++i) {
        // Slots 0, 1 and 2 land at x = -335, 0 and 335. The cards are 300 wide, which leaves 35
        // between them.
        RectTransform* slot = MenuUiKit::Box(*rect->gameObject(), "Offer", {0.5f, 0.5f}, {300, 420},
                                             {static_cast<float>(i - 1) * 335.0f, 0});
        MenuUiKit::Panel(*slot, kRow, true);
        ::menus::OfferButton& button = offers->_offerContent[static_cast<size_t>(i)];
        button.container = slot;
        // The card as a whole opens the preview, while the smaller button inside it buys. The slot
        // number is captured by value because the loop variable is gone by the time of a click.
        slot->gameObject()->AddComponent<Button>()->onClick.Add(
            [offers = Ref<::menus::OfferInUpgradeView>(offers), i] {
                if (offers) offers->OnClick_Preview(i);
            });
        button.name = MenuUiKit::Label(
            *MenuUiKit::Box(*slot->gameObject(), "Name", {0.5f, 1}, {280, 60}, {0, -40}), "", 36.0f);
        button.icon = MenuUiKit::Panel(
            *MenuUiKit::Box(*slot->gameObject(), "Icon", {0.5f, 0.5f}, {220, 140}, {0, 40}), Color::white());
        button.content = MenuUiKit::LocalizedLabel(
            *MenuUiKit::Box(*slot->gameObject(), "Speed", {0.5f, 0.5f}, {280, 50}, {0, -60}),
            "upgrade_offer_speed", 30.0f);
        Text* amount = nullptr;
        Button* unlock = TextButton(*slot->gameObject(), "Unlock", {0.5f, 0}, {240, 90}, {0, 60}, amount);
        // The unlock button's label doubles as the price text of the offer.
        button.amount = amount;
        button.btnUnlock = unlock->gameObject();
        unlock->onClick.Add([offers = Ref<::menus::OfferInUpgradeView>(offers), i] {
            if (offers) offers->OnClick_Purchase(i);
        });
    }
    // Placed at x = 335, the column of slot 2, but parented to the offers panel, so it does not
    // move or hide with that card.
    RectTransform* adsMarker =
        MenuUiKit::Box(*rect->gameObject(), "AdsUnlock", {0.5f, 0}, {240, 60}, {335, 130});
    offers->_body3UnlockCost = MenuUiKit::Label(*adsMarker, "", 30.0f);
    adsMarker->gameObject()->SetActive(false);
    offers->_body3UnlockAds = adsMarker->gameObject();
    // There is a single highlight for the whole panel, not one per card. It starts hidden in the
    // centre.
    RectTransform* effect = MenuUiKit::Box(*rect->gameObject(), "Highlight", {0.5f, 0.5f}, {320, 40});
    MenuUiKit::Panel(*effect, kBar);
    effect->gameObject()->SetActive(false);
    offers->_effect = effect;
    Button* back = EntryButton(*rect->gameObject(), "BackToPlayerCar", "upgrade_back_to_car", {0.5f, 1},
                               {360, 90}, {0, -60});
    OnClick(*back, offers, &::menus::OfferInUpgradeView::OnClick_BackPlayerCar);
    back->gameObject()->SetActive(false);
    offers->_backToPlayerCarButton = back->gameObject();
    // Hidden as a whole once it is wired. The cards inside stay active, so showing this one object
    // brings them back.
    rect->gameObject()->SetActive(false);
    return offers;
}

// The four clips on the cinematic rig: the animation camera dollies towards the car (from one local position
// to another) over each clip; the end event closes the cinematic and the level-up's mid event changes the
// body.
void AddClips(Animation& clips, Vector3 from, Vector3 to) {
    // A clip may run only on request, because its end event closes the cinematic.
    clips.SetPlayAutomatically(false);
    for (const CinematicClip& shape : kClips) {
        // The asset is shared between builds, so length and events are set again each time, while
        // the movement is added only once.
        auto& clip = AssetDatabase::FindOrCreate<AnimationClip>(std::string("Garage") + shape.name);
        clip.SetLength(shape.length);
        // Starts with the one event that every clip has, placed at its very end.
        std::vector<AnimationEvent> events(1);
        events[0].time = shape.length;
        events[0].functionName = "RaiseEvent";  // CloseAnimation
        // A negative time means no level change. The upgrade clip gets its second event at 1.5
        // seconds; the other three skip this.
        if (shape.levelChangeAt >= 0.0f) {
            AnimationEvent& levelChange = events.emplace_back();
            levelChange.time = shape.levelChangeAt;
            levelChange.functionName = "RaiseEvent2";  // UpdateCarLevel
        }
        // Replaces the whole list, so building the screen again does not leave a clip with two end
        // events.
        clip.SetEvents(std::move(events));
        // A clip that already has its track is left as it is, which means the path computed in the
        // first build is kept.
        if (clip.tracks().empty()) {
            TransformTrack dolly(kAnimationCamera, TransformProperty::LocalPosition);
            // One curve per axis with the same two times, so the camera goes from one point to the
            // other over the full length of the clip.
            dolly.x = AnimationCurve({{0.0f, from.x}, {shape.length, to.x}});
            dolly.y = AnimationCurve({{0.0f, from.y}, {shape.length, to.y}});
            dolly.z = AnimationCurve({{0.0f, from.z}, {shape.length, to.z}});
            clip.AddTrack(std::move(dolly));
        }
        // Registered without the prefix of the asset name, so this shorter name is the one to play
        // it by.
        clips.AddClip(&clip, shape.name);
    }
}

}  // namespace

// Builds the 3D side of the preview: an orbit pivot, a camera and the car with its body, LED and
// wheel holders. Body and LED containers are left empty; the wheels get a default mesh.
VehiclePreview* GarageUpgradeTemplate::BuildPreviewRig(Transform& parent) {
    GameObject* root = Child(parent, "VehiclePreview");
    root->SetLayer(kPreviewLayer);
    auto* preview = root->AddComponent<VehiclePreview>();
    preview->rotateSpeed = kDragSpeed;

    // Turning this pivot swings the anchor below around the car. The anchor is 1.4 above and 6.5
    // behind it, tilted down by 10 degrees: over 6.5 units the view drops about 1.15, so it passes
    // roughly 0.25 above the pivot.
    GameObject* orbit = Child(*root->transform(), "RootCamera", {0, 0.4f, 0});
    GameObject* anchor = Child(*orbit->transform(), "FlowCamera", {0, 1.4f, -6.5f});
    anchor->transform()->SetLocalEulerAngles({10, 0, 0});
    GameObject* cameraObject = Child(*root->transform(), "PreviewCamera");
    // The camera is a sibling of the orbit, not a child, so it does not turn with it by itself.
    // Starting at the anchor's pose means it has no distance to make up at first.
    cameraObject->transform()->SetPositionAndRotation(anchor->transform()->position(),
                                                      anchor->transform()->rotation());
    auto* camera = cameraObject->AddComponent<Camera>();
    // The mask is a bit per layer, so this camera draws the preview layer and nothing else.
    camera->SetCullingMask(1 << kPreviewLayer);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kPreviewBackground);
    camera->SetFieldOfView(40.0f);
    preview->m_RootCamera = orbit->transform();
    preview->m_FlowCamera = anchor->transform();
    preview->m_Camera = cameraObject->transform();

    // This name is part of the path that the garage's drive-out clip uses to find the car.
    GameObject* car = Child(*root->transform(), "Vehicle");
    preview->vehicle = car;
    preview->vehicleBodyContainer = Child(*car->transform(), "Body")->transform();
    preview->ledContainer = Child(*car->transform(), "LedContainer")->transform();
    // The box is 0.68 high and deep, twice the wheel radius, so it fits the collider below.
    Mesh* defaultWheel = SharedMesh("GarageDefaultWheel", {0.24f, kWheelRadius * 2.0f, kWheelRadius * 2.0f});
    preview->m_DefaultWheelMesh = defaultWheel;
    // The order is the index in the preview's wheel array: front, back, then their mirrored
    // counterparts.
    constexpr std::array<const char*, 4> kWheels{"WheelFront", "WheelBack", "WheelFrontMirror",
                                                 "WheelBackMirror"};
    for (size_t i = 0; i < kWheels.size(); ++i) {
        GameObject* wheel = Child(*car->transform(), kWheels[i]);
        preview->vehicleWheelObjects[i] = MeshObject(*wheel, defaultWheel, {0.12f, 0.12f, 0.12f, 1.0f});
        // The inner part begins without a mesh but already has a filter and a renderer.
        MeshObject(*Child(*wheel->transform(), "Inner"), nullptr, {0.12f, 0.12f, 0.12f, 1.0f});
    }
    // Only its radius is read: the preview has no physics.
    GameObject* colliderObject = Child(*car->transform(), "WheelCollider");
    // Deactivated before the collider is added, so it does not become active in physics even for a
    // moment.
    colliderObject->SetActive(false);
    auto* collider = colliderObject->AddComponent<WheelCollider>();
    collider->SetRadius(kWheelRadius);
    preview->wheelCollider = collider;

    // A named material shared between builds, so its slider is put back to 0 in case an earlier
    // screen left it part way.
    auto& blend = AssetDatabase::FindOrCreate<Material>("GaragePaintBlend");
    blend.SetFloat(VehiclePreview::Slider(), 0.0f);
    preview->m_AnimationBodyMaterial = &blend;

    auto* particle =
        Child(*car->transform(), "UpgradeParticle", {0, 0.5f, 0})->AddComponent<ParticleSystem>();
    // Without this the effect would play as soon as the rig is created. A run emits about 36
    // particles, 60 per second for 0.6 seconds, and at speed 2 each travels about 1.2 units.
    particle->main().playOnAwake = false;
    particle->main().duration = 0.6f;
    particle->main().startLifetime = 0.6f;
    particle->main().startSpeed = 2.0f;
    particle->main().startSize = 0.15f;
    particle->main().startColor = kBar;
    particle->emission().rateOverTime = 60.0f;
    preview->particleUpgrade = particle;
    // Has to come after the last child is created. The layer set on the root at the start does not
    // reach objects added later, and the camera would skip whatever is left on another layer.
    VehiclePreview::SetLayerRecursively(*root, kPreviewLayer);
    return preview;
}

// The panel is fully transparent and is there to give the touch component an area that receives
// input.
void GarageUpgradeTemplate::BuildPreviewTouchArea(GameObject& canvasRoot, VehiclePreview& preview) {
    RectTransform* area = MenuUiKit::Fill(canvasRoot, "PreviewTouchArea");
    MenuUiKit::Panel(*area, kClear, true);
    area->gameObject()->AddComponent<::menus::VehiclePreviewTouchArea>()->m_Preview = &preview;
}

// Builds the cinematic's overlay, its camera rig and its clips, and returns it inactive. The
// preview rig must exist, since the camera's path is computed from the preview's position.
GarageTransactionAnimation* GarageUpgradeTemplate::BuildCinematic(GameObject& canvasRoot,
                                                                  VehiclePreview& preview,
                                                                  Transform& rigParent) {
    // Its own canvas above the garage's, which the cinematic turns off.
    Transform* screen =
        canvasRoot.transform()->parent() ? canvasRoot.transform()->parent() : canvasRoot.transform();
    // Placed beside the garage canvas under the screen, so turning that canvas off does not take
    // the cinematic with it. If the canvas has no parent, it becomes a child of the canvas
    // instead.
    GameObject* object = GameObject::Create("Cinematic", screen);
    object->AddComponent<RectTransform>();
    auto* canvas = object->AddComponent<Canvas>();
    auto* garageCanvas = canvasRoot.GetComponent<Canvas>();
    // One above the garage canvas, for example 1 when that is 0, so the overlay is drawn over it.
    // Without a garage canvas it is 1 as well.
    canvas->SetSortingOrder(garageCanvas ? garageCanvas->sortingOrder() + 1 : 1);
    auto* cinematic = object->AddComponent<GarageTransactionAnimation>();
    RectTransform* door = MenuUiKit::Fill(*object, "Door");
    // Anchors from 1 to 2 put the door exactly one screen height above the visible area. Lowering
    // both by 1 makes it cover the screen.
    door->SetAnchorMin({0, 1});
    door->SetAnchorMax({1, 2});
    MenuUiKit::Panel(*door, kDoor);
    cinematic->m_Door = door;
    RectTransform* skip = MenuUiKit::Box(*object, "TapToSkip", {0.5f, 0}, {700, 90}, {0, 160});
    core::LocalizedTextComponent* skipText = MenuUiKit::LocalizedLabel(*skip, "tap_to_skip", 44.0f);
    // The label helper returns the localising component, while the cinematic needs the text on the
    // same object.
    cinematic->m_TapToSkip = skipText->GetComponent<Text>();

    cinematic->rootCanvas = garageCanvas;
    auto* mask = canvasRoot.GetComponent<RectMask2D>();
    // An existing mask is reused so that the canvas does not end up with two. It starts disabled
    // and so does not clip the garage in normal use.
    if (!mask) mask = canvasRoot.AddComponent<RectMask2D>();
    mask->SetEnabled(false);
    cinematic->m_Rect = mask;
    // The same text and place as TapToSkip above, but under the garage canvas and hidden at first.
    RectTransform* skipMarker = MenuUiKit::Box(canvasRoot, "SkipAnimation", {0.5f, 0}, {700, 90}, {0, 160});
    MenuUiKit::LocalizedLabel(*skipMarker, "tap_to_skip", 44.0f);
    skipMarker->gameObject()->SetActive(false);
    cinematic->m_SkipAnimation = skipMarker->gameObject();

    // The same preview fills both of the cinematic's roles.
    cinematic->m_GaragePreview = &preview;
    cinematic->m_VehiclePreview = &preview;
    cinematic->m_TextureCamera = preview.m_Camera ? preview.m_Camera->GetComponent<Camera>() : nullptr;
    GameObject* rig = Child(rigParent, "CinematicRig");
    GameObject* cameraObject = Child(*rig->transform(), kAnimationCamera, kAnimationCameraStart);
    // Aims 0.3 above the preview's origin, so the camera looks at the car and not at the ground
    // beneath it.
    const Vector3 target = preview.transform()->position() + Vector3{0, 0.3f, 0};
    cameraObject->transform()->LookAt(target);
    // The clips move the camera in the rig's local space, so the direction is converted from world
    // space first. It has length 1, which makes the dolly exactly 1.5 long. With rig and preview
    // at the same origin, the camera starts about 6.5 from the target and ends about 5 from it,
    // near (-3.46, 1.3, -3.46).
    const Vector3 towards = rig->transform()->InverseTransformDirection(
        (target - cameraObject->transform()->position()).normalized());
    auto* clips = rig->AddComponent<Animation>();
    AddClips(*clips, kAnimationCameraStart, kAnimationCameraStart + towards * kDollyDistance);
    // The hook sits on the same object as the Animation, because that is where the clips' events
    // arrive. BuildUpgradePanel finds it there to add the level change.
    auto* events = rig->AddComponent<core::AnimationEventHook>();
    events->OnRaiseEvent.Add([self = Ref<GarageTransactionAnimation>(cinematic)] {
        if (self) self->CloseAnimation();
    });
    cinematic->m_GarageAnimation = clips;
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetCullingMask(1 << kPreviewLayer);
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(kPreviewBackground);
    // The high depth puts this camera's picture after those of cameras with a lower depth. It is
    // inactive until the cinematic needs it.
    camera->SetDepth(10.0f);
    cameraObject->SetActive(false);
    cinematic->m_AnimationCamera = cameraObject;
    GameObject* offerEffect = Child(*rig->transform(), "OfferCarEffect");
    offerEffect->SetActive(false);
    cinematic->m_OfferCarEffect = offerEffect;
    // Switched off last, after everything has been wired.
    object->SetActive(false);
    return cinematic;
}

// Builds the upgrade panel with its progress bar, three stat rows, offers, free cash button and
// tap control. The cinematic must be complete, because its event hook is used at the end.
UpgradeManager* GarageUpgradeTemplate::BuildUpgradePanel(GameObject& parent,
                                                         GarageTransactionAnimation& cinematic) {
    RectTransform* rect = MenuUiKit::Fill(parent, "UpgradePanel");
    // The resting place below the screen, with the same numbers as the lower end of SlideUpgrade
    // in the garage template. Change them together.
    rect->SetAnchorMin({0, -0.765f});
    rect->SetAnchorMax({1, -0.35f});
    MenuUiKit::Panel(*rect, MenuUiKit::kPanel, true);
    auto* manager = rect->gameObject()->AddComponent<UpgradeManager>();
    manager->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    manager->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    manager->m_Animation = &cinematic;

    ::menus::UpgradeProgressGraphic* graphic = BuildProgressGraphic(*rect->gameObject());
    manager->_progressGraphic = graphic;
    // The rows have a container of their own beside the offers, so the manager can show or hide
    // the three rows at once.
    RectTransform* rows = MenuUiKit::Fill(*rect->gameObject(), "Rows");
    manager->_commonUpgradeView = rows->gameObject();
    // The rows are 130 high and 145 apart, at -200, -345 and -490, which leaves 15 between them.
    manager->optionViewMaxSpeed = BuildRow(*rows->gameObject(), "Speed", "upgrade_speed", -200, *graphic);
    manager->optionViewAcceleration =
        BuildRow(*rows->gameObject(), "Acceleration", "upgrade_acceleration", -345, *graphic);
    manager->optionViewHandling =
        BuildRow(*rows->gameObject(), "Handling", "upgrade_handling", -490, *graphic);
    manager->_offerInUpgradeView = BuildOffers(*rect->gameObject());

    Text* freeCash = nullptr;
    Button* watch = TextButton(*rect->gameObject(), "FreeCash", {1, 0}, {260, 100}, {-160, 150}, freeCash);
    manager->freeCashAmount = freeCash;
    OnClick(*watch, manager, &UpgradeManager::OnClick_WatchRewardedAds);
    core::TapToContinueAnimation* tap = MenuUiKit::TapControl(
        *rect->gameObject(), "TapToContinue", UpgradeManager::kTapToPlay, {0.5f, 0}, {900, 120});
    tap->GetComponent<RectTransform>()->SetAnchoredPosition({0, 60});
    manager->m_TapToContinue = tap;
    // Passing true includes inactive children, so the text is found even if the control is hidden
    // at this point.
    manager->m_TapToContinueText =
        tap->gameObject()->GetComponentInChildren<core::LocalizedTextComponent>(true);
    // The level-up clip raises the second event half way through, and this handler makes the
    // manager update the car then. If the cinematic has no Animation or no hook, the handler is
    // not added.
    if (auto* events = cinematic.m_GarageAnimation
                           ? cinematic.m_GarageAnimation->GetComponent<core::AnimationEventHook>()
                           : nullptr)
        events->OnRaiseEvent2.Add([self = Ref<UpgradeManager>(manager)] {
            if (self) self->UpdateCarLevel();
        });
    // The panel starts inactive as well as off screen, so it has to be activated before its slide
    // can be seen.
    rect->gameObject()->SetActive(false);
    return manager;
}

}  // namespace app::menus
