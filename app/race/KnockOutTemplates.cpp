/*
 * Builds three knock-out popups, for the start, the result and a new week, as prefab recipes, and
 * adds each to the Addressables catalogue under its key. Each Build function makes the screen
 * root, binds a canvas component to its element type, then creates the widgets, stores those that
 * change in component fields and wires the clicks. The start and completed popups share StreakBar,
 * whose chests report to a WinStreakManager. Timing comes from clips that carry just a length and
 * events, which hook components pass on to the managers.
 */
#include "app/race/KnockOutTemplates.h"

#include <string>

#include "app/flow/ScreenTemplates.h"
#include "app/race/LevelCompletedTemplate.h"
#include "app/race/ResultScreenKit.h"
#include "core/Extensions/AnimationHooks.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/SpriteAtlas.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupRenewKnockOutElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "race/KnockOut/KnockOutFinishLeaderboard.h"
#include "race/KnockOut/PopupKnockOutCompletedManager.h"
#include "race/KnockOut/PopupRenewKnockOutView.h"
#include "race/KnockOut/PopupStartKnockOutManager.h"
#include "race/KnockOut/WinStreakHelper.h"
#include "race/KnockOut/WinStreakManager.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Economic/EconomicEventChannelSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"

namespace app {
namespace {

using engine::GameObject;
using engine::Vector2;
using namespace race_screens;

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr const char* kFlagsAtlas = "Flags";
const engine::Color kPanel{0.1f, 0.12f, 0.2f, 0.95f};
const engine::Color kPlain{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kBar{0.25f, 0.28f, 0.38f, 1.0f};
const engine::Color kFill{1.0f, 0.62f, 0.1f, 1.0f};
const engine::Color kChest{0.75f, 0.45f, 0.15f, 1.0f};
const engine::Color kCheck{0.3f, 0.85f, 0.35f, 1.0f};
const engine::Color kButton{0.2f, 0.6f, 0.95f, 1.0f};
// The moment of the cup event in both result clips and the whole length of the lose clip. Keep it
// within kWinClipSeconds, or the event falls past the end of the win clip.
constexpr float kCupSeconds = 1.0f;
constexpr float kWinClipSeconds = 1.5f;
constexpr float kChestOpenSeconds = 0.6f;
constexpr int kFlyingCoins = 5;

// A clip with its events, made once.
engine::AnimationClip* Clip(const std::string& name, float length, bool loop,
                            std::initializer_list<std::pair<float, const char*>> events) {
    // An existing clip comes back untouched: its events are not added a second time, and a length,
    // loop or event list that differs is ignored. Clips with different content therefore need
    // different names.
    if (auto* known = engine::AssetDatabase::Find<engine::AnimationClip>(name)) return known;
    auto* clip = engine::AssetDatabase::Create<engine::AnimationClip>(name, length, loop);
    for (const auto& [time, function] : events) {
        engine::AnimationEvent event;
        event.time = time;
        // The name ties the event to a hook component on the animated object: AnimationCallback on
        // a chest, AnimationEventHook on the completed popup.
        event.functionName = function;
        clip->AddEvent(event);
    }
    return clip;
}

engine::SpriteAtlas* Flags() {
    return engine::Resources::Load<engine::SpriteAtlas>(kFlagsAtlas);
}

// The button comes back without a click handler, so each caller adds its own. The label is a
// stretched child, which keeps the text apart from the button's own image.
engine::Button* AddButton(GameObject& parent, const std::string& name, const std::string& text,
                          Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = Child(parent, name);
    Placed(*object, anchor, position, size);
    Paint(*object, kButton, nullptr, true);
    GameObject* label = Child(*object, "Label");
    app::flow::Stretch(*label);
    Label(*label, text, 44.0f);
    return object->AddComponent<engine::Button>();
}

race::WinStreakHelper* Bubbles(GameObject& bar) {
    GameObject* helperObject = Child(bar, "Helper");
    Placed(*helperObject, {1.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f});
    // The helper sits beside the container and not in it, so hiding the container leaves the
    // helper itself active.
    auto* helper = helperObject->AddComponent<race::WinStreakHelper>();
    GameObject* container = Child(bar, "Bubbles");
    helper->container = app::flow::Stretch(*container);
    GameObject* tutorial = Child(*container, "Tutorial");
    helper->contentTutorial = Placed(*tutorial, kCentre, {0.0f, 0.0f}, {420.0f, 120.0f});
    Paint(*tutorial, kPanel);
    Label(*Child(*tutorial, "Text"), "Win in a row to open the chests", 32.0f);
    GameObject* info = Child(*container, "Info");
    helper->contentInfo = Placed(*info, kCentre, {0.0f, 0.0f}, {320.0f, 120.0f});
    Paint(*info, kPanel);
    GameObject* cashPart = Child(*info, "Cash");
    // Cash and item are anchored at a quarter and three quarters of the 320-wide bubble. That puts
    // them 160 apart, so the two 150-wide parts leave 10 between them.
    Placed(*cashPart, {0.25f, 0.5f}, {0.0f, 0.0f}, {150.0f, 100.0f});
    GameObject* cashIcon = Child(*cashPart, "Icon");
    Placed(*cashIcon, {0.0f, 0.5f}, {35.0f, 0.0f}, {60.0f, 60.0f});
    helper->cashIcon = Paint(*cashIcon, kFill, AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "cash"));
    GameObject* cashAmount = Child(*cashPart, "Amount");
    Placed(*cashAmount, {1.0f, 0.5f}, {-45.0f, 0.0f}, {90.0f, 60.0f});
    helper->amountCash = Label(*cashAmount, "", 32.0f);
    GameObject* itemPart = Child(*info, "Item");
    Placed(*itemPart, {0.75f, 0.5f}, {0.0f, 0.0f}, {150.0f, 100.0f});
    GameObject* itemIcon = Child(*itemPart, "Icon");
    Placed(*itemIcon, {0.0f, 0.5f}, {35.0f, 0.0f}, {60.0f, 60.0f});
    // One icon serves both items: it is made without a sprite, and the helper is given the nitro
    // and shield sprites to choose from.
    helper->itemIcon = Paint(*itemIcon, kPlain);
    helper->iconNitroSprite = AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "nitro");
    helper->iconShieldSprite = AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "shield");
    GameObject* itemAmount = Child(*itemPart, "Amount");
    Placed(*itemAmount, {1.0f, 0.5f}, {-45.0f, 0.0f}, {90.0f, 60.0f});
    helper->amountItem = Label(*itemAmount, "", 32.0f);
    // Hides the tutorial and the info bubble together through their parent; each stays active in
    // itself, so showing the container alone would bring up both.
    container->SetActive(false);
    return helper;
}

