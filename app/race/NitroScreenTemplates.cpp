/*
 * Builds the four nitro challenge screens in code: the challenge screen with its race display, the
 * tutorial popup, the heat result and the lose popup. Register catalogues one prefab for each, and
 * its builder makes the safe view, adds the screen's manager, binds it to its element type and
 * then fills the manager's fields while creating the widgets. Buttons call back into the manager,
 * while the gauge, lap and warning displays are tied to the race by channels found by name. Icons
 * supplies one shared icon asset to the screens through AddIcon, and small helpers make the
 * repeated bars, fades and marks.
 */
#include "app/race/NitroScreenTemplates.h"

#include <memory>
#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "app/race/GameModeAssets.h"
#include "app/race/LevelCompletedTemplate.h"
#include "app/race/NitroLogicTemplate.h"
#include "app/race/RaceSceneContents.h"
#include "app/race/ResultScreenKit.h"
#include "core/EventChannels/Channels.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/CanvasMotion.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/assets/Resources.h"
#include "flow/ElementScripts/NitroLevelCompletedElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupLoseNitroChallengeElement.h"
#include "flow/ElementScripts/PopupTutorialNitroChallengeElement.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/NitroScreens/AwakeImage.h"
#include "race/NitroScreens/ChallengeIconSO.h"
#include "race/NitroScreens/ChallengeLevelCompletedManager.h"
#include "race/NitroScreens/LapHandle.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "race/NitroScreens/PopupLoseNitroManager.h"
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"
#include "race/Roster/CountryDataSO.h"
#include "race/Triggers/TrackTriggerTypes.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

