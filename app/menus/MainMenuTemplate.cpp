/*
 * Builds the home screen and registers it in the addressables catalog, along with two hooks its
 * components need. The content step adds the home manager and gives it the shared data assets
 * first, because the currency bar, daily reward and starter pack take their data from the
 * manager's fields. It then lays out the start area and the buttons, applies the level gates read
 * from a settings file, and finally sets up the refresh list and the show and hide fades. Buttons
 * call the manager through a checked Ref, so a late click on a destroyed screen does nothing.
 */
#include "app/menus/MainMenuTemplate.h"

#include <memory>
#include <utility>

#include "app/flow/ScreenTemplates.h"
#include "app/menus/BattlePassTemplates.h"
#include "app/menus/MenuUiKit.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/Localization/LocalizedTextComponent.h"
#include "core/RewardAnimation/RewardLocation.h"
#include "core/TweenAnimation/Feedback/CanvasFeedback.h"
#include "core/TweenAnimation/SmoothFeedbacks.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/Runtime/Components/TravionUICanvasOnKeyBack.h"
#include "menus/Home/HoldToRideAnimation.h"
#include "menus/Home/MainMenuDailyReward.h"
#include "menus/Home/MainMenuFlowAnimation.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/Home/MainMenuUIUpdate.h"
#include "menus/Home/StarterPackMainMenuButton.h"
#include "menus/Toast/UIFinanceInformation.h"
#include "platform/DataFolders.h"
#include "platform/json/SettingsFile.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

namespace app::menus {
namespace {

using namespace engine;
using Home = ::menus::MainMenuManager;
using Handler = void (Home::*)();

constexpr const char* kHomeAtlas = "Home";
constexpr const char* kItemAtlas = "Items";
constexpr const char* kHandClip = "HoldToRideHand";
constexpr Vector2 kSideButton{220, 220};
constexpr int kFinanceSortingOrder = 1;  // the currency bar above the screen
constexpr Color kHintColor{1, 1, 1, 0.5f};
constexpr const char* kCountUpCue = "HomeCounterCountUp";
constexpr const char* kEffectsChannel = "SFXAudioCueChannel";

// The counters' count-up sound: a short tone on the effects channel.
core::AudioCueProperties CountUpCue() {
    // FindOrCreate returns the same cue for the same name, and a clip already on it is kept.
    // FinanceBar calls this once per counter, so the first call makes the tone and the other two
    // reuse it.
    auto& cue = AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(kCountUpCue);
    if (!cue.m_AudioClip) cue.m_AudioClip = AudioClip::CreateTone(std::string(kCountUpCue) + "Clip", 660.0f, 0.3f);
    core::AudioCueProperties properties;
    properties.m_AudioCue = &cue;
    properties.m_AudioCueEventChannel = &AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(kEffectsChannel);
    return properties;
}

// A flat button that runs a handler of the home screen.
RectTransform* HomeButton(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 size,
                          const std::string& entry, Home& home, Handler handler, Vector2 position = {}) {
    RectTransform* rect = MenuUiKit::Box(parent, name, anchor, size, position);
    MenuUiKit::Panel(*rect, MenuUiKit::kButton, true);
    // An empty entry gives a button without a label. The free cash button uses this to add its own
    // amount text.
    if (!entry.empty()) MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*rect->gameObject(), "Label"), entry, 40.0f);
    const Ref<Home> self(&home);
    // The handler is a member pointer captured by value, so one helper serves every button whose
    // action is a plain method of the manager without arguments.
    rect->gameObject()->AddComponent<Button>()->onClick.Add([self, handler] {
        if (Home* manager = self.Get()) (manager->*handler)();
    });
    return rect;
}

// Each call adds a separate component to the root. The screen calls it twice for the same group,
// once for showing and once for hiding, so the two must not be merged or looked up by type alone.
core::SmoothFeedbacks* Fade(GameObject& root, CanvasGroup& group, float from, float to) {
    auto* feedbacks = root.AddComponent<core::SmoothFeedbacks>();
    auto fade = std::make_shared<core::CanvasFeedback::CanvasFadeFeedback>();
    fade->target = &group;
    fade->duration = MainMenuTemplate::kFeedbackSeconds;
    fade->start = from;
    fade->end = to;
    feedbacks->Feedback.push_back(fade);
    // Lets the fade run to its end even while the game's time scale is 0; otherwise a paused game
    // would leave the screen half faded.
    feedbacks->IgnoreTimeScale = true;
    return feedbacks;
}