// The streak bar: a slider from 0 to 1 with a chest over each milestone.
race::WinStreakManager* StreakBar(GameObject& parent, float y) {
    // Each call makes its own manager, slider and chests; the two popups that use this share just
    // the data assets and the clips behind them.
    GameObject* barObject = Child(parent, "WinStreak");
    Placed(*barObject, kCentre, {0.0f, y}, {860.0f, 60.0f});
    auto* bar = barObject->AddComponent<race::WinStreakManager>();
    bar->featureData = engine::AssetDatabase::FindFirst<state::FeatureDataSO>();
    bar->openPopupReward = engine::AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    GameObject* sliderObject = Child(*barObject, "Slider");
    app::flow::Stretch(*sliderObject);
    Paint(*sliderObject, kBar);
    GameObject* fill = Child(*sliderObject, "Fill");
    engine::RectTransform* fillRect = app::flow::Stretch(*fill);
    Paint(*fill, kFill);
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    // The slider sizes this rect to match its value. Not being interactable, it displays the
    // streak and cannot be dragged by the player.
    slider->SetFillRect(fillRect);
    slider->SetInteractable(false);
    bar->progress = slider;
    bar->helper = Bubbles(*barObject);

    // The event sits at the very end of the clip, 0.6 seconds in, so the manager hears of a claim
    // only after the opening has played through.
    engine::AnimationClip* open =
        Clip("KnockOutChestOpen", kChestOpenSeconds, false, {{kChestOpenSeconds, "OnCompleted"}});
    engine::AnimationClip* idle = Clip("KnockOutChestIdle", 1.0f, true, {});
    // Fractions of the bar's width, used as the anchors of the chest slots: on 860 units they fall
    // at about 182, 454 and 860. They match the slider's scale of 0 to 1, so the fill reaches a
    // chest when the value reaches its number. The list needs an entry for each element of
    // bar->chest, whose size sets the loop count, so change the two together.
    const float milestones[] = {0.212f, 0.528f, 1.0f};
    for (size_t i = 0; i < bar->chest.size(); ++i) {
        // Handlers get the index from 0 while the object names count from 1, so Chest1 reports as
        // 0.
        const int32_t index = static_cast<int32_t>(i);
        GameObject* slot = Child(*barObject, "Chest" + std::to_string(index + 1));
        // The slot is the common parent of the chest and its check mark, so either can be switched
        // on or off without the other.
        Placed(*slot, {milestones[i], 0.5f}, {0.0f, 50.0f}, {110.0f, 110.0f});
        GameObject* chest = Child(*slot, "Chest");
        app::flow::Stretch(*chest);
        Paint(*chest, kChest, nullptr, true);
        auto* animator = chest->AddComponent<engine::Animator>();
        // Idle first: the first state is the one a chest plays when it wakes.
        animator->AddState("idle", idle);
        animator->AddState("open", open);
        // Both handlers capture this Ref by value and test it first, so an event that comes after
        // the bar is destroyed does nothing.
        const engine::Ref<race::WinStreakManager> owner(bar);
        // Placed on the animator's own object to receive OnCompleted from the open clip. The idle
        // clip has no events, so its looping never reports a claim.
        chest->AddComponent<core::AnimationCallback>()->onCompleted.Add([owner, index] {
            if (owner) owner->OnClaimAnimationCompleted(index);
        });
        chest->AddComponent<engine::Button>()->onClick.Add([owner, index] {
            if (owner) owner->OnClickChest(index);
        });
        GameObject* check = Child(*slot, "Check");
        Placed(*check, kCentre, {0.0f, 0.0f}, {70.0f, 70.0f});
        Paint(*check, kCheck);
        check->SetActive(false);
        bar->chest[i].chest = chest;
        bar->chest[i].check = check;
        bar->chest[i].animator = animator;
    }
    GameObject* info = Child(*barObject, "InfoButton");
    Placed(*info, {1.0f, 0.5f}, {40.0f, 0.0f}, {60.0f, 60.0f});
    Paint(*info, kButton, nullptr, true);
    // Reads bar->helper, so Bubbles has to have run by now.
    info->AddComponent<engine::Button>()->onClick.Add(bar->helper.Get(),
                                                      &race::WinStreakHelper::ShowTutorial);
    return bar;
}

