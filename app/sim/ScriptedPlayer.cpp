/*
 * Plays the whole game unattended: it starts races, drives them, answers the screens in between
 * and picks challenges. Step is the entry for each frame; it first updates the race tracker and
 * its own notes on screen and mode, then either drives the car or answers the top screen. Known
 * screens get their own answer, and the rest go through taps, the back key and finally a release.
 * Timestamps passed to Due space the actions out, and most of them start over when the top screen
 * changes.
 */
#include "app/sim/ScriptedPlayer.h"

#include <fmt/format.h>

#include <any>
#include <array>
#include <utility>

#include "ads/Core/Ads/AdStatic.h"
#include "core/TweenAnimation/TapToContinueAnimation.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/ElementScripts/PopupStreetRacingCompletedElement.h"
#include "flow/ElementScripts/PopupSuggestElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Components/UIElementsRuntimeManager.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "menus/Home/MainMenuManager.h"
#include "menus/Notifications/PopupNotificationManager.h"
#include "menus/Popups/Suggest/PopupSuggestManager.h"
#include "race/Chooser/PopupChallengeManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/HUD/GamePlayView.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "race/Player/PlayerCarController.h"
#include "race/StreetScreens/MainMenuStreetRacingUIHandle.h"
#include "race/StreetScreens/StreetRacingLevelCompletedUIHandle.h"
#include "race/StreetScreens/StreetRacingUIGamePlay.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/RemoteConfig/RemoteData.h"

