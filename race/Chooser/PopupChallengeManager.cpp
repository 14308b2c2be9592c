/*
 * Runs the popup where the player picks a challenge: it fills a nitro card and a street racing
 * card, and carries out the change of game mode. Opening the popup sets up both cards; a card that
 * waits for its start time runs a countdown coroutine, which sets the card up again when time is
 * out. A click changes the mode, then puts up the loading screen and, once that completes, resets
 * the level and releases the old screens. Callbacks hold Refs or copies because they may outlive
 * the popup.
 */
#include "race/Chooser/PopupChallengeManager.h"

#include <cmath>

#include <fmt/format.h>

#include "core/NotificationSystem/DotNotificationManager.h"
#include "core/Seams/RewardedAdsHook.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/MainMenuStreetRacingElement.h"
#include "flow/ElementScripts/NitroMainMenuElement.h"
#include "flow/ElementScripts/PopupChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace race {

namespace {

// This and the next two helpers accept null, so the card set-up can pass scene references that
// were left empty without testing them.
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

void SetInteractable(core::UIButton* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void ShowEntry(engine::LocalizeStringEvent* text, const std::string& entry) {
    if (!text) return;
    text->SetTableEntryReference(entry);
    text->RefreshString();
}

// Falls back to default settings when the remote ones are absent. The defaults are static, so the
// returned reference stays valid after the call.
const state::RemoteData& Remote(const state::GameRemoteDataSO* remote) {
    static const state::RemoteData defaults;
    return remote && remote->Data() ? *remote->Data() : defaults;
}

}  // namespace

std::string PopupChallengeManager::NitroCountdownText(int64_t ticks) {
    // Whole days are dropped: 26 h 5 min reads 02:05:00. Under an hour the hour part is left out,
    // so 5 min 9 s reads 05:09.
    const engine::TimeSpan timeOfDay(ticks % engine::TimeSpan::TicksPerDay);
    if (timeOfDay.Hours() > 0) {
        return fmt::format("{:02}:{:02}:{:02}", timeOfDay.Hours(), timeOfDay.Minutes(), timeOfDay.Seconds());
    }
    return fmt::format("{:02}:{:02}", timeOfDay.Minutes(), timeOfDay.Seconds());
}

std::string PopupChallengeManager::StreetCountdownText(engine::TimeSpan left) {
    // Hours run on past a day here, so 26 h 5 min reads 26:05:00. The total is rounded down, as
    // the minutes and seconds already hold the rest.
    const auto hours = static_cast<int64_t>(std::floor(left.TotalHours()));
    if (hours <= 0) return fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds());
    return fmt::format("{}:{:02}:{:02}", hours, left.Minutes(), left.Seconds());
}

void PopupChallengeManager::OnActiveWithData(const std::any& data) {
    // Data of another type gives a null manager. The cards still work then, and a mode change
    // skips the level reset.
    _manager = Convert<GamePlayManager*>(data).value_or(nullptr);
    core::DotNotificationManager::Hide(core::DotNotificationType::Challenge);
    SetUpNitroCard();
    SetUpStreetCard();
}