// The currency bar on its own canvas, so popups can raise it above themselves.
Canvas* FinanceBar(GameObject& safeView, state::FinanceDataSO* finance) {
    RectTransform* bar = MenuUiKit::Box(safeView, "FinanceBar", {0.5f, 1.0f}, {1080, 140}, {0, -90});
    auto* canvas = bar->gameObject()->AddComponent<Canvas>();
    // A nested canvas follows its parent's order unless it overrides sorting, so without this the
    // order set next would have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kFinanceSortingOrder);
    const SpriteAtlas* icons = Resources::Load<SpriteAtlas>(kItemAtlas);
    // The name serves twice, as the slot's object name and as the sprite's name in the item atlas.
    // Renaming an entry without renaming the sprite loses its icon.
    const struct {
        const char* name;
        state::FinanceType type;
        core::RewardLocation::LocationType location;
        float x;
    } counters[] = {{"Cash", state::FinanceType::Cash, core::RewardLocation::LocationType::Cash, 0.2f},
                    {"Nitro", state::FinanceType::Nitro, core::RewardLocation::LocationType::Nitro, 0.5f},
                    {"Shield", state::FinanceType::Shield, core::RewardLocation::LocationType::Shield, 0.8f}};
    for (const auto& counter : counters) {
        RectTransform* slot = MenuUiKit::Box(*bar->gameObject(), counter.name, {counter.x, 0.5f}, {300, 110});
        MenuUiKit::Panel(*slot, MenuUiKit::kPanel);
        // The icon is 96 wide and shifted right by 48 from the slot's left edge, so its own left
        // edge lines up with the slot's.
        RectTransform* icon = MenuUiKit::Box(*slot->gameObject(), "Icon", {0.0f, 0.5f}, {96, 96}, {48, 0});
        Image* picture = MenuUiKit::Panel(*icon, {1, 1, 1, 1});
        // Without the atlas the icon stays a plain white square and the counter still works.
        if (icons) picture->SetSprite(icons->GetSprite(counter.name));
        RectTransform* amount = MenuUiKit::Box(*slot->gameObject(), "Amount", {0.6f, 0.5f}, {180, 90});
        auto* info = slot->gameObject()->AddComponent<::menus::UIFinanceInformation>();
        info->m_FinanceData = finance;
        info->m_FinanceType = counter.type;
        info->m_AmountText = MenuUiKit::Label(*amount, "0", 48.0f);
        info->m_AudioAnimationReward = CountUpCue();
        // Marks the icon as the place on screen that belongs to this currency. The location's type
        // has to match the counter's finance type in the table above.
        auto* location = icon->gameObject()->AddComponent<core::RewardLocation>();
        location->m_Type = counter.location;
        location->m_Graphic = icon;
    }
    return canvas;
}

AnimationClip* HandClip() {
    // A clip already in the database is returned as it is. Going on with it would add the events
    // and tracks a second time whenever the screen's content is built again.
    if (auto* clip = AssetDatabase::Find<AnimationClip>(kHandClip)) return clip;
    auto* clip = AssetDatabase::Create<AnimationClip>(kHandClip, MainMenuTemplate::kHandCycleSeconds, true);
    // Four events a cycle: the press, the swipe left, a pause and the swipe right.
    for (const float time : {0.2f, 0.4f, 1.8f, 2.0f}) {
        AnimationEvent event;
        event.time = time;
        // All four events carry the same function name and no argument, so their order in time is
        // what sets them apart. The times here and in the curves below are plain seconds and do
        // not scale with kHandCycleSeconds, so a new cycle length means moving them too.
        event.functionName = "HoldToRide";
        clip->AddEvent(event);
    }
    // The track finds its target by name, so this must match the "Palm" object that HoldToRide
    // creates under the hand. The finger is a child of the palm and moves with it.
    TransformTrack move("Palm", TransformProperty::LocalPosition);
    // The hand rests until 0.4, is 220 units to the left at 1.2 and back at 1.8, waits until 2.0,
    // then goes as far to the right by 2.8 and returns by 3.6. The turning points match the events
    // above, and the last value equals the first, so a repeat does not jump.
    move.x = AnimationCurve({{0.0f, 0.0f}, {0.4f, 0.0f}, {1.2f, -220.0f}, {1.8f, 0.0f}, {2.0f, 0.0f},
                             {2.8f, 220.0f}, {3.6f, 0.0f}, {4.0f, 0.0f}});
    clip->AddTrack(std::move(move));
    TransformTrack press("Palm", TransformProperty::LocalScale);
    // The palm shrinks to 0.85 in the first 0.2 seconds, stays pressed through both swipes and
    // lets go between 3.6 and 4.0. The vertical scale copies this curve to keep the hand's
    // proportions.
    press.x = AnimationCurve({{0.0f, 1.0f}, {0.2f, 0.85f}, {3.6f, 0.85f}, {4.0f, 1.0f}});
    press.y = press.x;
    clip->AddTrack(std::move(press));
    return clip;
}

