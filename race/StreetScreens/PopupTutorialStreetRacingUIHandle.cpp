/*
 * Opens on either the intro or the tutorial view, as the payload asks, and reports the choice to
 * the street record. The tutorial route also runs a coroutine that holds its button back behind an
 * input shield. The race-now click changes the mode first, then waits for the loading overlay to
 * complete before it resets the level and releases the popup and the main menu.
 */
#include "race/StreetScreens/PopupTutorialStreetRacingUIHandle.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupTutorialStreetRacingChallengeElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Seams/MainMenuReFocus.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace race {
namespace {

constexpr int kInputShield = 0;
constexpr int kFadeOverlay = 2;

}  // namespace

void PopupTutorialStreetRacingUIHandle::OnActiveWithData(const std::any& payload) {
    // A payload that does not convert falls back to a default Data, which means no director and
    // the intro view.
    data = Convert<Data>(payload).value_or(Data{});
    manager = data.manager;
    if (engine::GameObject* view = intro.Get()) view->SetActive(!data.isOpenTutorial);
    if (engine::GameObject* view = tutorial.Get()) view->SetActive(data.isOpenTutorial);
    state::StreetRacingDataSO* record = streetRacingData.Get();
    if (data.isOpenTutorial) {
        StartCoroutine(IEOkButton());
        if (record) record->ShowTutorial();
    } else if (record) {
        record->ShowPopupNotification();
    }
}

engine::Routine PopupTutorialStreetRacingUIHandle::IEOkButton() {
    if (engine::Transform* button = okButton.Get()) {
        // Scaled to nothing as well as hidden, so that it can grow from zero once the wait is
        // over.
        button->SetLocalScale(engine::Vector3::zero());
        button->gameObject()->SetActive(false);
    }
    Travion::GameCommand::LoadingOn(kInputShield);
    co_await engine::WaitForSeconds(kOkButtonDelay);
    Travion::GameCommand::LoadingOff(kInputShield);
    if (engine::Transform* button = okButton.Get()) {
        button->gameObject()->SetActive(true);
        engine::TweenScale(button, 1.0f, kOkButtonScaleTime);
    }
}

void PopupTutorialStreetRacingUIHandle::OnClick_RaceNow() {
    MainMenuIgnoreReFocus() = 1;
    if (GamePlayModeManagerSO* modes = modeManager.Get()) modes->ChangeToMode(GamePlayMode::StreetRacing);
    // The callback holds the watched reference and not the popup, so a director destroyed while
    // the overlay comes up only skips the reset.
    Travion::GameCommand::LoadingOn(kFadeOverlay)->OnCompleted([director = manager] {
        if (GamePlayManager* manager = director.Get()) manager->ResetLevel();
        Travion::GameCommand::Release<Travion::PopupTutorialStreetRacingChallengeElement>().Build();
        Travion::GameCommand::Release<Travion::MainMenuElement>().Build();
    });
}

}  // namespace race