// Sorts the card into one of four states, tested in this order: open, no tournament level,
// player's level too low, waiting for the start time. It can be called repeatedly, since a
// countdown left from an earlier call is stopped before anything else.
void PopupChallengeManager::SetUpNitroCard() {
    if (m_NitroCountdown) StopCoroutine(m_NitroCountdown);
    m_NitroCountdown = {};
    state::BoostNitroGamePlayData* nitro = Nitro();
    const int32_t unlock = Remote(_gameRemoteData).levelUnlockNitroTournament;
    const bool open = IsNitroOpen();
    SetShown(m_NitroContent.Get(), !open);
    if (engine::Transform* steps = m_CurrentStep.Get()) {
        steps->gameObject()->SetActive(open);
        // The record is read only while open is true, and IsNitroOpen is false without a record.
        // The marks below the current index light up: at index 2 the first two are on and the rest
        // are off.
        for (int32_t k = 0; open && k < kHeatMarks && k < steps->childCount(); ++k)
            steps->GetChild(k)->gameObject()->SetActive(k < nitro->CurrentIndex());
    }
    SetInteractable(m_ButtonRaceNow.Get(), open);
    if (open) {
        ShowEntry(m_CurrentNitroRank.Get(),
                  state::BoostNitroGamePlayData::GetNameChallengeByLevel(nitro->CurrentLevel()).value_or(""));
        return;
    }
    engine::LocalizeStringEvent* content = m_NitroContent.Get();
    if (!nitro || !nitro->HasLevel()) {
        ShowEntry(content, "coming_soon");
        return;
    }
    // The remote level is handed to the record, which has the last word on the level; the same
    // result is both tested and displayed.
    if (PlayerLevel() < nitro->GetLevelUnlock(unlock)) {
        SetUnlockContent(content, nitro->GetLevelUnlock(unlock));
        return;
    }
    ShowEntry(content, "nitro_start_in");
    const engine::Ref<PopupChallengeManager> self(this);
    // Naming the std::function type selects the overload that counts in ticks. The record is
    // looked up anew on each call, and a missing popup or record reports 0, which ends the
    // countdown.
    m_NitroCountdown = StartCoroutine(IEUpdateNotificationContent(
        m_NitroContent,
        std::function<int64_t()>([self] {
            const state::BoostNitroGamePlayData* record = self ? self->Nitro() : nullptr;
            return record ? record->GetTimeUnlock() : int64_t{0};
        }),
        [self] {
            if (!self) return;
            self->m_NitroCountdown = {};  // the finished countdown is not stopped from inside itself
            // Judges the card again from the beginning, so if the tournament is still not open it
            // falls into one of the other states or starts another countdown.
            self->SetUpNitroCard();
        }));
}

void PopupChallengeManager::SetUpStreetCard() {
    if (m_StreetCountdown) StopCoroutine(m_StreetCountdown);
    m_StreetCountdown = {};
    const state::StreetRacingDataSO* street = _streetRacingData;
    const int32_t unlock = Remote(_gameRemoteData).levelUnlockStreetRacing;
    const int32_t level = PlayerLevel();
    engine::LocalizeStringEvent* content = _streetRacingContent.Get();
    if (street && street->IsUnlock(level, unlock)) {
        SetShown(_btnStreetRacing.Get(), true);
        SetInteractable(_btnStreetRacing.Get(), true);
        SetShown(playAgainButton.Get(), false);
        ShowEntry(content, "new_york_city");
        return;
    }
    // Reached only while the event is not unlocked. After a loss the play-again button takes the
    // place of the race button; otherwise the race button stays visible but cannot be pressed.
    const bool lost = street && street->Data() && street->Data()->IsLost;
    SetShown(_btnStreetRacing.Get(), !lost);
    SetInteractable(_btnStreetRacing.Get(), false);
    SetShown(playAgainButton.Get(), lost);
    // With no street racing data the card shows the level requirement too, as there is no start
    // time to count to.
    if (!street || level < unlock) {
        SetUnlockContent(content, unlock);
        return;
    }
    ShowEntry(content, "nitro_start_in");
    const engine::Ref<PopupChallengeManager> self(this);
    // Works like the nitro countdown, with a TimeSpan return type that selects the other overload
    // and its format with running hours.
    m_StreetCountdown = StartCoroutine(IEUpdateNotificationContent(
        _streetRacingContent,
        std::function<engine::TimeSpan()>([self] {
            const state::StreetRacingDataSO* record = self ? self->_streetRacingData : nullptr;
            return record ? record->GetTimeUnlock() : engine::TimeSpan{};
        }),
        [self] {
            if (!self) return;
            // Dropped before the set-up call, which would otherwise stop the coroutine that is
            // running this callback.
            self->m_StreetCountdown = {};
            self->SetUpStreetCard();
        }));
}