namespace app {
namespace {

using engine::AssetDatabase;
using engine::GameObject;
using engine::Vector2;
using namespace race_screens;

constexpr Vector2 kCentre{0.5f, 0.5f};
// Eight result rows are the player and seven computer cars, and the progress bar below has seven
// markers for those cars; a change to the field size has to touch both.
constexpr int kRows = 8;
constexpr int kAIMarkers = 7;
constexpr float kHudFadeSeconds = 0.25f;
const engine::Color kPanel{0.06f, 0.09f, 0.18f, 0.92f};
const engine::Color kRowColor{0.12f, 0.14f, 0.22f, 0.92f};
const engine::Color kAccent{1.0f, 0.82f, 0.0f, 1.0f};
const engine::Color kNitro{0.1f, 0.55f, 1.0f, 1.0f};
const engine::Color kStamp{0.9f, 0.15f, 0.15f, 1.0f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Fully transparent, for areas that must cover something without being seen.
const engine::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

// Looks an asset up by name, for types where a particular asset is wanted; FindFirst elsewhere in
// the file goes by type alone.
template <class T>
T* Found(const char* name) {
    return AssetDatabase::Find<T>(name);
}

// A localised text showing an entry on the placed object.
core::LocalizedTextComponent* Localized(GameObject& object, const std::string& entry, float fontSize) {
    return menus::MenuUiKit::LocalizedLabel(*object.GetComponent<engine::RectTransform>(), entry, fontSize);
}

}  // namespace

// Returns the shared icon asset and fills in what it still lacks, so it can be called for each
// icon placed. As a class member it cannot be defined inside the unnamed namespace, which is
// closed before it and opened again after it.
race::ChallengeIconSO* NitroScreenTemplates::Icons() {
    auto& icons = AssetDatabase::FindOrCreate<race::ChallengeIconSO>(NitroScreenTemplates::kIcons);
    if (!icons.m_GamePlayData) icons.m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    // A filled list is left alone, otherwise each call would append the sprites again. If the
    // atlas was not found the list stays empty, and the next call tries once more.
    if (!icons.m_NitroChallengeSprite.empty()) return &icons;
    auto* atlas = engine::Resources::Load<engine::SpriteAtlas>(NitroScreenTemplates::kIconsAtlas);
    // Large sprites come first, then small ones, in one flat list. With large0 to large2 and
    // small0 to small2 in the atlas, indexes 0 to 2 are large and 3 to 5 small.
    for (const char* size : {"large", "small"}) {
        for (int level = 0;; ++level) {
            engine::Sprite* sprite = atlas ? atlas->GetSprite(size + std::to_string(level)) : nullptr;
            // The first missing number ends a size, so the levels must run from 0 without gaps:
            // with large0 and large2 but no large1, only large0 is taken. A missing atlas ends the
            // loop the same way.
            if (!sprite) break;
            icons.m_NitroChallengeSprite.emplace_back(sprite);
        }
    }
    return &icons;
}

namespace {

// Places an icon whose sprite is not fixed here. The image's onAwake event is bound to a getter of
// the icon asset, so the choice is made when the image wakes and not when the screen is built.
void AddIcon(GameObject& parent, Vector2 position, float size, bool small) {
    GameObject* object = Child(parent, small ? "SmallIcon" : "Icon");
    Placed(*object, kCentre, position, {size, size});
    auto* image = object->AddComponent<race::AwakeImage>();
    // The icon is decoration, so pointer input passes through it to what lies behind.
    image->SetRaycastTarget(false);
    race::ChallengeIconSO* icons = NitroScreenTemplates::Icons();
    if (small) {
        image->onAwake.Add(icons, &race::ChallengeIconSO::GetSmallSprite);
    } else {
        image->onAwake.Add(icons, &race::ChallengeIconSO::GetSprite);
    }
}

// Two marks, one per won heat.
engine::Transform* HeatMarks(GameObject& parent, Vector2 position) {
    // The marks stand at x = -50 and x = 50, 100 apart around the centre. They start hidden, and
    // the caller gets their parent, so a mark is reached as a child, in the order in which it was
    // made.
    GameObject* steps = Child(parent, "Steps");
    Placed(*steps, kCentre, position, {200.0f, 60.0f});
    for (int k = 0; k < 2; ++k) {
        GameObject* mark = Child(*steps, "Heat" + std::to_string(k + 1));
        Placed(*mark, kCentre, {-50.0f + 100.0f * static_cast<float>(k), 0.0f}, {60.0f, 60.0f});
        Paint(*mark, kAccent);
        mark->SetActive(false);
    }
    return steps->transform();
}

// Adds a component that fades the group over 0.25 seconds between the two alpha values. It adds a
// new one on each call, so an object can carry both a fade in and a fade out.
core::SmoothFeedbacks* Fade(GameObject& owner, engine::CanvasGroup& group, float from, float to) {
    auto* feedbacks = owner.AddComponent<core::SmoothFeedbacks>();
    auto fade = std::make_shared<core::CanvasFeedback::CanvasFadeFeedback>();
    fade->target = &group;
    fade->duration = kHudFadeSeconds;
    fade->start = from;
    fade->end = to;
    feedbacks->Feedback.push_back(fade);
    return feedbacks;
}

// Makes a bar of two layers, a panel-coloured back and a stretched child on top. The child is
// returned, since its fill amount, from 0 for empty to 1 for full, is what shows the value. It
// starts empty.
engine::Image* Fill(GameObject& bar, engine::Image::FillMethod method, engine::Color color) {
    Paint(bar, kPanel);
    GameObject* fill = Child(bar, "Fill");
    app::flow::Stretch(*fill);
    engine::Image* image = Paint(*fill, color);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillAmount(0.0f);
    return image;
}

// ---------------------------------------------------------------------- challenge screen

void AddPanel(GameObject& content, race::NitroMainMenuManager& screen) {
    GameObject* panel = Child(content, "Challenge");
    app::flow::Stretch(*panel);
    // The canvas group covers the card, both buttons and the shield, so the whole panel can be
    // faded as one. The race display is a separate branch beside it.
    screen.m_CurrentChallenge = panel->AddComponent<engine::CanvasGroup>();
    GameObject* card = Child(*panel, "Card");
    Placed(*card, kCentre, {0.0f, 200.0f}, {900.0f, 900.0f});
    Paint(*card, kPanel);
    AddIcon(*card, {0.0f, 200.0f}, 360.0f, false);
    GameObject* title = Child(*card, "Title");
    Placed(*title, kCentre, {0.0f, -80.0f}, {800.0f, 110.0f});
    // Built without a text entry; the manager keeps the component, through which the title can be
    // set.
    screen.m_CurrentNitroRank = Localized(*title, "", 80.0f);
    screen.m_CurrentStep = HeatMarks(*card, {0.0f, -200.0f});
    // The button handlers capture a Ref and test it before use, so a press does nothing once the
    // screen it refers to is gone. A captured raw pointer could not be tested that way.
    const engine::Ref<race::NitroMainMenuManager> self(&screen);
    GameObject* play = Child(*panel, "Play");
    Placed(*play, kCentre, {0.0f, -520.0f}, {520.0f, 160.0f});
    PressButton(*play, kAccent, "RACE", [self] {
        if (self) self->OnPlayGame();
    });
    GameObject* chooser = Child(*panel, "Challenges");
    Placed(*chooser, {0.0f, 1.0f}, {180.0f, -120.0f}, {260.0f, 110.0f});
    PressButton(*chooser, kRowColor, "CHALLENGES", [self] {
        if (self) self->OnClick_Challenge();
    });
    // Stretched over the panel and made last, so it lies above both buttons when switched on. Its
    // colour has alpha 0, so the panel looks the same with or without it.
    GameObject* shield = Child(*panel, "Shield");
    app::flow::Stretch(*shield);
    Paint(*shield, kClear, nullptr, true);
    shield->SetActive(false);
    screen.m_Shield = shield;
}

// Makes the race progress bar with its markers. Positions along it are measured from its left end,
// which the pivot and the anchors below arrange.
void AddProgress(GameObject& hud, race::NitroMainMenuManager& screen) {
    GameObject* bar = Child(hud, "Progress");
    auto* rect = Placed(*bar, {0.5f, 1.0f}, {0.0f, -80.0f}, {race::NitroMainMenuManager::kProgressWidth, 24.0f});
    // Moving the pivot from the centre to the left end would shift the bar by half its width, so
    // the position is set back by the same amount. With a width of 600 the pivot would be at -300
    // and the right end at 300, centred as before.
    rect->SetPivot({0.0f, 0.5f});
    rect->SetAnchoredPosition({-race::NitroMainMenuManager::kProgressWidth / 2.0f, -80.0f});
    screen.m_Progress = bar->transform();
    screen.m_ImageProgress = Fill(*bar, engine::Image::FillMethod::Horizontal, kAccent);
    for (int i = 0; i < kAIMarkers; ++i) {
        GameObject* marker = Child(*bar, "AI" + std::to_string(i + 1));
        // Anchored to the bar's left end with offset 0, so a marker starts at the beginning of the
        // bar and its x offset is its distance along it.
        Placed(*marker, {0.0f, 0.5f}, {0.0f, 0.0f}, {30.0f, 30.0f});
        Paint(*marker, kWhite);
        screen.m_AIProgress.emplace_back(marker->GetComponent<engine::RectTransform>());
    }
    // Made after the computer cars' markers, so the player's larger one lies on top where they
    // meet.
    GameObject* player = Child(*bar, "Player");
    screen.m_PlayerProgress = Placed(*player, {0.0f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f});
    Paint(*player, kNitro);
}

// Makes the nitro gauge and the burn button. The button does not know the gauge logic; it raises a
// channel that the logic's gauge holds as well.
void AddGauge(GameObject& hud, race::NitroMainMenuManager& screen) {
    GameObject* gauge = Child(hud, "Gauge");
    Placed(*gauge, {1.0f, 0.0f}, {-110.0f, 520.0f}, {90.0f, race::NitroMainMenuManager::kGaugeHeight});
    screen.m_NitroProgress = Fill(*gauge, engine::Image::FillMethod::Vertical, kNitro);
    GameObject* tip = Child(*gauge, "Tip");
    // Anchored to the lower edge of the gauge, so its y offset is a height above the empty mark
    // and it can follow the fill.
    screen.m_ProgressEffect = Placed(*tip, {0.5f, 0.0f}, {0.0f, 0.0f}, {120.0f, 30.0f});
    Paint(*tip, kWhite);
    tip->SetActive(false);
    GameObject* full = Child(*gauge, "Full");
    // The glow is 130 wide against the gauge's 90 and 40 higher, so it sticks out by 20 on each
    // side.
    Placed(*full, kCentre, {0.0f, 0.0f}, {130.0f, race::NitroMainMenuManager::kGaugeHeight + 40.0f});
    Paint(*full, engine::Color(0.4f, 0.8f, 1.0f, 0.35f));
    full->SetActive(false);
    screen.m_FullEffect = full;
    // The burn request goes to the gauge through its channel.
    auto* burn = &AssetDatabase::FindOrCreate<core::VoidEventChannelSO>(NitroLogicTemplate::kUseNitroChannel);
    // The handler captures the channel itself and needs no reference to the screen.
    GameObject* button = Child(hud, "Nitro");
    Placed(*button, {1.0f, 0.0f}, {-110.0f, 220.0f}, {180.0f, 180.0f});
    PressButton(*button, kNitro, "NITRO", [burn] { burn->RaiseEvent(); });
}

// Builds what is seen during the race under one object, so a single switch shows or hides it. The
// object is handed to the screen inactive, after its parts are made.
void AddHud(GameObject& content, race::NitroMainMenuManager& screen) {
    GameObject* hud = Child(content, "GamePlay");
    app::flow::Stretch(*hud);
    auto* group = hud->AddComponent<engine::CanvasGroup>();
    // Two separate fades act on the same canvas group, one from 0 to 1 and one from 1 to 0.
    // Running both at once would make them fight over its alpha.
    screen.m_PlayAnimation = Fade(*hud, *group, 0.0f, 1.0f);
    screen.m_HideAnimation = Fade(*hud, *group, 1.0f, 0.0f);
    AddProgress(*hud, screen);

    GameObject* rank = Child(*hud, "Rank");
    Placed(*rank, {0.0f, 1.0f}, {190.0f, -110.0f}, {300.0f, 150.0f});
    screen.m_TextRank = Label(*rank, "", 110.0f, engine::TextAnchor::MiddleLeft);

    GameObject* lap = Child(*hud, "Lap");
    Placed(*lap, {0.5f, 1.0f}, {0.0f, -170.0f}, {400.0f, 90.0f});
    auto* lapHandle = lap->AddComponent<race::LapHandle>();
    lapHandle->m_LapText = Label(*lap, "", 64.0f);
    // The lap text gets its channel by name, so the race side needs no pointer to this screen.
    // FindOrCreate lets either side come first.
    lapHandle->m_LapHandle =
        &AssetDatabase::FindOrCreate<core::Vector2EventChannelSO>(race::TrackTriggerTypes::kLapChannel);
    lap->SetActive(false);
    screen.m_LapHandle = lap;

    GameObject* speed = Child(*hud, "Speed");
    Placed(*speed, {0.0f, 0.0f}, {200.0f, 160.0f}, {320.0f, 200.0f});
    GameObject* digits = Child(*speed, "Digits");
    app::flow::Stretch(*digits);
    screen.textSpeed = Label(*digits, "0", 110.0f, engine::TextAnchor::MiddleLeft);
    GameObject* units = Child(*speed, "Units");
    Placed(*units, {0.0f, 0.0f}, {160.0f, -30.0f}, {320.0f, 50.0f});
    screen.textUnits = Label(*units, "MPH", 40.0f, engine::TextAnchor::UpperLeft);
    GameObject* speedBar = Child(*speed, "Bar");
    Placed(*speedBar, {0.5f, 1.0f}, {0.0f, 14.0f}, {320.0f, 20.0f});
    screen.m_SpeedProgress = Fill(*speedBar, engine::Image::FillMethod::Horizontal, kAccent);

    GameObject* replay = Child(*hud, "Replay");
    Placed(*replay, {1.0f, 1.0f}, {-100.0f, -100.0f}, {120.0f, 120.0f});
    PressButton(*replay, kPanel, "R", [self = engine::Ref<race::NitroMainMenuManager>(&screen)] {
        if (self) self->OnClick_Replay();
    });

    GameObject* warning = Child(*hud, "Warning");
    // The hidden spot is given as an anchor with offset 0, so the sign's place is a fraction of
    // the display and not a number of pixels. Whatever moves it has to move the anchors.
    screen.m_Warning = Placed(*warning,
                              {race::NitroMainMenuManager::kWarningHiddenX, race::NitroMainMenuManager::kWarningHiddenY},
                              {0.0f, 0.0f}, {90.0f, 90.0f});
    Paint(*warning, kStamp);
    AddGauge(*hud, screen);
    hud->SetActive(false);
    screen.m_UIGamePlay = hud;
}

// Makes the challenge screen. The manager's fields are set before the two branches are added, the
// panel with the race button and the race display, which share the safe view.
void BuildChallenge(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* screen = root.AddComponent<race::NitroMainMenuManager>();
    BindCanvas(*screen, Travion::ElementType::Of<Travion::NitroMainMenuElement>(), *safeView);
    screen->gameMode = Found<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    screen->m_AudioControl = Found<race::BackgroundMusicControl>(GameModeAssets::kMusicControl);
    screen->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    screen->_remoteData = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    screen->_noInternetSprite = AtlasSprite(NitroScreenTemplates::kIconsAtlas, "no_internet");
    // Both channels carry floats but have different names, and the name is what ties each to its
    // sender; the gauge's name is the one the logic template uses.
    screen->m_WarningChannel =
        &AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(RaceSceneContents::kWarningChannel);
    screen->m_NitroChallengeChange_Channel =
        &AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(NitroLogicTemplate::kGaugeChannel);
    AddPanel(*safeView->gameObject(), *screen);
    AddHud(*safeView->gameObject(), *screen);
}

// ---------------------------------------------------------------------- intro and tutorial popup

void BuildTutorial(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* popup = root.AddComponent<race::PopupTutorialNitroChallengeManager>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupTutorialNitroChallengeElement>(), *safeView);
    popup->_modeManager = Found<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    popup->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    GameObject& content = *safeView->gameObject();
    // The dim layer is made before the card, so it lies behind it and darkens what is under the
    // popup.
    GameObject* dim = Child(content, "Dim");
    app::flow::Stretch(*dim);
    Paint(*dim, engine::Color(0.0f, 0.0f, 0.0f, 0.6f), nullptr, true);
    GameObject* card = Child(content, "Card");
    Placed(*card, kCentre, {0.0f, 0.0f}, {900.0f, 1100.0f});
    Paint(*card, kPanel);
    AddIcon(*card, {0.0f, 280.0f}, 320.0f, false);
    // Intro and tutorial text occupy the same place and size, so shown together they would
    // overlap. The popup gets both objects, which lets it switch between them.
    GameObject* intro = Child(*card, "Intro");
    Placed(*intro, kCentre, {0.0f, -40.0f}, {820.0f, 240.0f});
    Localized(*intro, "nitro_intro", 52.0f);
    popup->m_Intro = intro;
    GameObject* tutorial = Child(*card, "Tutorial");
    Placed(*tutorial, kCentre, {0.0f, -40.0f}, {820.0f, 240.0f});
    Localized(*tutorial, "nitro_tutorial", 48.0f);
    popup->m_Tutorial = tutorial;
    const engine::Ref<race::PopupTutorialNitroChallengeManager> self(popup);
    GameObject* raceNow = Child(*card, "RaceNow");
    Placed(*raceNow, kCentre, {0.0f, -400.0f}, {520.0f, 150.0f});
    PressButton(*raceNow, kAccent, "RACE NOW", [self] {
        if (self) self->OnClick_RaceNow();
    });
    GameObject* close = Child(*card, "Close");
    Placed(*close, {1.0f, 1.0f}, {-60.0f, -60.0f}, {100.0f, 100.0f});
    // Closing only releases the popup's canvas, whereas RACE NOW goes through the manager's own
    // handler.
    PressButton(*close, kRowColor, "X", [self] {
        if (self) self->ReleaseCanvas();
    });
}

// ---------------------------------------------------------------------- heat result screen

constexpr float kTopRowY = 520.0f;
// These constants and RowY share names with those of the level results screen but not the top
// value. Unnamed namespaces keep the two sets apart, so a change here leaves that screen as it is.
constexpr float kRowStep = 125.0f;

// Index 0 is at 520, index 1 at 395 and index 7 at 520 - 7 * 125 = -355.
float RowY(int rankIndex) {
    return kTopRowY - kRowStep * static_cast<float>(rankIndex);
}

// Makes one result row. Index 0 is the player's, with its own name and colour, and starts at the
// top; on the level results screen the player's row is the last one instead.
race::ChallengeLevelCompletedItem* ResultRow(GameObject& parent, int index, race::CountryDataSO* countries) {
    GameObject* row = Child(parent, index == 0 ? "PlayerRow" : "Row" + std::to_string(index));
    Placed(*row, {0.5f, 0.5f}, {0.0f, RowY(index)}, {900.0f, 110.0f});
    Paint(*row, index == 0 ? engine::Color(0.95f, 0.55f, 0.1f, 1.0f) : kRowColor);
    auto* item = row->AddComponent<race::ChallengeLevelCompletedItem>();
    item->m_CountryData = countries;
    RankColumns(*row, *item, kWhite);
    GameObject* timeHolder = Child(*row, "TimeView");
    Placed(*timeHolder, {1.0f, 0.5f}, {-130.0f, 0.0f}, {220.0f, 90.0f});
    GameObject* time = Child(*timeHolder, "Time");
    app::flow::Stretch(*time);
    item->m_Time = Label(*time, "", 44.0f);
    // A dark layer of alpha 0.45 over the row, hidden at first. The OUT stamp is made after it, so
    // the stamp stays bright on a darkened row.
    GameObject* shield = Child(*row, "Shield");
    app::flow::Stretch(*shield);
    Paint(*shield, engine::Color(0.0f, 0.0f, 0.0f, 0.45f));
    shield->SetActive(false);
    item->m_Shield = shield;
    GameObject* out = Child(*row, "Out");
    // Placed where the stamp ends up, not where a movement would begin; anything that animates it
    // has to set its own start.
    item->m_Out = Placed(*out, {1.0f, 0.5f}, {race::ChallengeLevelCompletedItem::kStampEndX, 0.0f}, {200.0f, 80.0f});
    Paint(*out, kStamp);
    GameObject* outLabel = Child(*out, "Label");
    app::flow::Stretch(*outLabel);
    Label(*outLabel, "OUT", 48.0f);
    out->SetActive(false);
    return item;
}

// Makes the heat result screen. The manager's country data has to be found before the rows are
// made, since each row gets a copy of that pointer.
void BuildResult(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* screen = root.AddComponent<race::ChallengeLevelCompletedManager>();
    BindCanvas(*screen, Travion::ElementType::Of<Travion::NitroLevelCompletedElement>(), *safeView);
    screen->m_FinanceData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    screen->_gamePlayModeManager = Found<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    screen->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    screen->m_GameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    screen->m_CountryData = AssetDatabase::FindFirst<race::CountryDataSO>();
    // The manager holds this motion directly, without a motion container. Only target and duration
    // are set, so start, end and ease are the motion's own defaults.
    auto fade = std::make_shared<core::CanvasMotion::CanvasFadeMotion>();
    fade->target = group;
    fade->duration = 0.3f;
    screen->m_ShowMotion = fade;
    screen->m_StartTime = 0.3f;
    // The same cue asset as on the level results screen, so a change to its tone is heard on both.
    screen->m_FireBallAudio = LevelCompletedTemplate::FireBallCue();
    for (int place = 1; place <= race::ChallengeLevelCompletedItem::kMedals; ++place)
        screen->m_RankSprite.emplace_back(
            AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, ("medal" + std::to_string(place)).c_str()));

