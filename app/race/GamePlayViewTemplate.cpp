/*
 * Builds the in-race HUD as a prefab recipe and puts it in the Addressables catalogue. Run on a
 * root object, the recipe adds the canvas parts and the race::GamePlayView component, binds that
 * view to its data assets and event channels, then passes it to the Add functions, each of which
 * makes one group of widgets and stores them in the view's fields. Clicks go back to the view's
 * OnClick methods, while the banner hides itself. The small helpers at the top hold the layout and
 * touch rules that the groups share.
 */
#include "app/race/GamePlayViewTemplate.h"

#include <memory>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/race/RaceSceneContents.h"
#include "core/EventChannels/Channels.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/MotionContainer.h"
#include "core/Motion/TransformMotion.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/Elements/UIFlowElement.h"
#include "race/HUD/GamePlayView.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace app {
namespace {

using engine::GameObject;
using flow::Stretch;
using engine::RectTransform;
using engine::Vector2;

constexpr float kFadeSeconds = 0.25f;     // the screen's show and hide
constexpr float kReminderSeconds = 0.6f;  // one pulse of a boost reminder
constexpr float kReminderScale = 1.15f;   // a reminder's largest scale
constexpr float kFlagSeconds = 2.0f;      // the knock-out banner's pass
const engine::Color kPanel{0.05f, 0.08f, 0.15f, 0.7f};
const engine::Color kFill{1.0f, 0.82f, 0.0f, 1.0f};
const engine::Color kNitro{0.1f, 0.55f, 1.0f, 1.0f};
const engine::Color kShield{0.2f, 0.85f, 0.45f, 1.0f};
const engine::Color kBadge{0.95f, 0.3f, 0.2f, 1.0f};

// Both anchors sit on one point, so size is the real size and position runs from that point to the
// pivot. The replay button, with anchor and pivot {1, 1} and position {-40, -40}, has its top
// right corner 40 units in from both edges.
RectTransform* Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size) {
    auto* rect = object.AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetPivot(pivot);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

GameObject* Child(GameObject& parent, const char* name) {
    return GameObject::Create(name, parent.transform());
}

// Raycasts are off unless asked for, so decorations do not take touches meant for a button; Button
// is the one caller here that turns them on.
engine::Image* Picture(GameObject& object, engine::Color color, bool raycast = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

// The text gets a stretched child of its own, so it can lie over an object that already has an
// Image. With raycasts off, a tap on the words reaches the button beneath.
engine::Text* Label(GameObject& parent, const char* name, float size, engine::TextAnchor alignment,
                    std::string text = {}) {
    GameObject* object = Child(parent, name);
    Stretch(*object);
    auto* label = object->AddComponent<engine::Text>();
    label->SetFontSize(size);
    label->SetAlignment(alignment);
    label->SetEnableWordWrapping(false);
    label->SetRaycastTarget(false);
    label->SetText(text);
    return label;
}

// A horizontal bar filled from the left, over its dark track.
engine::Image* FillBar(GameObject& bar) {
    // The track is the bar's own image and the fill a child of it. Callers keep the returned fill,
    // whose amount starts at 0.
    Picture(bar, kPanel);
    GameObject* fill = Child(bar, "Fill");
    Stretch(*fill);
    engine::Image* image = Picture(*fill, kFill);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0f);
    return image;
}

core::UIButton* Button(GameObject& object, engine::Color color, race::GamePlayView& view,
                       void (*click)(race::GamePlayView&)) {
    engine::Image* image = Picture(object, color, true);
    auto* button = object.AddComponent<core::UIButton>();
    button->SetTargetGraphic(image);
    // The handler holds a Ref and looks it up on each click, so a click after the view is
    // destroyed does nothing. As click is a plain function pointer, callers can pass only lambdas
    // without captures.
    button->onClick().Add([target = engine::Ref<race::GamePlayView>(&view), click] {
        if (race::GamePlayView* hud = target.Get()) click(*hud);
    });
    return button;
}

// The button pulses up and back again and again while its reminder runs.
core::MotionContainer* Reminder(GameObject& button) {
    auto* motion = button.AddComponent<core::MotionContainer>();
    auto pulse = std::make_shared<core::TransformMotion::LocalScaleCurveMotion>();
    pulse->target = button.transform();
    pulse->duration = kReminderSeconds;
    pulse->start = {1, 1, 1};
    pulse->result = {kReminderScale, kReminderScale, 1};
    // The curve goes from start to result and back: scale 1 at 0 seconds, 1.15 at 0.3 and 1 again
    // at 0.6, so the loop restarts without a jump.
    pulse->curve = engine::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}});
    motion->Motion.push_back(pulse);
    motion->Loop = -1;
    return motion;
}

