/*
 * Builds the UI trees of the street race in code and puts them in the Addressables catalogue under
 * their flow keys. Each of the three prefabs runs a builder that makes a safe-area view, adds the
 * screen's handle component to the root, binds it to its flow element, and then stores the widgets
 * it creates in the handle's fields. Clicks go to the handle through an engine::Ref, while the
 * clock, health and failure views talk to the race logic over channels looked up by name. Parts
 * that belong to a later moment are built inactive, so showing them is left to the component that
 * holds them.
 */
#include "app/race/StreetScreenTemplates.h"

#include <functional>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/race/GameModeAssets.h"
#include "app/race/ResultScreenKit.h"
#include "app/race/StreetLogicTemplate.h"
#include "core/EventChannels/Channels.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "flow/ElementScripts/PopupTutorialStreetRacingChallengeElement.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/Street/CarHeartUI.h"
#include "race/StreetMap/StreetMiniMap.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/StreetScreens/PopupTutorialStreetRacingUIHandle.h"
#include "race/StreetScreens/StreetRacingLevelCompletedUIHandle.h"
#include "race/StreetScreens/StreetRacingUIGamePlay.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace app {
namespace {

using engine::AssetDatabase;
using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace race_screens;

// Used as the anchor argument of Placed, so the offset that follows is measured from the middle of
// the parent.
constexpr Vector2 kCentre{0.5f, 0.5f};
const Color kPanel{0.08f, 0.1f, 0.18f, 0.92f};
const Color kButton{0.95f, 0.55f, 0.1f, 1.0f};
// Zero alpha, for areas that have to take touches but show nothing, such as the tap control and
// the input shield.
const Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
const Color kCoin{1.0f, 0.84f, 0.2f, 1.0f};

// The name is the whole link between the two sides: whichever of the screen and the logic asks
// first creates the asset, and the other finds the same one. A name that differs by one character
// gives a second channel that nobody raises.
template <class T>
T* Channel(const char* name) {
    return &AssetDatabase::FindOrCreate<T>(name);
}

// A button painted in the colour that runs the click.
core::UIButton* Clickable(GameObject& object, Color color, std::function<void()> click) {
    // The image serves as both the picture and the button's target graphic, so it has to be
    // painted before the button is set up.
    engine::Image* image = Paint(object, color, nullptr, true);
    auto* button = object.AddComponent<core::UIButton>();
    button->SetTargetGraphic(image);
    button->onClick().Add(std::move(click));
    return button;
}

// A horizontal fill over the panel colour, empty.
engine::Image* FillBar(GameObject& bar, Color color) {
    Paint(bar, kPanel);
    GameObject* fill = Child(bar, "Fill");
    app::flow::Stretch(*fill);
    engine::Image* image = Paint(*fill, color);
    // The fill amount has an effect only on an image of the Filled type, so the type and method
    // are set along with it. At 0.25 the leftmost or rightmost quarter of the bar would show,
    // depending on the fill origin.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    image->SetFillAmount(0.0f);
    return image;
}

// A localised text of the entry over a label.
core::LocalizedTextComponent* Localized(GameObject& object, const char* entry, float fontSize) {
    auto* text = object.AddComponent<core::LocalizedTextComponent>();
    // The label is attached before the table entry is chosen, so the resolved string has somewhere
    // to go. The label itself starts as an empty string.
    text->target = Label(object, "", fontSize);
    text->SetTableEntryReference(entry);
    return text;
}

// A full-width tap-to-continue control with a label, whose text it hands out.
core::TapToContinueAnimation* TapControl(GameObject& parent, const char* entry, std::function<void()> click,
                                         core::LocalizedTextComponent** text = nullptr) {
    // The touch area and the label are separate objects: the parent carries the transparent image
    // and the button, and the child carries the words. The animation gets both, the button to work
    // with and the label's rect as its text.
    GameObject* tap = Child(parent, "TapToContinue");
    Placed(*tap, {0.5f, 0.0f}, {0.0f, 140.0f}, {1080.0f, 180.0f});
    Paint(*tap, kClear, nullptr, true);
    GameObject* label = Child(*tap, "Label");
    app::flow::Stretch(*label);
    core::LocalizedTextComponent* localized = Localized(*label, entry, 48.0f);
    // The function already returns the prompt, so the text goes out through an optional pointer.
    // Callers with a fixed wording leave it null.
    if (text) *text = localized;
    auto* button = tap->AddComponent<engine::Button>();
    button->onClick.Add(std::move(click));
    auto* prompt = tap->AddComponent<core::TapToContinueAnimation>();
    prompt->m_Button = button;
    prompt->m_TextRect = label->transform();
    // Starts hidden, so the control can't be tapped until whoever received the returned prompt
    // brings it up.
    tap->SetActive(false);
    return prompt;
}

// A single half-second burst that doesn't start by itself: the owner has to play it. A caller that
// wants it to start on activation turns playOnAwake back on, as the fireworks of the result popup
// do.
engine::ParticleSystem* Effect(GameObject& object, Color color) {
    auto* system = object.AddComponent<engine::ParticleSystem>();
    system->main().playOnAwake = false;
    system->main().loop = false;
    system->main().duration = 0.5f;
    system->main().startLifetime = 0.5f;
    system->main().startColor = color;
    return system;
}

// A failure view: its title, a revive and a give-up control on the channels, and the tap control.
GameObject* FailureView(GameObject& hud, const char* name, const char* title, const char* reviveChannel) {
    // Both failure views share this layout and differ in title and revive channel. The full-size
    // dark image lies behind the controls and takes the touches that miss them.
    GameObject* view = Child(hud, name);
    app::flow::Stretch(*view);
    Paint(*view, Color(0.0f, 0.0f, 0.0f, 0.7f), nullptr, true);
    GameObject* heading = Child(*view, "Title");
    Placed(*heading, kCentre, {0.0f, 300.0f}, {900.0f, 140.0f});
    Localized(*heading, title, 90.0f);
    GameObject* revive = Child(*view, "Revive");
    Placed(*revive, kCentre, {0.0f, -100.0f}, {520.0f, 150.0f});
    Clickable(*revive, kButton, [channel = Channel<core::VoidEventChannelSO>(reviveChannel), view] {
        // The view closes before the event goes out, so whatever the listeners do in response
        // happens with the failure view already gone and isn't undone by a late hide.
        view->SetActive(false);
        channel->RaiseEvent();
    });
    Localized(*Child(*revive, "Label"), "street_revive", 56.0f);
    // Built hidden. Children added to it afterwards, such as the crash distance and the give-up
    // control, stay out of sight with it.
    view->SetActive(false);
    return view;
}

// Adds the second way out of a failure view. Both views raise the same end-game channel, so the
// listener isn't told which failure was given up on.
core::TapToContinueAnimation* GiveUp(GameObject& view) {
    return TapControl(view, "street_give_up", [channel = Channel<core::VoidEventChannelSO>(
                                                   StreetLogicTemplate::kEndGameChannel),
                                               target = engine::Ref<GameObject>(&view)] {
        // The view is held by a Ref and checked before hiding, but the event is raised either way,
        // so the race still gets its end signal if the view has gone.
        if (GameObject* shown = target.Get()) shown->SetActive(false);
        channel->RaiseEvent();
    });
}

// Puts the clock and the two failure views under one overlay component. Its die channel carries a
// bool, true for time-out and false for crash, which is why both views have to be in place on the
// same component.
void BuildOverlay(GameObject& hud) {
    auto* overlay = hud.AddComponent<race::StreetRacingUIGamePlay>();
    overlay->onDie_Channel = Channel<core::BoolEventChannelSO>(StreetLogicTemplate::kDieChannel);
    GameObject* clock = Child(hud, "TimeCountDown");
    Placed(*clock, {0.5f, 1.0f}, {0.0f, -200.0f}, {400.0f, 110.0f});
    overlay->_uiTime.timeCountDown = Label(*clock, "", 90.0f);
    // The colour stays white from 0 to 0.7 and then blends to red at 1. At 0.85, halfway along
    // that last stretch, it is an even mix of white and red. The alpha keys keep it opaque
    // throughout.
    overlay->_uiTime.textColorGradient.SetKeys({{Color::white(), 0.0f}, {Color::white(), 0.7f}, {Color::red(), 1.0f}},
                                               {{1.0f, 0.0f}, {1.0f, 1.0f}});
    overlay->_uiTime.timeChange_Channel = Channel<core::Vector2EventChannelSO>(StreetLogicTemplate::kTimeChannel);
    // The two views revive over different channels, one for time and one for health, so the logic
    // can restore the thing that ran out. Swapping the names would answer a crash with extra
    // seconds.
    GameObject* timeOut = FailureView(hud, "EndGameTimeOut", "street_time_out", StreetLogicTemplate::kTimeReviveChannel);
    overlay->_uiTime.endGameTimeOutView = timeOut->transform();
    overlay->_uiTime.tapToContinue = GiveUp(*timeOut);
    GameObject* crash = FailureView(hud, "CarCrash", "street_crashed", StreetLogicTemplate::kHeartReviveChannel);
    overlay->uiCarCrash.view = crash->transform();
    // The distance line exists on the crash view alone. Its text component is kept by the overlay
    // so that the travelled distance can be put into the localised sentence.
    GameObject* distance = Child(*crash, "Distance");
    Placed(*distance, kCentre, {0.0f, 150.0f}, {900.0f, 90.0f});
    overlay->uiCarCrash.distanceTraveled = Localized(*distance, "street_crash_km", 52.0f);
    overlay->uiCarCrash.tapToContinue = GiveUp(*crash);
}

// Joins the health readout to the heart channel, whose values run from 0 to 1.
void BuildHealth(GameObject& hud) {
    GameObject* heart = Child(hud, "Heart");
    Placed(*heart, {0.0f, 1.0f}, {170.0f, -200.0f}, {260.0f, 100.0f});
    auto* ui = heart->AddComponent<race::CarHeartUI>();
    ui->heartChangeChannel = Channel<core::FloatEventChannelSO>(StreetLogicTemplate::kHeartChannel);
    GameObject* icon = Child(*heart, "Icon");
    Placed(*icon, {0.0f, 0.5f}, {50.0f, 0.0f}, {90.0f, 90.0f});
    ui->heartImage = Paint(*icon, Color::red());
    GameObject* value = Child(*heart, "Value");
    Placed(*value, {1.0f, 0.5f}, {-80.0f, 0.0f}, {160.0f, 90.0f});
    // Shown until the component writes its own value, and matches a car at full health.
    ui->heartText = Label(*value, "100", 60.0f);
    // Red at 0, yellow at 0.5 and green at 1, following the range of the health channel. A health
    // of 0.75 falls midway between yellow and green.
    ui->gradientColor.SetKeys({{Color::red(), 0.0f}, {Color::yellow(), 0.5f}, {Color::green(), 1.0f}},
                              {{1.0f, 0.0f}, {1.0f, 1.0f}});
    ui->hitEffect = Effect(*Child(*heart, "HitEffect"), Color::red());
    // Hangs from the HUD and not from the small heart object, because Stretch fills the parent and
    // this warning has to cover the whole screen area.
    GameObject* warning = Child(hud, "WarningFull");
    app::flow::Stretch(*warning);
    ui->warningFullUI = Effect(*Child(*warning, "Effect"), Color(1.0f, 0.0f, 0.0f, 0.35f));
}

void BuildMiniMap(GameObject& hud, race::MainMenuStreetRacingUIHandle& screen) {
    GameObject* frame = Child(hud, "MiniMap");
    Placed(*frame, {1.0f, 1.0f}, {-180.0f, -380.0f}, {300.0f, 300.0f});
    Paint(*frame, kPanel);
    auto* miniMap = frame->AddComponent<race::StreetMiniMap>();
    GameObject* camera = GameObject::Create("MiniMapCamera", frame->transform());
    // The camera component starts disabled, so it draws nothing on its own. The mini map is handed
    // the transform, not the camera component.
    camera->AddComponent<engine::Camera>()->SetEnabled(false);
    miniMap->_transformCamera = camera->transform();
    miniMap->_roadRenderer = GameObject::Create("Route", frame->transform())->AddComponent<engine::LineRenderer>();
    screen._miniMap = miniMap;
}

void BuildHud(GameObject& view, race::MainMenuStreetRacingUIHandle& screen) {
    GameObject* hud = Child(view, "UIGamePlay");
    app::flow::Stretch(*hud);
    // The click handlers below capture this reference instead of a raw pointer, so a click that
    // arrives after the screen is destroyed does nothing.
    const engine::Ref<race::MainMenuStreetRacingUIHandle> self(&screen);
    GameObject* progress = Child(*hud, "Progress");
    Placed(*progress, {0.5f, 1.0f}, {0.0f, -90.0f}, {640.0f, 28.0f});
    screen._progress = progress->transform();
    screen._roadProgress = FillBar(*progress, kButton);
    GameObject* speed = Child(*hud, "Speed");
    Placed(*speed, {0.5f, 0.0f}, {0.0f, 260.0f}, {300.0f, 120.0f});
    screen._textSpeed = Label(*speed, "0", 100.0f);
    GameObject* units = Child(*hud, "Units");
    Placed(*units, {0.5f, 0.0f}, {0.0f, 180.0f}, {300.0f, 60.0f});
    screen.unitsText = Label(*units, "KM/H", 40.0f);
    GameObject* bar = Child(*hud, "SpeedBar");
    Placed(*bar, {0.5f, 0.0f}, {0.0f, 130.0f}, {400.0f, 20.0f});
    screen.speedProgress = FillBar(*bar, Color::white());

    GameObject* boosts = Child(*hud, "NitroShield");
    // The container is stretched so that its corners match the HUD's. The shield button anchors to
    // the bottom right corner of this container, and would move if the container were smaller.
    // Switching the container off hides the button, count and badge together.
    app::flow::Stretch(*boosts);
    screen.nitroShieldView = boosts;
    GameObject* shield = Child(*boosts, "Shield");
    Placed(*shield, {1.0f, 0.0f}, {-140.0f, 260.0f}, {170.0f, 170.0f});
    Clickable(*shield, Color(0.2f, 0.6f, 1.0f, 1.0f), [self] {
        if (self) self->OnClick_Shield();
    });
    screen.shieldButton = shield;
    GameObject* count = Child(*shield, "Count");
    Placed(*count, {1.0f, 1.0f}, {-20.0f, -20.0f}, {70.0f, 70.0f});
    screen.shieldText = Label(*count, "", 44.0f);
    // The badge has the same anchor and offset as the count, so the two overlap while both are
    // active. The screen holds them separately and can switch either one.
    GameObject* badge = Child(*shield, "AdsBadge");
    Placed(*badge, {1.0f, 1.0f}, {-20.0f, -20.0f}, {90.0f, 60.0f});
    Paint(*badge, Color(0.1f, 0.8f, 0.3f, 1.0f));
    Label(*Child(*badge, "Label"), "+3", 36.0f);
    screen.shieldAdsButton = badge;
    GameObject* replay = Child(*hud, "Replay");
    Placed(*replay, {1.0f, 1.0f}, {-100.0f, -90.0f}, {120.0f, 120.0f});
    Clickable(*replay, kPanel, [self] {
        if (self) self->OnClick_Replay();
    });
    // The overlay is built after the health and the mini map, which makes its failure views the
    // later siblings and so places them on top of both.
    BuildHealth(*hud);
    BuildMiniMap(*hud, screen);
    BuildOverlay(*hud);
    // The HUD is hidden until the screen activates it, and the pre-race panel is what shows first.
    hud->SetActive(false);
    screen._UIGamePlay = hud;
}

void BuildPanel(GameObject& view, race::MainMenuStreetRacingUIHandle& screen) {
    GameObject* panel = Child(view, "CurrentChallenge");
    app::flow::Stretch(*panel);
    // One canvas group over the panel lets the screen change the opacity of its contents together.
    screen._currentChallenge = panel->AddComponent<engine::CanvasGroup>();
    const engine::Ref<race::MainMenuStreetRacingUIHandle> self(&screen);
    GameObject* picture = Child(*panel, "TitleImage");
    Placed(*picture, kCentre, {0.0f, 350.0f}, {800.0f, 450.0f});
    screen.titleImage = Paint(*picture, Color::white());
    GameObject* title = Child(*panel, "Title");
    Placed(*title, kCentre, {0.0f, 660.0f}, {900.0f, 120.0f});
    // The table entry is a starting value. The screen keeps the text component and can point it at
    // another entry.
    screen.titleChallengeText = Localized(*title, "new_york_city", 80.0f);
    GameObject* play = Child(*panel, "Play");
    Placed(*play, kCentre, {0.0f, -400.0f}, {560.0f, 170.0f});
    Clickable(*play, kButton, [self] {
        if (self) self->OnPlayGame();
    });
    Localized(*Child(*play, "Label"), "street_play", 64.0f);
    GameObject* challenge = Child(*panel, "Challenge");
    Placed(*challenge, {0.0f, 1.0f}, {110.0f, -110.0f}, {150.0f, 150.0f});
    Clickable(*challenge, kPanel, [self] {
        if (self) self->OnClick_Challenge();
    });
    // A transparent sheet that takes touches while it is active. It is a child of the view and not
    // of the panel, so it doesn't depend on the panel being active, and as a later sibling it lies
    // over the panel's buttons.
    GameObject* shield = Child(view, "InputShield");
    app::flow::Stretch(*shield);
    Paint(*shield, kClear, nullptr, true);
    shield->SetActive(false);
    screen._shield = shield;
}

void BuildStreetScreen(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* screen = root.AddComponent<race::MainMenuStreetRacingUIHandle>();
    BindCanvas(*screen, Travion::ElementType::Of<Travion::MainMenuStreetRacingElement>(), *safeView);
    screen->_remoteData = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    screen->_streetRacingData = AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    screen->gameMode = AssetDatabase::FindFirst<race::GamePlayModeManagerSO>();
    // This one is fetched by its asset name, while the data assets around it are taken as the
    // first of their type. A second asset of one of those types would make the choice depend on
    // lookup order.
    screen->_audioControl = AssetDatabase::Find<race::BackgroundMusicControl>(GameModeAssets::kMusicControl);
    screen->financeData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    // The panel and its input shield come before the HUD, so the HUD ends up above them once it is
    // shown.
    BuildPanel(*safeView->gameObject(), *screen);
    BuildHud(*safeView->gameObject(), *screen);
}

void BuildTutorialPopup(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* popup = root.AddComponent<race::PopupTutorialStreetRacingUIHandle>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupTutorialStreetRacingChallengeElement>(), *safeView);
    popup->modeManager = AssetDatabase::FindFirst<race::GamePlayModeManagerSO>();
    popup->streetRacingData = AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    const engine::Ref<race::PopupTutorialStreetRacingUIHandle> self(popup);
    GameObject& view = *safeView->gameObject();
    Paint(view, Color(0.0f, 0.0f, 0.0f, 0.6f), nullptr, true);
    // Two passes build two panels of the same shape: the first makes Intro with a RaceNow button,
    // the second makes Tutorial with an Ok button. Both buttons run the same handler, so the popup
    // itself has to know which panel is open.
    for (const bool tutorial : {false, true}) {
        GameObject* panel = Child(view, tutorial ? "Tutorial" : "Intro");
        Placed(*panel, kCentre, {0.0f, 0.0f}, {900.0f, 1100.0f});
        Paint(*panel, kPanel);
        GameObject* title = Child(*panel, "Title");
        Placed(*title, {0.5f, 1.0f}, {0.0f, -100.0f}, {800.0f, 120.0f});
        Localized(*title, "new_york_city", 72.0f);
        GameObject* button = Child(*panel, tutorial ? "Ok" : "RaceNow");
        Placed(*button, {0.5f, 0.0f}, {0.0f, 140.0f}, {520.0f, 150.0f});
        Clickable(*button, kButton, [self] {
            if (self) self->OnClick_RaceNow();
        });
        Localized(*Child(*button, "Label"), "street_play", 60.0f);
        // The popup keeps a handle on the tutorial's button alone; the intro's button is reached
        // through its click.
        if (tutorial) popup->okButton = button->transform();
        (tutorial ? popup->tutorial : popup->intro) = panel;
        // Both panels start hidden, leaving the popup to activate the one it needs.
        panel->SetActive(false);
    }
}

