/*
 * Builds the garage screen in code: a prefab's build function creates the objects, adds their
 * components and fills in the references between them. Register puts that prefab in the
 * addressables catalog under kKey; when it is built, the preview rig comes first, then the canvas,
 * and BuildContent joins the two. The view handle, the garage manager and the upgrade manager are
 * given the same stats panel and the same cinematic, and the handle shares its show and hide
 * timelines with the animation component. A part has to exist before it is passed to the part that
 * points at it, so the order of the build steps matters.
 */
#include "app/menus/GarageElementTemplate.h"

#include <memory>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/GarageUpgradeTemplate.h"
#include "app/menus/MenuUiKit.h"
#include "core/GameUtilities/GameConfig.h"
#include "core/TweenAnimation/Feedback/CallbackFeedback.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/Feedback/RectTransformFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "flow/ElementScripts/GarageElement.h"
#include "menus/Garage/ButtonVehicleOption.h"
#include "menus/Garage/ButtonVehicleOptionUIConfig.h"
#include "menus/Garage/GarageAnimation.h"
#include "menus/Garage/GarageCanvasControllerListener.h"
#include "menus/Garage/GarageListView.h"
#include "menus/Garage/GarageManager.h"
#include "menus/Garage/GarageProperties.h"
#include "menus/Garage/GarageRenderTexture.h"
#include "menus/Garage/GarageSeams.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Garage/Preview/GarageTransactionAnimation.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "menus/Garage/Upgrade/OfferInUpgradeView.h"
#include "menus/Garage/Upgrade/UpgradeManager.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace app::menus {
namespace {

using namespace engine;
using ::menus::ButtonVehicleOption;
using ::menus::GarageManager;
using ::menus::GarageViewHandle;

// Height of the split as a fraction of the safe view: the preview is anchored above it, the panel
// and its background below. It comes from the view handle so that the layout and the panel-switch
// timelines start from one value.
constexpr float kBreakPoint = GarageViewHandle::kGarageBreakPoint;
constexpr Color kBackground{0.07f, 0.11f, 0.2f, 1.0f};
constexpr Color kTabActive{0.95f, 0.62f, 0.1f, 1.0f};
constexpr Color kTabInactive{0.16f, 0.24f, 0.4f, 1.0f};
constexpr Color kCell{0.16f, 0.24f, 0.4f, 1.0f};
constexpr Color kStar{1, 1, 1, 1};
constexpr Vector2 kCellSize{300, 320};
// With a cell 320 high, a pivot at 0.75 leaves 240 units below the pivot and 80 above it, so a
// cell whose top touches the top of the list sits at y = -80.
constexpr Vector2 kCellPivot{0.5f, 0.75f};
constexpr float kGoOutSeconds = 0.5f;   // the car driving out of the preview
constexpr float kGoOutDistance = 8.0f;  // metres it drives
// The path has to match the object names given in Build and in BuildPreviewRig; renaming any of
// the three leaves the drive-out track without its car.
constexpr const char* kGoOutCar = "PreviewScene/VehiclePreview/Vehicle";  // from the screen root

// The handler keeps a Ref instead of the raw pointer and resolves it at the moment of the click,
// so a click that arrives after the target is gone does nothing.
template <class T>
void OnClick(Button& button, T* target, void (T::*action)()) {
    button.onClick.Add([self = Ref<T>(target), action] {
        if (T* live = self.Get()) (live->*action)();
    });
}

// A button with a flat background and a localised label.
Button* LabelButton(GameObject& parent, const std::string& name, const std::string& entry, Vector2 anchor,
                    Vector2 size, Vector2 position = {}) {
    // The box carries the background and the Button, while the text sits on a child that fills it,
    // so the label follows the button's size.
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size, position);
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"), entry, 44.0f);
    return rect->gameObject()->AddComponent<Button>();
}