void PopupChallengeManager::SetUnlockContent(engine::LocalizeStringEvent* text, int32_t levelUnlock) {
    if (!text) return;
    text->SetTableEntryReference("next_challenge_unlock");
    text->SetVariable("content", int64_t{levelUnlock});
    // The refresh comes last so that the text is built from the new entry and the new level
    // together.
    text->RefreshString();
}

// The parameters are taken by value because the coroutine keeps its own copies across waits;
// references to the caller's temporaries would dangle.
engine::Routine PopupChallengeManager::IEUpdateNotificationContent(engine::Ref<engine::LocalizeStringEvent> text,
                                                                   std::function<int64_t()> ticksLeft,
                                                                   std::function<void()> onCompleted) {
    // The remaining time is asked for again on each pass instead of being counted down, so late or
    // uneven waits do not add up to an error.
    for (int64_t left = ticksLeft(); left > 0; left = ticksLeft()) {
        if (engine::LocalizeStringEvent* target = text.Get()) {
            target->SetVariable("content", NitroCountdownText(left));
            target->RefreshString();
        }
        co_await engine::WaitForSeconds(kTickSeconds);
    }
    // One more wait follows the last text. It also keeps onCompleted from running directly in the
    // set-up call when no time was left to begin with, before the caller has stored the
    // coroutine's handle.
    co_await engine::WaitForSeconds(kTickSeconds);
    if (onCompleted) onCompleted();
}

engine::Routine PopupChallengeManager::IEUpdateNotificationContent(engine::Ref<engine::LocalizeStringEvent> text,
                                                                   std::function<engine::TimeSpan()> timeLeft,
                                                                   std::function<void()> onCompleted) {
    // Same course as the tick version: read the time, write the text, wait, and report completion
    // one wait after the time has run out.
    for (engine::TimeSpan left = timeLeft(); left.Ticks() > 0; left = timeLeft()) {
        if (engine::LocalizeStringEvent* target = text.Get()) {
            target->SetVariable("content", StreetCountdownText(left));
            target->RefreshString();
        }
        co_await engine::WaitForSeconds(kTickSeconds);
    }
    co_await engine::WaitForSeconds(kTickSeconds);
    if (onCompleted) onCompleted();
}

bool PopupChallengeManager::IsNitroOpen() const {
    const state::BoostNitroGamePlayData* nitro = Nitro();
    return nitro && nitro->UnlockTournament(PlayerLevel(), Remote(_gameRemoteData).levelUnlockNitroTournament);
}

// Level 0 stands in when there is no game data.
int32_t PopupChallengeManager::PlayerLevel() const {
    return _gamePlayData ? _gamePlayData->CurrentLevel() : 0;
}

state::BoostNitroGamePlayData* PopupChallengeManager::Nitro() const {
    return _gamePlayData ? _gamePlayData->BoostNitro() : nullptr;
}

void PopupChallengeManager::OnClick_PlayNitroChallenge() {
    // Tested again at the click, because the card shows the state from its last set-up and the
    // record may have changed since.
    if (IsNitroOpen()) ClickChallenge(GamePlayMode::NitroBoost);
}

void PopupChallengeManager::OnClick_PlayStreetRacing() {
    // Does not ask for the unlock: the play-again path also ends here, coming from a card where
    // IsUnlock was false.
    ClickChallenge(GamePlayMode::StreetRacing);
}

void PopupChallengeManager::OnClick_PlayAgainButton() {
    core::IRewardedAdsHook* ads = core::RewardedAdsHook::Get();
    if (!ads) {
        engine::Debug::LogWarning(std::string("No rewarded advert for ") + kPlayAgainPlacement);
        return;
    }
    // The race starts from the reward callback, not from the click. The Ref covers the popup being
    // gone by the time the advert is over.
    ads->ShowRewardAds(
        [self = engine::Ref<PopupChallengeManager>(this)] {
            if (PopupChallengeManager* popup = self.Get()) popup->OnClick_PlayStreetRacing();
        },
        kPlayAgainPlacement);
}