// The coins that fly from the total to the cash counter; their arrival moves the counters.
core::MultiAttachMotion* RewardFly(GameObject& parent, race::StreetRacingLevelCompletedUIHandle& popup) {
    // The target is created first because CoinFly takes its transform as the destination.
    GameObject* target = Child(parent, "CashTarget");
    auto* fly = CoinFly(parent, "RewardCash", race::StreetRacingLevelCompletedUIHandle::kFlyingCoins, kCoin,
                        *target->transform());
    Placed(*target, {1.0f, 1.0f}, {-150.0f, -80.0f}, {80.0f, 80.0f});
    fly->OnFlyTarget.Add(&popup, &race::StreetRacingLevelCompletedUIHandle::ActiveUIUpdateKey);
    return fly;
}

void BuildResultPopup(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* popup = root.AddComponent<race::StreetRacingLevelCompletedUIHandle>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupStreetRacingCompletedElement>(), *safeView);
    popup->increaseCash.SetValue(AssetDatabase::FindFirst<state::FinanceDataSO>());
    popup->levelCompleted.SetValue(AssetDatabase::FindFirst<state::StreetRacingDataSO>());
    popup->gamePlayMode = AssetDatabase::FindFirst<race::GamePlayModeManagerSO>();
    GameObject& view = *safeView->gameObject();
    // Sits on the view that holds the whole popup, so the content can be faded as one.
    popup->parentCanvas = view.AddComponent<engine::CanvasGroup>();
    Paint(view, Color(0.0f, 0.0f, 0.0f, 0.75f), nullptr, true);
    const engine::Ref<race::StreetRacingLevelCompletedUIHandle> self(popup);

    GameObject* finish = Child(view, "FinishLabel");
    Placed(*finish, kCentre, {0.0f, 700.0f}, {800.0f, 160.0f});
    popup->finishLabel = finish->transform();
    popup->finishTitle = Localized(*finish, "finish", 100.0f);
    GameObject* map = Child(view, "Map");
    Placed(*map, kCentre, {0.0f, 380.0f}, {700.0f, 380.0f});
    popup->mapGraphic = Paint(*map, Color::white());
    GameObject* distance = Child(view, "Distance");
    Placed(*distance, kCentre, {0.0f, 130.0f}, {900.0f, 80.0f});
    popup->distanceDrivenText = Localized(*distance, "street_total_km", 48.0f);
    // Each row pairs its name and height with the addresses of the popup fields it fills. The
    // second row, for example, makes BonusCash 110 units below the centre, and puts the line in
    // bonusCashView and its number label in countBonusView. A new row needs a table entry and two
    // fields.
    const struct {
        const char* name;
        float y;
        engine::Ref<GameObject>* view;
        engine::Ref<engine::Text>* count;
    } rows[] = {{"RewardCash", 0.0f, &popup->rewardCashView, &popup->countCashView},
                {"BonusCash", -110.0f, &popup->bonusCashView, &popup->countBonusView},
                {"TotalCash", -220.0f, &popup->totalCashView, &popup->textTotalCashView}};
    for (const auto& row : rows) {
        GameObject* line = Child(view, row.name);
        Placed(*line, kCentre, {0.0f, row.y}, {700.0f, 100.0f});
        Paint(*line, kPanel);
        *row.count = Label(*Child(*line, "Count"), "", 56.0f);
        // The rows start hidden, so the popup can reveal them one at a time.
        line->SetActive(false);
        *row.view = line;
    }
    GameObject* claim = Child(view, "ClaimX2");
    Placed(*claim, kCentre, {0.0f, -420.0f}, {560.0f, 160.0f});
    Clickable(*claim, Color(0.1f, 0.8f, 0.3f, 1.0f), [self] {
        if (self) self->OnClick_ClaimX2();
    });
    Localized(*Child(*claim, "Label"), "street_double", 60.0f);
    claim->SetActive(false);
    popup->buttonClaim = claim;
    // Takes the same place as the ClaimX2 button, so showing both would stack them. Both start
    // inactive.
    GameObject* lost = Child(view, "Lost");
    Placed(*lost, kCentre, {0.0f, -420.0f}, {800.0f, 140.0f});
    Localized(*lost, "mission_failed", 80.0f);
    lost->SetActive(false);
    popup->textLost = lost->transform();
    GameObject* fireWork = Child(view, "FireWork");
    app::flow::Stretch(*fireWork);
    // Turns on the automatic start that Effect switches off. The object is inactive, so the burst
    // waits and runs when the popup activates it.
    Effect(*fireWork, kCoin)->main().playOnAwake = true;
    fireWork->SetActive(false);
    popup->fireWork = fireWork;
    popup->rewardMotion = RewardFly(view, *popup);
    // TapControl fills this in, which lets the popup keep the text and change its wording later.
    core::LocalizedTextComponent* tapText = nullptr;
    popup->tapToContinue = TapControl(
        view, "tap_to_continue",
        [self] {
            if (self) self->OnClick_TapToContinue();
        },
        &tapText);
    popup->tapToContinueText = tapText;
}

}  // namespace

// The builder is stored with its key and runs on the root object it is given, so nothing is looked
// up or created when the prefab is merely returned.
engine::Prefab StreetScreenTemplates::StreetScreen() {
    return engine::Prefab{kStreetScreen, [](GameObject& root) { BuildStreetScreen(root); }};
}

engine::Prefab StreetScreenTemplates::TutorialPopup() {
    return engine::Prefab{kTutorialPopup, [](GameObject& root) { BuildTutorialPopup(root); }};
}

engine::Prefab StreetScreenTemplates::ResultPopup() {
    return engine::Prefab{kResultPopup, [](GameObject& root) { BuildResultPopup(root); }};
}

// Has to run before the flow asks the catalogue for one of these keys. The key is given both here
// and inside the prefab, and the two should stay the same.
void StreetScreenTemplates::Register() {
    auto& catalog = engine::Addressables::Catalog();
    catalog.AddTemplate(kStreetScreen, StreetScreen());
    catalog.AddTemplate(kTutorialPopup, TutorialPopup());
    catalog.AddTemplate(kResultPopup, ResultPopup());
}

}  // namespace app