// The hold-to-ride hint over the start area: the arrows, the pressed point, the burst and the hand.
void HoldToRide(GameObject& startArea) {
    RectTransform* hint = MenuUiKit::Box(startArea, "HoldToRide", {0.5f, 0.6f}, {900, 300});
    auto* animation = hint->gameObject()->AddComponent<::menus::HoldToRideAnimation>();
    // Each entry points at the animation's own field, so the loop can create an image and store it
    // in the right place in one step.
    const struct {
        const char* name;
        float x;
        Ref<Image>* target;
    } parts[] = {{"Left", 0.15f, &animation->leftImg},
                 {"Centre", 0.5f, &animation->centerImg},
                 {"Right", 0.85f, &animation->rightImg}};
    for (const auto& part : parts) {
        RectTransform* rect = MenuUiKit::Box(*hint->gameObject(), part.name, {part.x, 0.5f}, {140, 140});
        *part.target = MenuUiKit::Panel(*rect, kHintColor);
    }
    // Negative x and y scales together amount to half a turn in the plane, so the right image
    // points the opposite way to the left one.
    animation->rightImg->transform()->SetLocalScale({-1, -1, -1});
    GameObject* burst = GameObject::Create("ClickParticle", hint->transform());
    animation->onClickParticle = burst->AddComponent<ParticleSystem>();
    // The burst starts inactive, so it does not play merely because the screen appears.
    burst->SetActive(false);
    RectTransform* hand = MenuUiKit::Box(*hint->gameObject(), "Hand", {0.5f, 0.3f}, {160, 160});
    RectTransform* palm = MenuUiKit::Box(*hand->gameObject(), "Palm", {0.5f, 0.5f}, {120, 160});
    MenuUiKit::Panel(*palm, {1, 0.86f, 0.74f, 1});
    RectTransform* finger = MenuUiKit::Box(*palm->gameObject(), "Finger", {0.5f, 1.0f}, {40, 90}, {0, 30});
    MenuUiKit::Panel(*finger, {1, 0.86f, 0.74f, 1});
    // The graphic sits on the hand, the palm's parent, because the clip's tracks name their target
    // relative to it.
    auto* skeleton = hand->gameObject()->AddComponent<SkeletonGraphic>();
    skeleton->startingAnimation = HandClip();
    animation->hand = skeleton;
    // The anchor lies below the hint: a tenth of its 300 units puts the label's centre 30 under
    // the lower edge.
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*hint->gameObject(), "Label", {0.5f, -0.1f}, {800, 80}),
                              "hold_to_ride", 44.0f);
}