// Answers for the mode in force at the call, so callers that leave a mode must ask before they
// change it. Other modes give null, which the callers take as no extra screen to release.
const Travion::ElementType* PopupChallengeManager::CurrentChallengeScreen() const {
    switch (GamePlayModeManagerSO::currentMode()) {
        case GamePlayMode::NitroBoost:
            return &Travion::ElementType::Of<Travion::NitroMainMenuElement>();
        case GamePlayMode::StreetRacing:
            return &Travion::ElementType::Of<Travion::MainMenuStreetRacingElement>();
        default:
            return nullptr;
    }
}

void PopupChallengeManager::ClickChallenge(GamePlayMode mode) {
    // The mode already runs, so closing the popup is enough and the level is not reset.
    if (GamePlayModeManagerSO::currentMode() == mode) {
        Travion::GameCommand::Release<Travion::PopupChallengeElement>().Build();
        return;
    }
    MainMenuIgnoreReFocus() = 1;
    // Taken before ChangeToMode. On the way from nitro to street racing this is the nitro menu,
    // which has to go; asked afterwards it would be the street racing menu.
    const Travion::ElementType* screen = CurrentChallengeScreen();
    if (_modeManager) _modeManager->ChangeToMode(mode);
    // The old screens are released once loading completes, after the level reset. The callback
    // captures the manager and the screen instead of this, because it releases the popup itself.
    Travion::GameCommand::LoadingOn(kLoadingScreen)->OnCompleted([director = _manager, screen] {
        if (GamePlayManager* manager = director.Get()) manager->ResetLevel();
        Travion::GameCommand::Release<Travion::PopupChallengeElement>().Build();
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
        if (screen) Travion::GameCommand::Release(*screen).Build();
    });
}

void PopupChallengeManager::OnClick_BackHome() {
    // Without a mode manager the static current mode decides. Being in the default mode already
    // just closes the popup.
    if (_modeManager ? _modeManager->IsDefaultMode() : GamePlayModeManagerSO::currentMode() == GamePlayMode::Normal) {
        Travion::GameCommand::Release<Travion::PopupChallengeElement>().Build();
        return;
    }
    // Asked before the mode changes, as in ClickChallenge, so that the screen of the challenge
    // being left is the one released.
    const Travion::ElementType* screen = CurrentChallengeScreen();
    if (_modeManager) _modeManager->ChangeToDefaultMode();
    Travion::GameCommand::LoadingOn(kLoadingScreen)->OnCompleted([director = _manager, screen] {
        if (GamePlayManager* manager = director.Get()) manager->ResetLevel();
        Travion::GameCommand::Release<Travion::PopupChallengeElement>().Build();
        if (screen) Travion::GameCommand::Release(*screen).Build();
    });
}

void PopupChallengeManager::OnShow() {
    engine::CanvasGroup* group = m_SafeViewCanvas.Get();
    // With no canvas group there is nothing to fade, and completion is reported at once; otherwise
    // it would not be reported at all.
    if (!group) {
        OnShowCompleted();
        return;
    }
    group->SetAlpha(0.0f);
    engine::TweenFade(group, 1.0f, kShowSeconds).SetId(this).OnComplete([self = engine::Ref<PopupChallengeManager>(this)] {
        if (self) self->OnShowCompleted();
    });
}

void PopupChallengeManager::OnHide() {
    engine::CanvasGroup* group = m_SafeViewCanvas.Get();
    if (!group) {
        OnHideCompleted();
        return;
    }
    group->SetAlpha(1.0f);
    // Completion is reported after the fade has ended, and is skipped if the popup is gone by
    // then.
    engine::TweenFade(group, 0.0f, kHideSeconds).SetId(this).OnComplete([self = engine::Ref<PopupChallengeManager>(this)] {
        if (self) self->OnHideCompleted();
    });
}

}  // namespace race