// A leaderboard row: the rect, its name text and the flag after it.
void BoardRow(GameObject& board, const char* name, float y, engine::Ref<engine::RectTransform>& rect,
              engine::Ref<engine::Text>& text, engine::Ref<engine::Image>& flag) {
    // The three results go straight into the leaderboard's fields through the references, which
    // lets one function make both the winner's and the loser's row.
    GameObject* row = Child(board, name);
    rect = Placed(*row, {0.5f, 0.5f}, {0.0f, y}, {500.0f, 100.0f});
    GameObject* nameObject = Child(*row, "Name");
    // The name's rect has no size; it only marks the point at the row's left edge from which the
    // left-aligned text runs.
    Placed(*nameObject, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    text = Label(*nameObject, "", 48.0f, engine::TextAnchor::MiddleLeft);
    GameObject* flagObject = Child(*row, "Flag");
    Placed(*flagObject, {0.0f, 0.5f}, {45.0f, 0.0f}, {96.0f, 72.0f});
    flag = Paint(*flagObject, kPlain);
}

void BuildCompleted(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<race::PopupKnockOutCompletedManager>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupKnockOutCompletedElement>(), *safeView);
    popup->featureData = engine::AssetDatabase::FindFirst<state::FeatureDataSO>();
    popup->playerInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    popup->rewardCash = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
    popup->getRewardLed = engine::AssetDatabase::FindFirst<state::EconomicDataSO>();
    // One channel asset fills both fields, so rewards and the led unlock are raised on the same
    // channel. StreakBar looks its own channel up in the same way.
    auto* hub = engine::AssetDatabase::FindFirst<state::EconomicEventChannelSO>();
    popup->openPopupReward = hub;
    popup->unlockLed = hub;
    GameObject& content = *safeView->gameObject();

    GameObject* title = Child(content, "Title");
    Placed(*title, kCentre, {0.0f, 760.0f}, {900.0f, 140.0f});
    Label(*title, "", 96.0f);
    auto* titleText = title->AddComponent<engine::LocalizeStringEvent>();
    // Only the table is chosen here; no entry is set and the label is built blank, so the title
    // needs its entry from elsewhere.
    titleText->SetTableReference("KestrunString");
    popup->titleLabel = titleText;

    GameObject* cup = Child(content, "Cup");
    Placed(*cup, kCentre, {0.0f, 470.0f}, {300.0f, 300.0f});
    popup->cupImage = Paint(*cup, kPlain);
    // The same tree serves a win and a loss, so the popup gets both cup sprites and the image
    // itself is made without one.
    popup->winCupSprite = AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "cup1");
    popup->loseCupSprite = AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "cup8");
    GameObject* cupGlow = Child(*cup, "AnimationCup");
    app::flow::Stretch(*cupGlow);
    Paint(*cupGlow, engine::Color(1.0f, 0.9f, 0.4f, 0.3f));
    cupGlow->SetActive(false);
    popup->animationCup = cupGlow;

    GameObject* board = Child(content, "Leaderboard");
    app::flow::Stretch(*board);
    auto* leaderboard = board->AddComponent<race::KnockOutFinishLeaderboard>();
    // The rows are 130 apart, at 180 and 50, which leaves 30 between two rows of height 100.
    BoardRow(*board, "Winner", 180.0f, leaderboard->winRect, leaderboard->winNameText, leaderboard->winFlag);
    BoardRow(*board, "Loser", 50.0f, leaderboard->loseRect, leaderboard->loseNameText, leaderboard->loseFlag);
    leaderboard->flagAtlas = Flags();
    popup->leaderboard = leaderboard;

    GameObject* reward = Child(content, "RewardText");
    Placed(*reward, kCentre, {0.0f, -120.0f}, {700.0f, 100.0f});
    popup->rewardText = Label(*reward, "+{0}", 64.0f);
    popup->winStreakManager = StreakBar(content, -300.0f);

    GameObject* cashTarget = Child(content, "CashTarget");
    Placed(*cashTarget, {1.0f, 1.0f}, {-150.0f, -80.0f}, {80.0f, 80.0f});
    // The coins hang under the reward text and aim at cashTarget, which therefore has to be made
    // first.
    auto* fly = CoinFly(*reward, "CashFly", kFlyingCoins, kFill, *cashTarget->transform(), 0.3f);
    fly->activeCount = kFlyingCoins;
    // The flight starts when its object is enabled, so the object stored as attachMotion is all
    // the popup needs to trigger it. OnFlyTarget then calls back into the popup.
    fly->m_PlayOnEnable = true;
    fly->OnFlyTarget.Add(popup, &race::PopupKnockOutCompletedManager::ActiveUIUpdateKey);
    popup->attachMotion = fly->gameObject();

    GameObject* led = Child(content, "UnlockLed");
    // Placed puts both anchors on the bottom right corner, and the next line moves the upper one
    // to {2, 1}. With no size of its own the panel is then as large as the content but one full
    // width to the right: on a width of 1080 it spans 1080 to 2160. Moving both anchors left by 1
    // brings it exactly over the content.
    auto* ledRect = Placed(*led, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    ledRect->SetAnchorMax({2.0f, 1.0f});
    popup->unlockLedView = ledRect;
    GameObject* ledIcon = Child(*led, "LedImage");
    Placed(*ledIcon, kCentre, {0.0f, 150.0f}, {275.0f, 275.0f});
    popup->ledImage = Paint(*ledIcon, kPlain);
    popup->cashSprite = AtlasSprite(LevelCompletedTemplate::kSpritesAtlas, "cash");
    GameObject* ledCash = Child(*led, "CashAmount");
    Placed(*ledCash, kCentre, {0.0f, -20.0f}, {400.0f, 90.0f});
    popup->cashAmount = Label(*ledCash, "", 56.0f);
    AddButton(*led, "ClaimAds", "Claim", kCentre, {-200.0f, -200.0f}, {340.0f, 130.0f})
        ->onClick.Add(popup, &race::PopupKnockOutCompletedManager::OnClickClaimLed);
    // Shares its place, size and handler with ClaimAds. Only this one is handed to the popup, as
    // claimFreeButton, so it is the one the popup can switch directly.
    engine::Button* free =
        AddButton(*led, "ClaimFree", "Free", kCentre, {-200.0f, -200.0f}, {340.0f, 130.0f});
    free->onClick.Add(popup, &race::PopupKnockOutCompletedManager::OnClickClaimLed);
    popup->claimFreeButton = free->gameObject();
    AddButton(*led, "Skip", "No thanks", kCentre, {200.0f, -200.0f}, {340.0f, 130.0f})
        ->onClick.Add(popup, &race::PopupKnockOutCompletedManager::OnClickSkipButton);
    // Switched off once it is filled, so the panel starts inactive as well as out of sight to the
    // right.
    led->SetActive(false);

    AddButton(content, "Retry", "Retry", kCentre, {0.0f, -520.0f}, {420.0f, 130.0f})
        ->onClick.Add(popup, &race::PopupKnockOutCompletedManager::OnClickResetLevel);

    core::TapToContinueAnimation* tap = TapPrompt(content, "TapToContinue", "Tap to continue", {0.0f, 120.0f}, {1080.0f, 200.0f});
    tap->m_Button->onClick.Add(popup, &race::PopupKnockOutCompletedManager::OnClickTapToContinue);
    popup->tapToContinue = tap;

    auto* clips = root.AddComponent<engine::Animation>();
    // The popup has to choose between the two clips. Playing one automatically would raise its
    // events before that choice is made.
    clips->SetPlayAutomatically(false);
    // The win clip raises RaiseEvent at 1.0 seconds and RaiseEvent2 at 1.5; the lose clip raises
    // only the first, at its end. Through the hooks below, a loss therefore reaches
    // OnAnimationCupCompleted but not OnAnimationCompleted, so work needed after both results
    // cannot rest on the second.
    clips->AddClip(Clip(KnockOutTemplates::kWinClip, kWinClipSeconds, false,
                        {{kCupSeconds, "RaiseEvent"}, {kWinClipSeconds, "RaiseEvent2"}}),
                   KnockOutTemplates::kWinClip);
    clips->AddClip(Clip(KnockOutTemplates::kLoseClip, kCupSeconds, false, {{kCupSeconds, "RaiseEvent"}}),
                   KnockOutTemplates::kLoseClip);
    popup->showAnimation = clips;
    // Sits on the root beside the Animation so that the clips' events reach it, and turns each
    // into a call on the popup.
    auto* events = root.AddComponent<core::AnimationEventHook>();
    events->OnRaiseEvent.Add(popup, &race::PopupKnockOutCompletedManager::OnAnimationCupCompleted);
    events->OnRaiseEvent2.Add(popup, &race::PopupKnockOutCompletedManager::OnAnimationCompleted);
}

