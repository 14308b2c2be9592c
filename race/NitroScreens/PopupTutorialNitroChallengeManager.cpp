/*
 * Shows either the intro or the tutorial view and records in the tournament data that it was
 * shown. The race-now button then changes the mode, brings up the loading screen and, once that
 * completes, resets the level and releases this popup and the main menu.
 */
#include "race/NitroScreens/PopupTutorialNitroChallengeManager.h"

#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupTutorialNitroChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "state/GamePlay/GamePlayDataSO.h"

namespace race {

namespace {
constexpr int kLoadingScreen = 2;
}  // namespace

void PopupTutorialNitroChallengeManager::OnActiveWithData(const std::any& data) {
    // A payload of another type falls back to the intro view without a director.
    const Data payload = Convert<Data>(data).value_or(Data{});
    m_Manager = payload.manager;
    // The two views get opposite states from one flag, so a reused popup never shows both.
    if (engine::GameObject* intro = m_Intro.Get()) intro->SetActive(!payload.isOpenTutorial);
    if (engine::GameObject* tutorial = m_Tutorial.Get()) tutorial->SetActive(payload.isOpenTutorial);
    state::BoostNitroGamePlayData* tournament = Tournament();
    if (!tournament) return;
    if (payload.isOpenTutorial) {
        tournament->SetShowTutorial(true);
    } else {
        // The intro stores the level it was shown for, while the tutorial stores a plain shown
        // flag.
        tournament->SetNotificationLevel(tournament->DisplayLevel());
    }
}

void PopupTutorialNitroChallengeManager::OnClick_RaceNow() {
    MainMenuIgnoreReFocus() = 1;
    // The mode changes before loading starts, so ResetLevel in the callback runs with the nitro
    // mode already chosen.
    if (GamePlayModeManagerSO* modes = _modeManager.Get()) modes->ChangeToMode(GamePlayMode::NitroBoost);
    // Captures the director's Ref by value, so the callback needs nothing from the popup it
    // releases.
    Travion::GameCommand::LoadingOn(kLoadingScreen)->OnCompleted([director = m_Manager] {
        if (GamePlayManager* manager = director.Get()) manager->ResetLevel();
        Travion::GameCommand::Release<Travion::PopupTutorialNitroChallengeElement>().Build();
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
    });
}

state::BoostNitroGamePlayData* PopupTutorialNitroChallengeManager::Tournament() const {
    const state::GamePlayDataSO* gamePlay = m_GamePlayData.Get();
    return gamePlay ? gamePlay->BoostNitro() : nullptr;
}

}  // namespace race