    GameObject& content = *safeView->gameObject();
    GameObject* rows = Child(content, "Ranking");
    app::flow::Stretch(*rows);
    // Row and height are added in the same step, so m_RankItem and m_PlayerRankPos always have the
    // same length and entry i of one belongs to entry i of the other.
    for (int index = 0; index < kRows; ++index) {
        screen->m_RankItem.emplace_back(ResultRow(*rows, index, screen->m_CountryData));
        screen->m_PlayerRankPos.push_back(RowY(index));
    }

    // The glow is 320 wide and the small icon over it 220, both centred at the same point, which
    // leaves a rim of 50 around the icon. The glow is made first so that it lies behind.
    GameObject* cup = Child(content, "EffectCup");
    Placed(*cup, kCentre, {0.0f, 760.0f}, {320.0f, 320.0f});
    Paint(*cup, engine::Color(1.0f, 0.9f, 0.4f, 0.35f));
    cup->SetActive(false);
    screen->m_EffectCup = cup;
    AddIcon(content, {0.0f, 760.0f}, 220.0f, true);

    GameObject* finish = Child(content, "FinishView");
    Placed(*finish, kCentre, {0.0f, -560.0f}, {700.0f, 160.0f});
    Paint(*finish, kRowColor);
    // With an x scale of 0 the panel and its reward text cannot be seen, though both stay active.
    finish->transform()->SetLocalScale({0.0f, 0.6f, 1.0f});
    screen->m_FinishView = finish->transform();
    GameObject* reward = Child(*finish, "Reward");
    app::flow::Stretch(*reward);
    screen->m_RewardText = Localized(*reward, "nitro_heat_reward", 64.0f);