// Called once for showing and once for hiding, so the root ends up with two SmoothFeedbacks that
// drive one CanvasGroup; the returned pointers are what tells them apart.
core::SmoothFeedbacks* Fade(GameObject& root, engine::CanvasGroup& group, float from, float to) {
    auto* feedbacks = root.AddComponent<core::SmoothFeedbacks>();
    auto fade = std::make_shared<core::CanvasFeedback::CanvasFadeFeedback>();
    fade->target = &group;
    fade->duration = kFadeSeconds;
    fade->start = from;
    fade->end = to;
    feedbacks->Feedback.push_back(fade);
    feedbacks->IgnoreTimeScale = true;  // the screen also goes while the race stands still
    return feedbacks;
}

engine::AnimationClip* Clip(const std::string& name, float seconds) {
    // The clip is shared by name, so each HUD built reuses it, and seconds counts only on the call
    // that creates it.
    if (auto* clip = engine::AssetDatabase::Find<engine::AnimationClip>(name)) return clip;
    auto* clip = engine::AssetDatabase::Create<engine::AnimationClip>(name);
    clip->SetLength(seconds);
    return clip;
}

// The knock-out banner: hidden until a knock-out race starts, gone again once its pass has played.
void AddFlag(GameObject& view, race::GamePlayView& hud) {
    GameObject* flag = Child(view, "Flag");
    Place(*flag, {0.5f, 0.62f}, {0.5f, 0.5f}, {0, 0}, {900, 220});
    Picture(*flag, kBadge);
    Label(*flag, "Title", 96, engine::TextAnchor::MiddleCenter, "1 VS 1");
    auto* animator = flag->AddComponent<engine::Animator>();
    animator->AddState("FlagAnimation", Clip("HUDFlagAnimation", kFlagSeconds));
    // The capture is a Ref, so an event that comes after the banner is destroyed does nothing. The
    // name check keeps the end of another state from hiding it.
    animator->OnStateEnded.Add([flag = engine::Ref<GameObject>(flag)](const std::string& state, int32_t) {
        if (state == "FlagAnimation" && flag) flag->SetActive(false);
    });
    flag->SetActive(false);
    hud.flagAnimator = animator;
}

void AddTopBar(GameObject& view, race::GamePlayView& hud) {
    GameObject* bar = Child(view, "Progress");
    // Anchor and pivot are both at the top, so the bar hangs down, covering 60 to 88 units below
    // the edge; the level text starts at 100.
    Place(*bar, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -60}, {640, 28});
    hud.imageProgress = FillBar(*bar);
    hud.progress = bar->transform();

    GameObject* level = Child(view, "Level");
    Place(*level, {0.5f, 1.0f}, {0.5f, 1.0f}, {0, -100}, {640, 70});
    auto* levelText = level->AddComponent<core::LocalizedTextComponent>();
    levelText->SetTableEntryReference("level");
    levelText->target = Label(*level, "Text", 56, engine::TextAnchor::MiddleCenter);
    hud.levelText = levelText;

    GameObject* rank = Child(view, "Rank");
    Place(*rank, {0.0f, 1.0f}, {0.0f, 1.0f}, {40, -40}, {300, 150});
    hud.textRank = Label(*rank, "Text", 110, engine::TextAnchor::MiddleLeft);

    GameObject* replay = Child(view, "Replay");
    Place(*replay, {1.0f, 1.0f}, {1.0f, 1.0f}, {-40, -40}, {120, 120});
    Button(*replay, kPanel, hud, [](race::GamePlayView& view) { view.OnClick_Replay(); });
    Label(*replay, "Icon", 72, engine::TextAnchor::MiddleCenter, "↺");
}

void AddSpeed(GameObject& view, race::GamePlayView& hud) {
    GameObject* speed = Child(view, "Speed");
    Place(*speed, {0.0f, 0.0f}, {0.0f, 0.0f}, {40, 60}, {320, 200});
    hud.textSpeed = Label(*speed, "Digits", 110, engine::TextAnchor::MiddleLeft, "0");
    GameObject* units = Child(*speed, "Units");
    // The anchor is at the bottom of the speed box and the pivot at the top of the units, so they
    // hang below the box, from 60 down to 10 units above the view's lower edge.
    Place(*units, {0.0f, 0.0f}, {0.0f, 1.0f}, {0, 0}, {320, 50});
    hud.unitsText = Label(*units, "Text", 40, engine::TextAnchor::UpperLeft, "MPH");
    GameObject* bar = Child(*speed, "Bar");
    // The reverse of the units: the bar stands 8 units clear above the box, from 268 to 288.
    Place(*bar, {0.0f, 1.0f}, {0.0f, 0.0f}, {0, 8}, {320, 20});
    hud.speedProgress = FillBar(*bar);
}