void BuildContent(GameObject& root, RectTransform& safeView) {
    GameObject& view = *safeView.gameObject();
    // The group covers the whole safe view, so fading this one component fades every widget placed
    // in it. Both fades at the end of this function use it.
    auto* group = view.AddComponent<CanvasGroup>();
    auto* update = root.AddComponent<::menus::MainMenuUIUpdate>();
    auto* home = root.AddComponent<Home>();
    // These fields are filled before any widget is made, since the parts below copy them. Moving a
    // part above these lines would hand it null data.
    home->bodyDatabase = AssetDatabase::FindFirst<state::VehicleBodyDatabase>();
    home->featureData = AssetDatabase::FindFirst<state::FeatureDataSO>();
    home->gameRemoteData = AssetDatabase::FindFirst<state::GameRemoteDataSO>();
    home->financeData = AssetDatabase::FindFirst<state::FinanceDataSO>();
    home->gamePlayData = AssetDatabase::FindFirst<state::GamePlayDataSO>();
    home->gameInfoData = AssetDatabase::FindFirst<state::GameInfoDataSO>();
    home->economicEvent = AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    home->streetRacingData = AssetDatabase::FindFirst<state::StreetRacingDataSO>();
    home->backgroundMusicControl = AssetDatabase::FindFirst<race::BackgroundMusicControl>();
    home->garageAtlas = Resources::Load<SpriteAtlas>(kHomeAtlas);

    // The start area first, so every button lies above it.
    RectTransform* start = MenuUiKit::Box(view, "StartGame", {0.5f, 0.3f}, {1080, 900});
    // The panel is fully transparent, yet the button needs a graphic to receive touches.
    MenuUiKit::Panel(*start, {0, 0, 0, 0}, true);
    const Ref<Home> self(home);
    start->gameObject()->AddComponent<Button>()->onClick.Add([self] {
        if (Home* manager = self.Get()) manager->OnClick_StartGame();
    });
    HoldToRide(*start->gameObject());

    // The bar's canvas is kept because the daily reward component is given it further down.
    home->m_FinanceShop = FinanceBar(view, home->financeData);
    RectTransform* level = MenuUiKit::Box(view, "Level", {0.5f, 0.86f}, {600, 100});
    home->levelText = MenuUiKit::LocalizedLabel(*level, "level", 64.0f);

    home->garageRect = HomeButton(view, "Garage", {0.12f, 0.62f}, kSideButton, "home_garage", *home,
                                  &Home::OnClick_Garage);
    HomeButton(view, "Shop", {0.12f, 0.5f}, kSideButton, "home_shop", *home, &Home::OnClick_PopupShop);
    HomeButton(view, "Challenge", {0.88f, 0.62f}, kSideButton, "home_challenge", *home, &Home::OnClick_Challenge);
    HomeButton(view, "LuckyWheel", {0.88f, 0.5f}, kSideButton, "home_lucky_wheel", *home,
               &Home::OnClickLuckyWheel);
    HomeButton(view, "Setting", {0.92f, 0.9f}, {120, 120}, "", *home, &Home::OnClick_Setting);
    home->btnRemoveAds = HomeButton(view, "RemoveAds", {0.88f, 0.38f}, kSideButton, "home_remove_ads", *home,
                                    &Home::OnClick_PurchaseRemoveAds)
                             ->gameObject();

    // This button and the daily reward button are both built at the top left with the same offset,
    // so they overlap until one is moved or hidden. The daily component gets this rect as
    // buttonAds for that purpose.
    RectTransform* freeCash = HomeButton(view, "FreeCash", {0.0f, 1.0f}, {200, 150}, "", *home,
                                         &Home::OnClick_FreeCash, ::menus::MainMenuDailyReward::kFreeCashAlone);
    home->btnFreeCash = freeCash->gameObject();
    home->freeCashAmount = MenuUiKit::Label(*MenuUiKit::Fill(*freeCash->gameObject(), "Amount"), "", 44.0f);

    RectTransform* dailyRect = MenuUiKit::Box(view, "DailyReward", {0.0f, 1.0f}, {175, 175},
                                              ::menus::MainMenuDailyReward::kFreeCashAlone);
    MenuUiKit::Panel(*dailyRect, MenuUiKit::kButton, true);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Fill(*dailyRect->gameObject(), "Label"), "home_daily", 36.0f);
    dailyRect->gameObject()->AddComponent<Button>();
    auto* daily = dailyRect->gameObject()->AddComponent<::menus::MainMenuDailyReward>();
    daily->gamePlayData = home->gamePlayData;
    daily->gameInfoData = home->gameInfoData;
    daily->economicEvent = home->economicEvent;
    daily->financeShop = home->m_FinanceShop;
    daily->buttonAds = freeCash;
    // The atlas may be missing, and then the daily icon is left unset.
    if (const SpriteAtlas* atlas = home->garageAtlas.Get()) daily->dailyIcon = atlas->GetSprite("daily");
    home->dailyReward = daily;

    RectTransform* pack = MenuUiKit::Box(view, "StarterPack", {0.88f, 0.76f}, kSideButton);
    MenuUiKit::Panel(*pack, MenuUiKit::kButton, true);
    MenuUiKit::LocalizedLabel(*MenuUiKit::Box(*pack->gameObject(), "Label", {0.5f, 0.65f}, {220, 80}),
                              "home_starter_pack", 32.0f);
    auto* packButton = pack->gameObject()->AddComponent<::menus::StarterPackMainMenuButton>();
    packButton->receiveStarterPackData = home->gameInfoData;
    packButton->activeTime = MenuUiKit::Label(*MenuUiKit::Box(*pack->gameObject(), "Time", {0.5f, 0.25f}, {220, 60}),
                                              "", 32.0f);
    // This click goes to the starter pack's own component and not to the home manager, so
    // HomeButton cannot be used for it.
    pack->gameObject()->AddComponent<Button>()->onClick.Add(
        [button = Ref<::menus::StarterPackMainMenuButton>(packButton)] {
            if (button) button->OnClick();
        });
    home->starterPackButton = packButton;

    // The gates name buttons by object name, such as "Garage" or "Shop", so those names are tied
    // to the settings file. The loop has to come after the buttons are created, and one added
    // later would not be found. An unknown name is logged and skipped, and the remaining gates
    // still apply.
    for (const MainMenuTemplate::GatedButton& gated : MainMenuTemplate::ReadGatedButtons(MainMenuTemplate::DefaultFile())) {
        Transform* button = view.transform()->Find(gated.view);
        if (!button) {
            Debug::LogWarning("The home screen has no button \"" + gated.view + "\" to gate.");
            continue;
        }
        // Only the button and its unlock level are recorded here; the player's level is not
        // compared at this point.
        home->activeData.push_back({button->gameObject(), gated.levelUnlock});
    }
    // The sub-views refreshed from the last to the first; the home screen's own refresh among them.
    update->UIInStep = {home, BattlePassTemplates::HomeButton(view)};
    home->updateController = update;

    auto* animation = root.AddComponent<::menus::MainMenuFlowAnimation>();
    animation->element = flow::ElementOf(Travion::ElementType::Of<Travion::MainMenuElement>());
    animation->canvas = root.GetComponent<Canvas>();
    // The two fades mirror each other on one group: showing takes the alpha from 0 to 1 and hiding
    // from 1 to 0.
    animation->showFeedbacks = Fade(root, *group, 0.0f, 1.0f);
    animation->hideFeedbacks = Fade(root, *group, 1.0f, 0.0f);
}

}  // namespace