// Both drivers use one layout and differ in x: at -240 and 240 the 380-wide cards are 480 apart,
// which leaves 100 between them.
void Driver(GameObject& parent, const char* name, float x, engine::Ref<engine::Text>& text,
            engine::Ref<engine::Image>& flag) {
    GameObject* driver = Child(parent, name);
    Placed(*driver, kCentre, {x, 250.0f}, {380.0f, 300.0f});
    GameObject* flagObject = Child(*driver, "Flag");
    Placed(*flagObject, kCentre, {0.0f, 50.0f}, {160.0f, 120.0f});
    flag = Paint(*flagObject, kPlain);
    GameObject* nameObject = Child(*driver, "Name");
    Placed(*nameObject, kCentre, {0.0f, -90.0f}, {380.0f, 80.0f});
    text = Label(*nameObject, "", 44.0f);
}

void BuildStart(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    auto* group = root.AddComponent<engine::CanvasGroup>();
    auto* popup = root.AddComponent<race::PopupStartKnockOutManager>();
    BindCanvas(*popup, Travion::ElementType::Of<Travion::PopupStartKnockOutElement>(), *safeView);
    // This manager is given the root's CanvasGroup. The completed popup has a group on its root
    // too but gets no pointer to it.
    popup->rootGroup = group;
    popup->featureData = engine::AssetDatabase::FindFirst<state::FeatureDataSO>();
    popup->playerInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    popup->flagAtlas = Flags();
    GameObject& content = *safeView->gameObject();
    GameObject* panel = Child(content, "Panel");
    Placed(*panel, kCentre, {0.0f, 0.0f}, {1000.0f, 1100.0f});
    Paint(*panel, kPanel);
    GameObject* countdown = Child(*panel, "Countdown");
    Placed(*countdown, kCentre, {0.0f, 460.0f}, {800.0f, 90.0f});
    popup->timeCountdown = Label(*countdown, "", 52.0f);
    Driver(*panel, "Player", -240.0f, popup->playerName, popup->playerFlag);
    Driver(*panel, "Bot", 240.0f, popup->botName, popup->botFlag);
    popup->winStreak = StreakBar(*panel, -150.0f);
    // The cast names the class whose ReleaseCanvas is passed, so that the object and the method
    // are given with the same type.
    AddButton(*panel, "Close", "Close", kCentre, {0.0f, -440.0f}, {420.0f, 130.0f})
        ->onClick.Add(static_cast<Travion::TravionUICanvas*>(popup),
                      &Travion::TravionUICanvas::ReleaseCanvas);
}