::menus::ButtonVehicleOptionUIConfig* CellStyle() {
    // The style is one named asset shared by the cells. Its colours are written again whenever a
    // cell is built, so a value changed elsewhere lasts only until the next cell.
    auto& style =
        AssetDatabase::FindOrCreate<::menus::ButtonVehicleOptionUIConfig>("ButtonVehicleOptionUIConfig");
    style.nameColorInactive = {0.7f, 0.75f, 0.85f, 1.0f};
    style.costColor = {0.3f, 1.0f, 0.45f, 1.0f};
    style.listColorInative = {0.12f, 0.18f, 0.3f, 1.0f};
    style.listColorAtive = {0.22f, 0.34f, 0.55f, 1.0f};
    style.lockItem = {0.25f, 0.25f, 0.3f, 1.0f};
    // Receives the game play data asset itself, not a number.
    style.currentAdsCount = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    return &style;
}

}  // namespace

// Returns a recipe, not a cell: the function inside runs once for each cell that is built. It
// captures nothing, so the list view can keep it long after this call has returned.
Prefab GarageElementTemplate::CellTemplate() {
    return Prefab{
        "GarageCell", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            // Both anchors sit in the top left corner, so the cell's position is an offset from
            // there and its size stays at kCellSize however wide the list becomes.
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot(kCellPivot);
            rect->SetSizeDelta(kCellSize);
            // The component is added before the button because the click handler needs it as its
            // target.
            auto* cell = root.AddComponent<ButtonVehicleOption>();
            cell->rectTransform = rect;
            cell->config = CellStyle();
            cell->background = MenuUiKit::Panel(*rect, kCell, true);
            OnClick(*root.AddComponent<Button>(), cell, &ButtonVehicleOption::OnButtonClick);
            RectTransform* list = MenuUiKit::Fill(root, "ListBackground");
            cell->listBg = MenuUiKit::Panel(*list, {0, 0, 0, 0});
            // Starts hidden as well as fully transparent, so activating the object alone shows
            // nothing until a colour is set too.
            list->gameObject()->SetActive(false);
            RectTransform* icon = MenuUiKit::Box(root, "Icon", {0.5f, 0.5f}, {256, 256}, {0, 10});
            cell->iconImage = MenuUiKit::Panel(*icon, Color::white());
            cell->nameOption = MenuUiKit::LocalizedLabel(
                *MenuUiKit::Box(root, "Name", {0.5f, 1}, {280, 60}, {0, -40}), "", 36.0f);
            // The three stars are 36 wide with 40 between their x positions 18, 58 and 98, which
            // leaves a gap of 4. The first has a fixed colour and no reference is kept to it; the
            // cell can recolour just the second and third.
            RectTransform* stars = MenuUiKit::Box(root, "Stars", {0, 0}, {120, 40}, {10, 0});
            // The pivot moves to the lower left corner so that the row extends right and up from
            // its offset of 10.
            stars->SetPivot({0, 0});
            MenuUiKit::Panel(*MenuUiKit::Box(*stars->gameObject(), "Star1", {0, 0.5f}, {36, 36}, {18, 0}),
                             core::GameConfig::StarActiveColor);
            cell->carStar2 = MenuUiKit::Panel(
                *MenuUiKit::Box(*stars->gameObject(), "Star2", {0, 0.5f}, {36, 36}, {58, 0}), kStar);
            cell->carStar3 = MenuUiKit::Panel(
                *MenuUiKit::Box(*stars->gameObject(), "Star3", {0, 0.5f}, {36, 36}, {98, 0}), kStar);
            cell->carStar = stars;
            // This marker and the unlock button below share the strip at the bottom of the cell.
            // Both are built active, and so are the owned marker and the NonSelect overlay: the
            // template chooses no initial state for them.
            RectTransform* locked = MenuUiKit::Box(root, "Locked", {0.5f, 0}, {260, 60}, {0, 40});
            MenuUiKit::Panel(*locked, {0, 0, 0, 0.6f});
            cell->locked = locked->gameObject();
            RectTransform* owned = MenuUiKit::Box(root, "Unlocked", {1, 1}, {48, 48}, {-30, -30});
            MenuUiKit::Panel(*owned, {0.3f, 1.0f, 0.45f, 1.0f});
            cell->unlocked = owned->gameObject();
            RectTransform* other = MenuUiKit::Fill(root, "NonSelect");
            MenuUiKit::Panel(*other, {0, 0, 0, 0.25f});
            cell->nonSelect = other->gameObject();
            // A second button inside the cell's own, with a separate handler: the cell's button
            // calls OnButtonClick, this one UnlockButtonClick.
            RectTransform* unlock = MenuUiKit::Box(root, "UnlockButton", {0.5f, 0}, {240, 70}, {0, 45});
            cell->unlockButtonImage = MenuUiKit::Panel(*unlock, MenuUiKit::kButton, true);
            auto* button = unlock->gameObject()->AddComponent<Button>();
            cell->unlockButton = button;
            OnClick(*button, cell, &ButtonVehicleOption::UnlockButtonClick);
            cell->costText = MenuUiKit::Label(*MenuUiKit::Fill(*unlock->gameObject(), "Cost"), "", 36.0f);
            cell->unlockText = MenuUiKit::LocalizedLabel(
                *MenuUiKit::Box(root, "UnlockText", {0.5f, 0}, {280, 60}, {0, 110}), "", 30.0f);
        }};
}