    GameObject* cashTarget = Child(content, "CashTarget");
    Placed(*cashTarget, {1.0f, 1.0f}, {-150.0f, -80.0f}, {80.0f, 80.0f});
    // The number of coins comes from the manager, so the animation and the code that counts on it
    // agree. The target is made first because it is passed by reference.
    auto* fly = CoinFly(*finish, "RewardCash", race::ChallengeLevelCompletedManager::kCoins, kAccent,
                        *cashTarget->transform());
    fly->OnFlyTarget.Add(screen, &race::ChallengeLevelCompletedManager::ActiveUIUpdateKey);
    screen->m_RewardCashAnimation = fly;

    // A plain button, unlike the animated prompts of the level results screen and the lose popup.
    // Its area is transparent and 1080 by 200, much larger than the text, and it is active from
    // the start.
    GameObject* tap = Child(content, "TapToContinue");
    Placed(*tap, {0.5f, 0.0f}, {0.0f, 120.0f}, {1080.0f, 200.0f});
    Paint(*tap, kClear, nullptr, true);
    GameObject* tapLabel = Child(*tap, "Label");
    app::flow::Stretch(*tapLabel);
    Label(*tapLabel, "Tap to continue", 48.0f);
    auto* button = tap->AddComponent<engine::Button>();
    button->onClick.Add(screen, &race::ChallengeLevelCompletedManager::OnClick_TapToContinue);
}

// ---------------------------------------------------------------------- lose popup

void BuildLose(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* popup = root.AddComponent<race::PopupLoseNitroManager>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupLoseNitroChallengeElement>(), *safeView);
    popup->_modeManager = Found<race::GamePlayModeManagerSO>(GameModeAssets::kRegistry);
    popup->m_GamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    popup->m_GameRemoteData = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    GameObject& content = *safeView->gameObject();
    // The group sits on the safe view's object, so the dim layer, the card and the prompt below
    // fade together.
    popup->m_ViewGroup = content.AddComponent<engine::CanvasGroup>();
    GameObject* dim = Child(content, "Dim");
    app::flow::Stretch(*dim);
    Paint(*dim, engine::Color(0.0f, 0.0f, 0.0f, 0.6f), nullptr, true);
    GameObject* card = Child(content, "Card");
    Placed(*card, kCentre, {0.0f, 100.0f}, {900.0f, 1000.0f});
    Paint(*card, kPanel);
    AddIcon(*card, {0.0f, 280.0f}, 260.0f, false);
    GameObject* title = Child(*card, "Title");
    Placed(*title, kCentre, {0.0f, 80.0f}, {820.0f, 110.0f});
    // The title starts without an entry, while the two lines under it have fixed ones; the popup
    // keeps all three components.
    popup->m_LoseProgressTitle = Localized(*title, "", 80.0f);
    GameObject* line1 = Child(*card, "Content");
    Placed(*line1, kCentre, {0.0f, -60.0f}, {820.0f, 110.0f});
    popup->m_LoseContentTitle = Localized(*line1, "nitro_lose_content", 48.0f);
    GameObject* line2 = Child(*card, "Content2");
    Placed(*line2, kCentre, {0.0f, -170.0f}, {820.0f, 110.0f});
    popup->m_LoseContentTitle2 = Localized(*line2, "nitro_lose_content2", 44.0f);
    const engine::Ref<race::PopupLoseNitroManager> self(popup);
    GameObject* again = Child(*card, "Continue");
    Placed(*again, kCentre, {0.0f, -360.0f}, {560.0f, 150.0f});
    PressButton(*again, kAccent, "CONTINUE", [self] {
        if (self) self->AdsPlayOn();
    });
    // Giving up ends in ClearLevel, while CONTINUE above leads to AdsPlayOn. The prompt is added
    // to the content and not to the card, so it stands at the bottom of the screen whatever the
    // card's size.
    core::TapToContinueAnimation* prompt = TapPrompt(content, "GiveUp", "No, thanks", {0.0f, 160.0f}, {700.0f, 140.0f});
    prompt->m_Button->onClick.Add(popup, &race::PopupLoseNitroManager::ClearLevel);
    // The field's name says otherwise, but what it holds is this give-up prompt.
    popup->m_StartFirstRace = prompt;
}

}  // namespace

// The catalog key and the prefab's name come from the same constant in each pair, so a changed key
// stays consistent. A new screen needs an entry here to be found by its key.
void NitroScreenTemplates::Register() {
    auto& catalog = engine::Addressables::Catalog();
    catalog.AddTemplate(kChallengeKey, Challenge());
    catalog.AddTemplate(kTutorialKey, Tutorial());
    catalog.AddTemplate(kResultKey, Result());
    catalog.AddTemplate(kLoseKey, Lose());
}

// The builder captures nothing: what it needs is looked up when it runs, so assets must exist by
// then and not when the prefab is made.
engine::Prefab NitroScreenTemplates::Challenge() {
    return engine::Prefab{kChallengeKey, [](GameObject& root) { BuildChallenge(root); }};
}

engine::Prefab NitroScreenTemplates::Tutorial() {
    return engine::Prefab{kTutorialKey, [](GameObject& root) { BuildTutorial(root); }};
}

engine::Prefab NitroScreenTemplates::Result() {
    return engine::Prefab{kResultKey, [](GameObject& root) { BuildResult(root); }};
}

engine::Prefab NitroScreenTemplates::Lose() {
    return engine::Prefab{kLoseKey, [](GameObject& root) { BuildLose(root); }};
}

}  // namespace app