void BuildRenew(GameObject& root) {
    engine::RectTransform* safeView = ScreenRoot(root);
    // No manager is needed on the root here: a plain canvas is bound, and the click goes to a
    // separate view on the safe area's object.
    auto* canvas = root.AddComponent<Travion::TravionUICanvas>();
    BindCanvas(*canvas, Travion::ElementType::Of<Travion::PopupRenewKnockOutElement>(), *safeView);
    GameObject& content = *safeView->gameObject();
    auto* view = content.AddComponent<race::PopupRenewKnockOutView>();
    GameObject* panel = Child(content, "Panel");
    Placed(*panel, kCentre, {0.0f, 0.0f}, {900.0f, 700.0f});
    Paint(*panel, kPanel);
    GameObject* text = Child(*panel, "Text");
    Placed(*text, kCentre, {0.0f, 120.0f}, {800.0f, 200.0f});
    Label(*text, "A new knock-out week has begun", 52.0f);
    AddButton(*panel, "Open", "Play", kCentre, {0.0f, -200.0f}, {420.0f, 130.0f})
        ->onClick.Add(view, &race::PopupRenewKnockOutView::OnClick);
}

}  // namespace

// Has to run before one of these keys is loaded, since this is where the recipes enter the
// catalogue.
void KnockOutTemplates::Register() {
    auto& catalog = engine::Addressables::Catalog();
    catalog.AddTemplate(kCompletedKey, Completed());
    catalog.AddTemplate(kStartKey, Start());
    catalog.AddTemplate(kRenewKey, Renew());
}

// The key doubles as the prefab's name, here and in the two functions below. The lambda captures
// nothing, so each run builds from the root it is given.
engine::Prefab KnockOutTemplates::Completed() {
    return engine::Prefab{kCompletedKey, [](GameObject& root) { BuildCompleted(root); }};
}

engine::Prefab KnockOutTemplates::Start() {
    return engine::Prefab{kStartKey, [](GameObject& root) { BuildStart(root); }};
}

engine::Prefab KnockOutTemplates::Renew() {
    return engine::Prefab{kRenewKey, [](GameObject& root) { BuildRenew(root); }};
}

}  // namespace app