// A round boost button with its balance, and an advert badge over its corner.
GameObject* AddBoost(GameObject& parent, const char* name, Vector2 position, engine::Ref<engine::Text>& count,
                     engine::Ref<engine::GameObject>& badge) {
    // Lays out the button without an image or a click; AddBoosts adds those to the returned
    // object. The references count and badge are the view's own fields, filled here.
    GameObject* button = Child(parent, name);
    Place(*button, {1.0f, 0.0f}, {1.0f, 0.0f}, position, {180, 180});
    count = Label(*button, "Count", 64, engine::TextAnchor::MiddleCenter);
    GameObject* ads = Child(*button, "Ads");
    // Centred on a point 20 units in from the button's top right corner, so the 100 by 70 badge
    // sticks out 30 to the right and 15 above.
    Place(*ads, {1.0f, 1.0f}, {0.5f, 0.5f}, {-20, -20}, {100, 70});
    Picture(*ads, kBadge);
    badge = ads;
    return button;
}

void AddBoosts(GameObject& view, race::GamePlayView& hud) {
    GameObject* boosts = Child(view, "NitroShield");
    Stretch(*boosts);
    hud.nitroShieldView = boosts;

    // Positions place the bottom right corners: the shield takes 60 to 240 above the edge and the
    // nitro 260 to 440, which leaves 20 between them.
    GameObject* nitro = AddBoost(*boosts, "Nitro", {-40, 260}, hud.nitroText, hud.nitroAdsButton);
    Button(*nitro, kNitro, hud, [](race::GamePlayView& view) { view.OnClick_Nitro(); });
    // Needs AddBoost to have run, as that fills nitroAdsButton. The view keeps this label as
    // freeNitroText but is given no pointer to the shield's.
    hud.freeNitroText = Label(*hud.nitroAdsButton.Get(), "Free", 40, engine::TextAnchor::MiddleCenter, "+2");
    hud.nitroButton = nitro;
    // The pulse scales the button's own transform, so the count and the badge beneath it pulse
    // too.
    hud.motionRemind_Nitro = Reminder(*nitro);

    GameObject* shield = AddBoost(*boosts, "Shield", {-40, 60}, hud.shieldText, hud.shieldAdsButton);
    Button(*shield, kShield, hud, [](race::GamePlayView& view) { view.OnClick_Shield(); });
    Label(*hud.shieldAdsButton.Get(), "Free", 40, engine::TextAnchor::MiddleCenter, "+3");
    hud.shieldButton = shield;
    hud.motionRemind_Shield = Reminder(*shield);
}

void AddWarning(GameObject& view, race::GamePlayView& hud) {
    GameObject* marker = Child(view, "Warning");
    // Both anchors start at the view's own hidden point with no offset, so the anchors alone
    // decide where the marker is.
    hud.warning = Place(*marker, {race::GamePlayView::kWarningHiddenX, race::GamePlayView::kWarningHiddenY},
                        {0.5f, 0.5f}, {0, 0}, {90, 90});
    Picture(*marker, kBadge);
    Label(*marker, "Sign", 64, engine::TextAnchor::MiddleCenter, "!");
}

}  // namespace

void GamePlayViewTemplate::Register() {
    engine::Addressables::Catalog().AddTemplate(kKey, Build());
}

engine::Prefab GamePlayViewTemplate::Build() {
    // The lambda captures nothing and works from root, so each run makes its own widgets and
    // shares only the assets it looks up.
    return engine::Prefab{
        "GamePlayView", [](GameObject& root) {
            auto* rect = root.AddComponent<RectTransform>();
            rect->SetSizeDelta({1080, 1920});
            root.AddComponent<engine::Canvas>();
            auto* scaler = root.AddComponent<engine::CanvasScaler>();
            scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
            scaler->SetReferenceResolution({1080, 1920});
            auto* group = root.AddComponent<engine::CanvasGroup>();
            GameObject* safeView = Child(root, "SafeView");
            GameObject* all = Child(*safeView, "AllView");
            Stretch(*all);

            // Has to exist before the Add functions run, since they write their widgets into it
            // and bind the buttons to it.
            auto* hud = root.AddComponent<race::GamePlayView>();
            hud->element = flow::ElementOf(Travion::ElementType::Of<Travion::UIInGameElement>());
            hud->safeView = Stretch(*safeView);
            hud->showAnimation = Fade(root, *group, 0.0f, 1.0f);
            hud->hideAnimation = Fade(root, *group, 1.0f, 0.0f);
            hud->gamePlayData = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
            hud->gameRemoteData = engine::AssetDatabase::FindFirst<state::GameRemoteDataSO>();
            hud->financeData = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
            // Found or made by name, so it does not matter whether the HUD or another user of the
            // channel comes first.
            hud->warningChannel = &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(
                RaceSceneContents::kWarningChannel);
            hud->remindNitro = &engine::AssetDatabase::FindOrCreate<core::BoolEventChannelSO>(
                RaceSceneContents::kRemindNitroChannel);
            hud->allView = all;
            AddTopBar(*all, *hud);
            AddSpeed(*all, *hud);
            AddWarning(*all, *hud);
            AddBoosts(*all, *hud);
            AddFlag(*all, *hud);
        }};
}

}  // namespace app