namespace {

// Both ends of the fade are passed in, so a show and a hide are the same step with 0 and 1
// swapped. The start time is left at its default, unlike in CallAt.
std::shared_ptr<core::CanvasFeedback::CanvasFadeFeedback> FadeStep(CanvasGroup& group, float from, float to) {
    auto fade = std::make_shared<core::CanvasFeedback::CanvasFadeFeedback>();
    fade->target = &group;
    fade->duration = GarageElementTemplate::kTimelineSeconds;
    fade->start = from;
    fade->end = to;
    return fade;
}

// Each timeline gets a child object of its own, so several can live under one screen root without
// sharing a step list. Ignoring the time scale keeps them moving when the game's time is slowed or
// stopped.
core::SmoothFeedbacks* Timeline(GameObject& host) {
    auto* timeline = GameObject::Create("Timeline", host.transform())->AddComponent<core::SmoothFeedbacks>();
    timeline->IgnoreTimeScale = true;
    return timeline;
}

// An event step at a time of the timeline.
template <class T>
void CallAt(core::SmoothFeedbacks& timeline, float time, T* target, void (T::*action)()) {
    auto step = std::make_shared<core::CallbackFeedback::EventFeedback>();
    step->timeStart = time;
    // An instant step adds no time of its own, so a callback placed at kTimelineSeconds falls at
    // the end of a timeline of that length and does not extend it.
    step->duration = core::BaseFeedback::kInstant;
    // Resolved again when the step fires, because the target may have been destroyed since the
    // timeline was built.
    step->Callback.Add([self = Ref<T>(target), action] {
        if (T* live = self.Get()) (live->*action)();
    });
    timeline.Feedback.push_back(step);
}

// Moves the break point between two heights, the view and the panel background following it.
void MoveBreakPoint(core::SmoothFeedbacks& timeline, RectTransform& point, float from, float to,
                    ::menus::GarageCanvasControllerListener& listener) {
    // The lower and upper anchors get the same height at both ends of the move, so the point stays
    // a line across the full width and nothing but its height changes.
    auto move = std::make_shared<core::RectTransformFeedback::AnchorEaseOnUpdateFeedback>();
    move->target = &point;
    move->duration = GarageElementTemplate::kTimelineSeconds;
    move->startMin = {0, from};
    move->startMax = {1, from};
    move->endMin = {0, to};
    move->endMax = {1, to};
    // The view and the background are siblings of the break point, not its children. Without this
    // call on the updates of the move they would stay behind while the point travels.
    move->onUpdate.Add([follow = Ref<::menus::GarageCanvasControllerListener>(&listener)] {
        if (follow) follow->UpdateFollow();
    });
    timeline.Feedback.push_back(move);
}

// The upgrade panel's slide between below the screen and its place under the break point.
core::SmoothFeedbacks* SlideUpgrade(GameObject& host, RectTransform& panel, bool in) {
    core::SmoothFeedbacks* timeline = Timeline(host);
    auto slide = std::make_shared<core::RectTransformFeedback::AnchorEaseFeedback>();
    slide->target = &panel;
    slide->duration = GarageElementTemplate::kTimelineSeconds;
    // Both placements are 0.415 of the parent high (-0.35 less -0.765, and 0.415 less 0), so the
    // panel slides without changing size. The lower pair has to match the anchors that
    // BuildUpgradePanel gives the panel, or the first slide begins with a jump.
    const Vector2 belowMin{0.0f, -0.765f};
    const Vector2 belowMax{1.0f, -0.35f};
    const Vector2 placedMin{0.0f, 0.0f};
    const Vector2 placedMax{1.0f, 0.415f};
    // Sliding out is the same move with its ends exchanged.
    slide->startMin = in ? belowMin : placedMin;
    slide->startMax = in ? belowMax : placedMax;
    slide->endMin = in ? placedMin : belowMin;
    slide->endMax = in ? placedMax : belowMax;
    timeline->Feedback.push_back(slide);
    return timeline;
}

// Returns the timeline so that the caller can add steps to it; BuildContent does so for the two
// fades of the whole screen.
core::SmoothFeedbacks* FadeTimeline(GameObject& host, CanvasGroup& group, float from, float to) {
    core::SmoothFeedbacks* timeline = Timeline(host);
    timeline->Feedback.push_back(FadeStep(group, from, to));
    return timeline;
}

::menus::GarageProperties* BuildStats(GameObject& view) {
    // Builds the stats block in the upper left of the preview. The caller passes the returned
    // component to the view handle, the garage manager and the upgrade manager, so whatever one of
    // them writes shows for the others too.
    RectTransform* panel = MenuUiKit::Box(view, "Stats", {0, 1}, {520, 330}, {290, -230});
    auto* stats = panel->gameObject()->AddComponent<::menus::GarageProperties>();
    RectTransform* name = MenuUiKit::Box(*panel->gameObject(), "CarName", {0, 1}, {300, 70}, {20, -40});
    // With its pivot on the left edge the name grows to the right from a fixed x of 20, and the
    // left alignment below keeps the text at that edge.
    name->SetPivot({0, 0.5f});
    stats->carName = MenuUiKit::Label(*name, "", 52.0f);
    stats->carName->SetAlignment(TextAnchor::MiddleLeft);
    stats->carNameRect = name;
    RectTransform* stars = MenuUiKit::Box(*panel->gameObject(), "Stars", {0, 1}, {120, 40}, {340, -40});
    stars->SetPivot({0, 0.5f});
    stats->starRect = stars;
    MenuUiKit::Panel(*MenuUiKit::Box(*stars->gameObject(), "Star1", {0, 0.5f}, {36, 36}, {18, 0}),
                     core::GameConfig::StarActiveColor);
    stats->midStar =
        MenuUiKit::Panel(*MenuUiKit::Box(*stars->gameObject(), "Star2", {0, 0.5f}, {36, 36}, {58, 0}), kStar);
    stats->endStar =
        MenuUiKit::Panel(*MenuUiKit::Box(*stars->gameObject(), "Star3", {0, 0.5f}, {36, 36}, {98, 0}), kStar);
    // The count comes from the array in the stats component, so a bar is built for each element it
    // declares. The bars step down by 70: y is -120 for the first and -190 for the second.
    for (size_t i = 0; i < stats->elements.size(); ++i) {
        const float y = -120.0f - 70.0f * static_cast<float>(i);
        RectTransform* bar =
            MenuUiKit::Box(*panel->gameObject(), "Bar" + std::to_string(i), {0, 1}, {360, 30}, {200, y});
        MenuUiKit::Panel(*bar, {0, 0, 0, 0.5f});
        // Captures the current bar by reference, which is fine because the lambda is used and
        // dropped within the same pass. The horizontal fill lets the bar's length be set as a
        // fraction instead of by resizing.
        auto fill = [&](const char* part, Color color) {
            Image* image = MenuUiKit::Panel(*MenuUiKit::Fill(*bar->gameObject(), part), color);
            image->SetType(Image::Type::Filled);
            image->SetFillMethod(Image::FillMethod::Horizontal);
            return image;
        };
        // The two fills cover the same rectangle and the base is created second. With siblings
        // drawn in order it lies on top, so the added fill shows only where it is longer than the
        // base.
        stats->elements[i].addFill = fill("AddFill", core::GameConfig::StarActiveColor);
        stats->elements[i].baseFill = fill("BaseFill", {0.35f, 0.75f, 1.0f, 1.0f});
        RectTransform* amount =
            MenuUiKit::Box(*panel->gameObject(), "Amount" + std::to_string(i), {0, 1}, {140, 40}, {450, y});
        stats->elements[i].amount = MenuUiKit::Label(*amount, "", 32.0f);
    }
    // Hangs under the stars, so it moves with them, while the upgrade effect further down hangs
    // under the panel. Both start hidden.
    RectTransform* levelUp = MenuUiKit::Box(*stars->gameObject(), "LevelUpEffect", {0.5f, 0.5f}, {60, 60});
    MenuUiKit::Panel(*levelUp, {1, 1, 1, 0.5f});
    levelUp->gameObject()->SetActive(false);
    stats->levelUpEffect = levelUp;
    RectTransform* upgraded = MenuUiKit::Box(*panel->gameObject(), "UpgradeEffect", {0.5f, 0.5f}, {60, 60});
    MenuUiKit::Panel(*upgraded, {1, 1, 1, 0.5f});
    upgraded->gameObject()->SetActive(false);
    stats->upgradePropertiesEffect = upgraded;
    return stats;
}

// Builds the lower panel with its tabs and its scrolling list. It needs the stats component first,
// because the manager keeps a pointer to it.
GarageManager* BuildGaragePanel(GameObject& parent, ::menus::GarageProperties& stats) {
    RectTransform* rect = MenuUiKit::Box(parent, "GaragePanel", {0, 0}, {0, 0});
    // The box starts as a point of zero size in the lower left corner. Raising its upper anchor
    // stretches it over the full width and up to the break point.
    rect->SetAnchorMax({1, kBreakPoint});
    // BuildContent fetches this group later to fade the panel apart from the rest of the screen.
    rect->gameObject()->AddComponent<CanvasGroup>();
    auto* garage = rect->gameObject()->AddComponent<GarageManager>();
    garage->economicEventChannel = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    garage->financeHandle = AssetDatabase::FindFirst<state::FinanceDataSO>();
    garage->gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    garage->playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
    garage->activeColor = kTabActive;
    garage->inactiveColor = kTabInactive;
    garage->properties = &stats;
    // The position in this array is the tab's number: it indexes the background and icon arrays
    // and is the value passed to OnClick_SelectTab. The strings are also the localisation entries,
    // so reordering them changes which label goes with which number.
    const char* tabs[] = {"garage_cars", "garage_wheels", "garage_colors", "garage_leds"};
    for (int32_t i = 0; i < 4; ++i) {
        // Tabs are 250 wide and 260 apart, at x = 150, 410, 670 and 930, so 10 units separate
        // neighbours.
        RectTransform* tab = MenuUiKit::Box(*rect->gameObject(), std::string("Tab") + tabs[i], {0, 1},
                                            {250, 110}, {150.0f + 260.0f * static_cast<float>(i), -60});
        // This only paints the first tab as active; no tab is selected while the screen is being
        // built.
        garage->backgroundTabButtons[static_cast<size_t>(i)] =
            MenuUiKit::Panel(*tab, i == 0 ? kTabActive : kTabInactive, true);
        RectTransform* icon = MenuUiKit::Fill(*tab->gameObject(), "Icon");
        garage->iconTabButtons[static_cast<size_t>(i)] = MenuUiKit::Panel(*icon, {0, 0, 0, 0});
        MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*tab->gameObject(), "Label"), tabs[i], 40.0f);
        // The shared OnClick helper takes methods without arguments, so the tab number is captured
        // by value here instead.
        tab->gameObject()->AddComponent<Button>()->onClick.Add([self = Ref<GarageManager>(garage), i] {
            if (self) self->OnClick_SelectTab(i);
        });
    }
    RectTransform* viewport = MenuUiKit::Fill(*rect->gameObject(), "List");
    // Keeps the list clear of the tabs, whose centres are 60 below the top: at 110 high they end
    // at 115, which leaves 15 units above the list.
    viewport->SetOffsetMax({0, -130});
    viewport->gameObject()->AddComponent<RectMask2D>();
    auto* scroll = viewport->gameObject()->AddComponent<ScrollRect>();
    auto* content = GameObject::Create("Content", viewport->transform())->AddComponent<RectTransform>();
    // Anchored along the top edge with its pivot there, the content keeps the viewport's width and
    // grows downwards as its height increases.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    scroll->SetContent(content);
    scroll->SetViewport(viewport);
    scroll->SetHorizontal(false);
    // Clamped movement stops the content at its ends instead of letting it be dragged past them.
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    auto* list = rect->gameObject()->AddComponent<::menus::GarageListView>();
    list->defaultLayout = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    list->safeView = viewport;
    list->scrollRect = scroll;
    list->cellTemplate = GarageElementTemplate::CellTemplate();
    garage->garageListView = list;
    return garage;
}