// The two hooks belong to the registration and not to the content, so they are installed once here
// and not each time a screen is built.
void MainMenuTemplate::Register() {
    Addressables::Catalog().AddTemplate(kKey, Build());
    ::menus::MainMenuUIUpdate::InstallResetHook();
    ::menus::MainMenuFlowAnimation::InstallShowFlagHook();
}

Prefab MainMenuTemplate::Build() {
    return flow::ScreenTemplate("MainMenuElement", Travion::ElementType::Of<Travion::MainMenuElement>(),
                                flow::ScreenAnimation::None, BuildContent, [](GameObject& root) {
                                    // The callback supplies only the canvas component. The home
                                    // manager is a separate component that the content step adds,
                                    // unlike in the gift and wheel popups, where the manager
                                    // itself is the canvas.
                                    return root.AddComponent<Travion::TravionUICanvasOnKeyBack>();
                                });
}

// Gives only the path under the content folder. Whether the file exists shows when it is loaded.
std::filesystem::path MainMenuTemplate::DefaultFile() {
    return platform::DataFolders::ContentPath() / "menus" / "HomeScreen.json";
}

// Returns the gates in file order. A file that cannot be loaded, or one without a "gatedButtons"
// array, gives an empty list, and then no button is gated by level.
std::vector<MainMenuTemplate::GatedButton> MainMenuTemplate::ReadGatedButtons(const std::filesystem::path& file) {
    std::vector<GatedButton> buttons;
    const std::optional<platform::SettingsFile> document = platform::SettingsFile::Load(file, "Home screen");
    if (!document) return buttons;
    const platform::Json* list = document->Array(document->Root(), "gatedButtons");
    if (!list) return buttons;
    for (const platform::Json& entry : *list) {
        GatedButton button;
        // An entry needs both values. One with a "view" but no "levelUnlock" is dropped whole, and
        // the entries after it are still read. The button is declared inside the loop, so a
        // half-read entry leaves nothing behind for the next.
        if (!document->Read(entry, "view", button.view) || !document->Read(entry, "levelUnlock", button.levelUnlock))
            continue;
        buttons.push_back(std::move(button));
    }
    return buttons;
}

}  // namespace app::menus