namespace app::sim {
namespace {

using Travion::ElementType;

// The home screen, the challenge screens and the chooser share one timestamp for this gap, which a
// change of screen does not reset.
constexpr double kStartEvery = 3.0;  // simulated seconds between two tries of a start or a choice
constexpr double kSettleTime = 0.5;  // a screen is answered by hand once it has been up this long
constexpr engine::Vector2 kHomeStartArea{0.5f, 0.2f};  // the home screen's start area, shares of the screen

// Uses the realtime clock, not game time, because taps must still fall due while a race is held at
// time scale 0.
double Now() {
    return engine::Time::realtimeSinceStartupAsDouble();
}

// Types are compared by address, so a null type matches nothing.
bool Is(const ElementType* type, const ElementType& of) {
    return type == &of;
}

// The centre of a control in screen pixels.
engine::Vector2 ScreenCentre(engine::Component& control) {
    auto* rect = dynamic_cast<engine::RectTransform*>(control.transform());
    if (!rect) return {};
    std::array<engine::Vector3, 4> corners;
    rect->GetWorldCorners(corners);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 50) and (300,
    // 90) give (200, 70).
    const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    engine::Canvas* canvas = control.gameObject()->GetComponentInParent<engine::Canvas>();
    engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    // An overlay canvas is laid out in screen pixels already and needs no camera. The root canvas
    // decides, since nested canvases take their render mode from it.
    const engine::Camera* camera =
        root && root->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? root->worldCamera() : nullptr;
    return engine::RectTransformUtility::WorldToScreenPoint(camera, centre);
}

bool Clickable(const core::UIButton* button) {
    return button && button->gameObject()->activeInHierarchy() && button->IsInteractable();
}

}  // namespace

// The driver keeps a reference to the input source, so the finger must not be null and has to be
// initialised before the driver.
ScriptedPlayer::ScriptedPlayer(std::shared_ptr<engine::ScriptedInputSource> finger, int32_t seed)
    : m_Finger(std::move(finger)), m_Driver(*m_Finger), m_Choices(seed) {
    // The handler holds a weak handle, so an event that arrives after this player is gone does
    // nothing. Data of another type gives a null item and leaves the last suggestion as it was.
    Travion::FlowObservable::Event<Travion::PopupSuggestElement>()->OnActiveWithData.Add(
        [self = m_Life.Weak()](const std::any& data) {
            ScriptedPlayer* player = self.Get();
            const auto* item = std::any_cast<core::ItemType>(&data);
            if (player && item) player->m_Suggested = *item;
        });
}

// The tracker and the notes are updated before any early return, so races and adverts are counted
// even on frames where nothing is answered.
void ScriptedPlayer::Step() {
    const double now = Now();
    race::GamePlayManager* director = Director();
    const ElementType* top = Travion::UIElementsRuntimeManager::GetTopElement();
    const bool advert = Morvik::Advertisement::AdStatic::IsFullscreenAdsShowing();
    m_Tracker.Update(director, StartScreenReady(top, director), advert);
    if (top != m_Top) {
        m_Top = top;
        m_TopSince = now;
        // A time far in the past makes these actions due at once on the new screen, subject to how
        // long it has been up.
        m_LastTap = m_LastBack = m_LastRelease = -1e9;
        m_AdvertAnswered = false;
    }
    const race::GamePlayMode mode = race::GamePlayModeManagerSO::currentMode();
    // Comes before the race count below, so a race that starts on the frame of a mode change
    // counts for the new mode.
    if (mode != m_Mode) {
        m_Mode = mode;
        m_RacesInMode = 0;
    }
    // Counts the step into racing, not the frames of the race. The start functions read this count
    // to tell whether the current mode has had its race.
    if (m_Tracker.racing() && !m_WasRacing) ++m_RacesInMode;
    m_WasRacing = m_Tracker.racing();
    if (advert || FlowBusy() || !top) return;

    Travion::UIFlowElement* element = Travion::UIElementsRuntimeManager::GetElement(top);
    engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
    race::PlayerCarController* player = director ? director->playerCar.Get() : nullptr;
    // A popup on top of a running race is not a race screen, so it goes to the answering code
    // below with the finger lifted.
    const bool raceScreen = Is(top, ElementType::Of<Travion::UIInGameElement>()) ||
                            Is(top, ElementType::Of<Travion::NitroMainMenuElement>()) ||
                            Is(top, ElementType::Of<Travion::MainMenuStreetRacingElement>());
    if (player && raceScreen && m_Tracker.racing()) {
        // A crash or a time-out stands the race still behind a view of the race screen to tap away.
        if (screen && (!player->isAlive || engine::Time::timeScale() == 0.0f)) {
            if (ShownContinue(*screen)) {
                m_Driver.Lift();
                // Returns even when no tap is due yet; otherwise Drive would put the finger back
                // down under the prompt.
                if (Due(m_LastTap, kTapEvery)) TapShownContinue(*screen);
                return;
            }
            if (TapStreetRevive(*screen)) return;
        }
        // A dead car or a frozen race also gets here when nothing could be tapped, but Stuck does
        // not run its clock for those.
        if (screen && Stuck(*player)) GiveUpTry(*screen);
        m_Driver.Drive(*player, screen ? screen->GetComponent<race::GamePlayView>() : nullptr);
        return;
    }
    m_Driver.Lift();
    if (!screen || !screen->activeInHierarchy()) return;
    if (!AnswerKnownScreen(*top, *screen)) AnswerAnyScreen(*top, *screen);
}

// True once the director exists and reports its vehicle ready.
bool ScriptedPlayer::GameLoaded() {
    race::GamePlayManager* director = Director();
    return director && director->IsVehicleReady();
}

// Describes the state for a log or message, using the top screen noted by the last Step. Without a
// car or its movement the text ends after the screen name.
std::string ScriptedPlayer::Situation() {
    std::string text = "screen " + (m_Top ? m_Top->name : std::string("none"));
    race::GamePlayManager* director = Director();
    const race::PlayerCarController* player = director ? director->playerCar.Get() : nullptr;
    if (!player || !player->playerMovement) return text;
    return text + fmt::format(", the car {}{}{} at {:.0f} m, time scale {:.2f}",
                              player->isAlive ? "alive" : "dead", player->canControl ? ", under control" : "",
                              player->isRaceCompleted ? ", finished" : "",
                              player->playerMovement->DistanceVehicleTraveled(), engine::Time::timeScale());
}

// True means the screen is dealt with or should be left to wait; false passes it on to
// AnswerAnyScreen in the same frame.
bool ScriptedPlayer::AnswerKnownScreen(const ElementType& top, engine::GameObject& screen) {
    const bool settled = Now() - m_TopSince >= kSettleTime;
    if (Is(&top, ElementType::Of<Travion::MainMenuElement>())) {
        if (settled && StartScreenReady(&top, Director())) StartFromHome(screen);
        // True even when no start was tried, so the back key or a release is never used on the
        // home screen.
        return true;
    }
    if (Is(&top, ElementType::Of<Travion::NitroMainMenuElement>()) ||
        Is(&top, ElementType::Of<Travion::MainMenuStreetRacingElement>())) {
        if (settled && StartScreenReady(&top, Director())) StartFromChallengeScreen(screen);
        return true;
    }
    if (Is(&top, ElementType::Of<Travion::UIInGameElement>())) return true;  // the race is about to start
    if (Is(&top, ElementType::Of<Travion::PopupChallengeElement>())) {
        if (!settled) return true;
        ChooseChallenge(screen);
        // A chooser still on top after kReleaseAfter is handed on, so that it can be released
        // instead of blocking the run.
        return Now() - m_TopSince < kReleaseAfter;
    }
    if (Is(&top, ElementType::Of<Travion::PopupNotificationElement>())) {
        // A question the player's own step asked: yes, or the popup's OK.
        auto* popup = screen.GetComponent<menus::PopupNotificationManager>();
        if (!settled || !popup) return settled;
        // Yes is tried before OK. A clickable button ends the search even if the tap is not due
        // yet, which keeps the general answers away from a question.
        for (core::UIButton* button : {popup->UIContent.yesButton.Get(), popup->UIContent.okButton.Get()}) {
            if (!Clickable(button)) continue;
            if (Due(m_LastTap, kTapEvery))
                m_Finger->Tap(engine::Time::frameCount() + 1, ScreenCentre(*button));
            return true;
        }
        return false;
    }
    // One decision per visit. Without the flag a refusal would be drawn again on the next frame,
    // until nearly every offer was accepted.
    if (!settled || m_AdvertAnswered) return false;
    if (Is(&top, ElementType::Of<Travion::PopupSuggestElement>())) {
        m_AdvertAnswered = true;
        auto* popup = screen.GetComponent<menus::PopupSuggestManager>();
        if (!popup || !TakeAdvert()) return false;
        // The item comes from the event that opened the popup; anything but a shield takes the
        // nitro button.
        if (m_Suggested == core::ItemType::Shield) {
            popup->OnClick_AdsShield();
        } else {
            popup->OnClick_AdsNitro();
        }
        return true;
    }
    if (Is(&top, ElementType::Of<Travion::PopupStreetRacingCompletedElement>())) {
        m_AdvertAnswered = true;
        auto* results = screen.GetComponent<race::StreetRacingLevelCompletedUIHandle>();
        if (!results || !TakeAdvert()) return false;
        results->OnClick_ClaimX2();
        return true;
    }
    return false;
}

void ScriptedPlayer::StartFromHome(engine::GameObject& screen) {
    auto* home = screen.GetComponent<menus::MainMenuManager>();
    race::GamePlayManager* director = Director();
    // Due stamps the time when it succeeds, so it stands last: a missing component or director
    // must not use up the try.
    if (!home || !director || !Due(m_LastStart, kStartEvery)) return;
    const state::RemoteData* remote =
        director->m_GameRemoteData ? director->m_GameRemoteData->Data().get() : nullptr;
    const int32_t level = director->m_GamePlayData ? director->m_GamePlayData->CurrentLevel() : 0;
    // The lower of the two unlock levels is enough to look: with 5 and 8, the chooser is first
    // opened at level 5.
    const int32_t firstChallenge =
        remote ? std::min(remote->levelUnlockNitroTournament, remote->levelUnlockStreetRacing) : 0;
    // After a level race, a challenge when one may be open; the chooser says which.
    if (m_RacesInMode > 0 && remote && level >= firstChallenge && m_ChooserEmptyAtLevel != level) {
        home->OnClick_Challenge();
        return;
    }
    // On a screen of 1080 by 1920 this is the point (540, 384).
    const engine::Vector2 at{static_cast<float>(engine::Screen::width()) * kHomeStartArea.x,
                             static_cast<float>(engine::Screen::height()) * kHomeStartArea.y};
    m_Finger->Tap(engine::Time::frameCount() + 1, at);
}

void ScriptedPlayer::StartFromChallengeScreen(engine::GameObject& screen) {
    if (!Due(m_LastStart, kStartEvery)) return;
    // One race of a challenge, then back through the chooser.
    if (auto* nitro = screen.GetComponent<race::NitroMainMenuManager>()) {
        // The count is 0 on arrival, which starts the race, and above 0 once it has begun, which
        // leads back to the chooser when this screen is ready again.
        if (m_RacesInMode > 0) {
            nitro->OnClick_Challenge();
        } else {
            nitro->OnPlayGame();
        }
    } else if (auto* street = screen.GetComponent<race::MainMenuStreetRacingUIHandle>()) {
        if (m_RacesInMode > 0) {
            street->OnClick_Challenge();
        } else {
            street->OnPlayGame();
        }
    }
}

// Starts the first challenge that is neither the current mode nor closed, and goes back home if
// there is none. After a nitro race the order is street, nitro and nitro is skipped, so a closed
// street button leads home.
void ScriptedPlayer::ChooseChallenge(engine::GameObject& screen) {
    auto* chooser = screen.GetComponent<race::PopupChallengeManager>();
    if (!chooser || !Due(m_LastStart, kStartEvery)) return;
    // The challenge not played last comes first; the mode being left is not chosen again.
    const std::array<race::GamePlayMode, 2> order =
        m_LastChallenge == race::GamePlayMode::NitroBoost
            ? std::array{race::GamePlayMode::StreetRacing, race::GamePlayMode::NitroBoost}
            : std::array{race::GamePlayMode::NitroBoost, race::GamePlayMode::StreetRacing};
    for (const race::GamePlayMode challenge : order) {
        if (challenge == m_Mode) continue;
        const bool nitro = challenge == race::GamePlayMode::NitroBoost;
        if (!Clickable(nitro ? chooser->m_ButtonRaceNow.Get() : chooser->_btnStreetRacing.Get())) continue;
        m_LastChallenge = challenge;
        if (nitro) {
            chooser->OnClick_PlayNitroChallenge();
        } else {
            chooser->OnClick_PlayStreetRacing();
        }
        return;
    }
    // Noted only from normal mode, where neither challenge was skipped and the result means both
    // buttons are closed. Coming from a challenge, the one just played may still be open.
    if (m_Mode == race::GamePlayMode::Normal) {
        race::GamePlayManager* director = Director();
        m_ChooserEmptyAtLevel =
            director && director->m_GamePlayData ? director->m_GamePlayData->CurrentLevel() : 0;
    }
    chooser->OnClick_BackHome();
}

// The strongest answer is tested first and ends the frame. After a release or back key its own
// wait starts again, and the milder answers get their turn in between.
void ScriptedPlayer::AnswerAnyScreen(const ElementType& top, engine::GameObject& screen) {
    const double onTop = Now() - m_TopSince;
    if (onTop >= kReleaseAfter && Due(m_LastRelease, kReleaseAfter)) {
        Travion::GameCommand::Release(top).Build();
        return;
    }
    if (onTop >= kBackKeyAfter && Due(m_LastBack, kBackKeyAfter)) {
        m_Finger->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        return;
    }
    // The time is stamped even if no prompt is shown, so a prompt that appears just afterwards may
    // wait up to kTapEvery.
    if (onTop >= kSettleTime && Due(m_LastTap, kTapEvery)) TapShownContinue(screen);
}

// Gives the first prompt that is shown and whose button can be clicked, or null. Step also uses it
// without tapping, to see whether a stopped race waits for a tap.
engine::Button* ScriptedPlayer::ShownContinue(engine::GameObject& screen) {
    for (core::TapToContinueAnimation* prompt :
         screen.GetComponentsInChildren<core::TapToContinueAnimation>()) {
        engine::Button* button = prompt->m_Button.Get();
        if (prompt->isShow() && button && button->gameObject()->activeInHierarchy() &&
            button->IsInteractable())
            return button;
    }
    return nullptr;
}

bool ScriptedPlayer::TapShownContinue(engine::GameObject& screen) {
    engine::Button* button = ShownContinue(screen);
    if (button) m_Finger->Tap(engine::Time::frameCount() + 1, ScreenCentre(*button));
    return button;
}

// Measures how long the car has gone without progress while it could drive. It also changes that
// clock, so it should be called once per frame.
bool ScriptedPlayer::Stuck(const race::PlayerCarController& player) {
    const double now = Now();
    const float driven = player.playerMovement ? player.playerMovement->DistanceVehicleTraveled() : 0.0f;
    const bool frozen = engine::Time::timeScale() == 0.0f;  // a failure view or an advert holds the race
    // With 40 m noted, 40.5 m lets the clock run on, while 41.2 m restarts it. A smaller distance,
    // such as 0 m after a replay, means a new try and restarts it too.
    if (!player.canControl || !player.isAlive || frozen || driven > m_Driven + RaceTracker::kMovedMetres ||
        driven < m_Driven) {
        m_Driven = driven;
        m_DrivenAt = now;
        return false;
    }
    if (now - m_DrivenAt < kStuckSeconds) return false;
    // Restarting the clock gives the new try its full time before the car can count as stuck
    // again.
    m_DrivenAt = now;
    return true;
}

// Each race screen has its own replay handler; the first component found on the screen takes the
// call.
void ScriptedPlayer::GiveUpTry(engine::GameObject& screen) {
    if (auto* hud = screen.GetComponent<race::GamePlayView>()) {
        hud->OnClick_Replay();
    } else if (auto* nitro = screen.GetComponent<race::NitroMainMenuManager>()) {
        nitro->OnClick_Replay();
    } else if (auto* street = screen.GetComponent<race::MainMenuStreetRacingUIHandle>()) {
        street->OnClick_Replay();
    }
}

// Handles the crash and time-out views of the street race. True while a revive button is visible,
// tapped this frame or not, so Step does not drive underneath it.
bool ScriptedPlayer::TapStreetRevive(engine::GameObject& screen) {
    const auto* overlay = screen.GetComponentInChildren<race::StreetRacingUIGamePlay>();
    if (!overlay) return false;
    for (engine::Transform* view :
         {overlay->uiCarCrash.view.Get(), overlay->_uiTime.endGameTimeOutView.Get()}) {
        // The button is found by its child name, so renaming that object would stop the revive.
        engine::Transform* revive =
            view && view->gameObject()->activeInHierarchy() ? view->Find("Revive") : nullptr;
        if (!revive || !revive->gameObject()->activeInHierarchy()) continue;
        m_Driver.Lift();
        if (Due(m_LastTap, kReviveAfter))
            m_Finger->Tap(engine::Time::frameCount() + 1, ScreenCentre(*revive));
        return true;
    }
    return false;
}

// Takes a number from the generator seeded in the constructor, so the choices depend on the seed
// and on how many draws came before.
bool ScriptedPlayer::TakeAdvert() {
    return m_Choices.value() < kAdvertChance;
}

// Checks and stamps in one go. With last at 10 and an interval of 3, a call at 12.9 fails and
// leaves 10, and a call at 13 succeeds and stores 13.
bool ScriptedPlayer::Due(double& last, double every) const {
    const double now = Now();
    if (now - last < every) return false;
    last = now;
    return true;
}

race::GamePlayManager* ScriptedPlayer::Director() {
    // Searches the scene only while the reference is empty, and may still return null, which
    // callers have to check.
    if (!m_Director)
        m_Director =
            engine::Ref<race::GamePlayManager>(engine::GameObject::FindObjectOfType<race::GamePlayManager>());
    return m_Director.Get();
}

// Tells whether a race could be started from the top screen now. Both the tracker, which ends a
// chain on it, and the start functions rely on it, so a change here moves the end of race records
// as well.
bool ScriptedPlayer::StartScreenReady(const ElementType* top, race::GamePlayManager* director) const {
    const race::PlayerCarController* player = director ? director->playerCar.Get() : nullptr;
    // A car under control means the race has already begun, and a busy flow may be about to
    // replace the screen.
    if (!top || !player || !director->IsVehicleReady() || player->canControl || FlowBusy()) return false;
    const Travion::UIFlowElement* element = Travion::UIElementsRuntimeManager::GetElement(top);
    const engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
    if (!screen || !screen->activeInHierarchy()) return false;
    if (const auto* home = screen->GetComponent<menus::MainMenuManager>())
        return Is(top, ElementType::Of<Travion::MainMenuElement>()) && home->enableClickStartGame &&
               !home->isRacing;
    if (const auto* nitro = screen->GetComponent<race::NitroMainMenuManager>()) return !nitro->IsRacing();
    if (const auto* street = screen->GetComponent<race::MainMenuStreetRacingUIHandle>())
        return !street->IsRacing();
    return false;
}

// Busy covers a running command, commands still queued and the loading screen. GetInfo returns the
// queue and fills in the running command through its argument.
bool ScriptedPlayer::FlowBusy() {
    std::shared_ptr<Travion::Command> current;
    const auto& queue = Travion::TravionRuntimeController::GetInfo(current);
    return current || !queue.empty() || Travion::LoadingController::IsShow();
}

}  // namespace app::sim