// Fills the safe view and wires the screen together. The canvas root must already carry the
// listener, which the last callback in Build adds, because it is fetched first and used
// throughout.
void BuildContent(GameObject& canvasRoot, RectTransform& safeView, GameObject& screenRoot,
                  ::menus::VehiclePreview& preview, Transform& previewScene) {
    auto* listener = canvasRoot.GetComponent<::menus::GarageCanvasControllerListener>();
    auto* handle = screenRoot.AddComponent<GarageViewHandle>();
    handle->playerVehicle = AssetDatabase::FindFirst<state::PlayerVehicle>();
    handle->levelDifficulty = AssetDatabase::FindFirst<race::LevelDifficultySO>();
    handle->gameplayEventChannel = AssetDatabase::FindFirst<race::GamePlayManagerEventChannelSO>();
    handle->canvas = &canvasRoot;
    handle->listener = listener;
    handle->garagePreview = &preview;
    // The link goes both ways: the handle knows the preview and the preview knows the handle.
    preview.m_Handle = handle;
    // This group covers the whole safe view, the garage and upgrade panels included. The garage
    // panel's own group lies inside it, so the two fades combine. The cinematic is not parented
    // here and is not faded.
    auto* fade = safeView.gameObject()->AddComponent<CanvasGroup>();

    RectTransform* view = MenuUiKit::Fill(*safeView.gameObject(), "GarageView");
    view->SetAnchorMin({0, kBreakPoint});
    RectTransform* image = MenuUiKit::Fill(*view->gameObject(), "PreviewImage");
    // The image takes no input, leaving drags to the touch area that is built over the same view.
    image->gameObject()->AddComponent<RawImage>()->SetRaycastTarget(false);
    image->gameObject()->AddComponent<AspectRatioFitter>();
    auto* texture = image->gameObject()->AddComponent<::menus::GarageRenderTexture>();
    texture->m_Container = view;
    // The rig stores its camera as a transform, so the component is fetched from it; without a
    // camera the texture gets null.
    texture->m_RenderCamera = preview.m_Camera ? preview.m_Camera->GetComponent<Camera>() : nullptr;
    // Built before the stats and the buttons of this view. As later siblings they lie above the
    // touch area and keep their clicks.
    app::menus::GarageUpgradeTemplate::BuildPreviewTouchArea(*view->gameObject(), preview);
    RectTransform* background = MenuUiKit::Fill(*safeView.gameObject(), "Background");
    background->SetAnchorMax({1, kBreakPoint});
    MenuUiKit::Panel(*background, kBackground);
    // These two and the break point below are what the listener lines up, so they have to be set
    // before a panel switch runs UpdateFollow.
    listener->m_GarageImage = view;
    listener->m_BackgroundImage = background;
    // A line of zero height across the full width. The panel-switch timelines move this object and
    // let the listener bring the rest along.
    RectTransform* breakPoint =
        MenuUiKit::Box(*safeView.gameObject(), "BreakPoint", {0, kBreakPoint}, {0, 0});
    breakPoint->SetAnchorMax({1, kBreakPoint});
    handle->uiBreakPoint = breakPoint;
    listener->m_BreakPoint = breakPoint;

    ::menus::GarageProperties* stats = BuildStats(*view->gameObject());
    handle->properties = stats;
    GarageManager* garage = BuildGaragePanel(*safeView.gameObject(), *stats);
    handle->garage = garage;
    Button* upgradeButton =
        LabelButton(*view->gameObject(), "UpgradeButton", "garage_upgrade", {1, 0}, {280, 110}, {-170, 80});
    OnClick(*upgradeButton, handle, &GarageViewHandle::ChangeToUpgrade);
    handle->upgradeButton = upgradeButton->gameObject();
    Button* previewButton =
        LabelButton(*view->gameObject(), "PreviewButton", "garage_preview", {0, 0}, {280, 110}, {170, 80});
    OnClick(*previewButton, garage, &GarageManager::OnClick_Preview);
    Button* back = LabelButton(*view->gameObject(), "BackButton", "", {1, 1}, {120, 120}, {-80, -80});
    OnClick(*back, handle, &GarageViewHandle::OnKeyBack);

    ::menus::GarageTransactionAnimation* cinematic =
        GarageUpgradeTemplate::BuildCinematic(canvasRoot, preview, previewScene);
    // One cinematic serves purchases and upgrades alike. It has to be built before the upgrade
    // panel, which adds a handler to the cinematic's event hook.
    handle->garageTransactionAnimation = cinematic;
    garage->garageTransactionAnimation = cinematic;
    ::menus::UpgradeManager* upgrade =
        GarageUpgradeTemplate::BuildUpgradePanel(*safeView.gameObject(), *cinematic);
    handle->upgrade = upgrade;
    upgrade->m_Handle = handle;
    upgrade->properties = stats;
    // The offers were built inside the upgrade panel, where the garage manager is not known, so
    // the link is made here once both exist.
    if (::menus::OfferInUpgradeView* offers = upgrade->_offerInUpgradeView.Get())
        offers->_garageManager = garage;
    // The tap control and its button may each be absent; the handler is added only when both are
    // there.
    if (core::TapToContinueAnimation* tap = upgrade->m_TapToContinue.Get(); tap && tap->m_Button)
        OnClick(*tap->m_Button, handle, &GarageViewHandle::OnClick_TapToContinue);
    auto* upgradeRect = upgrade->GetComponent<RectTransform>();

    auto* animation = screenRoot.AddComponent<::menus::GarageAnimation>();
    // The same element type that Build passes to ScreenTemplate, so the animation and the screen
    // belong to one element.
    animation->element = flow::ElementOf(Travion::ElementType::Of<Travion::GarageElement>());
    animation->m_ViewHandle = handle;
    auto* clips = screenRoot.AddComponent<Animation>();
    // The car would otherwise drive out of view as soon as the screen appears.
    clips->SetPlayAutomatically(false);
    // The clip is found by name, so a second build of the screen gets the one made by the first.
    // The check for empty tracks keeps that build from adding the same movement twice.
    auto& goOut = AssetDatabase::FindOrCreate<AnimationClip>("GarageGoOut");
    goOut.SetLength(kGoOutSeconds);
    if (goOut.tracks().empty()) {
        // The car drives away from the camera.
        TransformTrack drive(kGoOutCar, TransformProperty::LocalPosition);
        // Moves the car from z = 0 to 8 in half a second, 16 metres per second on average.
        // Starting at 0 fits the rig, which creates the car at its parent's origin.
        drive.z = AnimationCurve({{0.0f, 0.0f}, {kGoOutSeconds, kGoOutDistance}});
        goOut.AddTrack(std::move(drive));
    }
    // The clip is registered under the animation component's constant, which differs in role from
    // the asset name used to find it.
    clips->AddClip(&goOut, ::menus::GarageAnimation::kGoOutClip);
    animation->m_Animation = clips;

    auto* panelGroup = garage->GetComponent<CanvasGroup>();
    animation->m_StaticShow = FadeTimeline(screenRoot, *fade, 0, 1);
    // Fires at the start of the fade in, while the screen is still transparent.
    CallAt(*animation->m_StaticShow, 0.0f, animation, &::menus::GarageAnimation::CallbackOnShow);
    animation->m_StaticHide = FadeTimeline(screenRoot, *fade, 1, 0);
    // Fires at 0.25 seconds, when the fade out is complete, so the switch to the race is not made
    // over a half-visible garage.
    CallAt(*animation->m_StaticHide, GarageElementTemplate::kTimelineSeconds, handle,
           &GarageViewHandle::OpenGamePlayScene);
    // These two fade just the lower panel through its own group and leave the preview, the stats
    // and the buttons visible.
    animation->m_GarageShow = FadeTimeline(screenRoot, *panelGroup, 0, 1);
    animation->m_GarageHide = FadeTimeline(screenRoot, *panelGroup, 1, 0);
    if (upgradeRect) {
        animation->m_UpgradeShow = SlideUpgrade(screenRoot, *upgradeRect, true);
        animation->m_UpgradeHide = SlideUpgrade(screenRoot, *upgradeRect, false);
    }
    // The handle gets the very same timeline objects as the animation component, so a step added
    // through one is there for the other.
    handle->garageShowAnimation = animation->m_GarageShow;
    handle->garageHideAnimation = animation->m_GarageHide;
    handle->upgradeShowAnimation = animation->m_UpgradeShow;
    handle->upgradeHideAnimation = animation->m_UpgradeHide;
    // The two switch timelines belong to the handle alone. Their event fires at 0.125 seconds,
    // half way through the 0.25 second move, so the handle acts while the break point is still
    // travelling.
    handle->changeToUpgradeAnimation = Timeline(screenRoot);
    MoveBreakPoint(*handle->changeToUpgradeAnimation, *breakPoint, kBreakPoint,
                   GarageViewHandle::kUpgradeBreakPoint, *listener);
    CallAt(*handle->changeToUpgradeAnimation, GarageElementTemplate::kTimelineSeconds / 2, handle,
           &GarageViewHandle::ChangeToUpgrade_Event);
    // The mirror of the timeline above: the same two heights in reverse and the matching event of
    // the handle.
    handle->changeToGarageAnimation = Timeline(screenRoot);
    MoveBreakPoint(*handle->changeToGarageAnimation, *breakPoint, GarageViewHandle::kUpgradeBreakPoint,
                   kBreakPoint, *listener);
    CallAt(*handle->changeToGarageAnimation, GarageElementTemplate::kTimelineSeconds / 2, handle,
           &GarageViewHandle::ChangeToGarage_Event);
}

}  // namespace

// Has to run before the screen is requested by its key, since the catalog has no template for it
// until then.
void GarageElementTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
    ::menus::GarageSeams::Install();
}

Prefab GarageElementTemplate::Build() {
    return Prefab{
        kKey, [](GameObject& root) {
            // The preview scene hangs under the screen root and so shares its lifetime. Its name
            // is the first part of the path in kGoOutCar.
            GameObject* scene = GameObject::Create("PreviewScene", root.transform());
            ::menus::VehiclePreview* preview = GarageUpgradeTemplate::BuildPreviewRig(*scene->transform());
            GameObject* canvasObject = GameObject::Create("GarageCanvas", root.transform());
            // ScreenTemplate gets one callback to fill the safe view and one to add the listener.
            // The first captures the root by reference, which holds because the canvas is built
            // before this function returns.
            const Prefab canvas = flow::ScreenTemplate(
                kKey, Travion::ElementType::Of<Travion::GarageElement>(), flow::ScreenAnimation::None,
                [&root, preview, scene](GameObject& canvasRoot, RectTransform& safeView) {
                    BuildContent(canvasRoot, safeView, root, *preview, *scene->transform());
                },
                [](GameObject& canvasRoot) {
                    return canvasRoot.AddComponent<::menus::GarageCanvasControllerListener>();
                });
            canvas.build(*canvasObject);
        }};
}

}  // namespace app::menus
