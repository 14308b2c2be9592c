/*
 * Opens the garage screen after a race or, for a challenge whose mode is already back to the
 * default, goes straight on behind the fade overlay.
 */
#include "race/Logic/GarageStep.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/Garage/GarageActiveData.h"

namespace race {

namespace {
constexpr int kFadeOverlay = 2;
}

void OpenGarageAfterRace(const engine::Ref<GamePlayManager>& director) {
    state::GarageActiveData view;
    view.viewType = state::GarageActiveData::ViewType::UpgradeGamePlay;
    view.tutorialType = state::GarageActiveData::TutorialType::None;
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(view)
        .OnCompleted([director](engine::GameObject* screen) {
            // Here the director hears only of a missing screen; a loaded one takes over as the
            // active scene.
            if (screen) {
                engine::SceneManager::SetActiveScene(screen->scene());
            } else if (GamePlayManager* live = director.Get()) {
                live->OnStepScreenAdded(screen, "GarageElement");
            }
        })
        .Build();
}

void OpenChallengeGarageAfterRace(const GamePlayModeManagerSO* modes, const engine::Ref<GamePlayManager>& director) {
    // Without a mode manager the garage opens, as it does in a challenge mode. The director is
    // looked up again in the callback, since it may be gone by the time the overlay is done.
    if (modes && modes->IsDefaultMode()) {
        Travion::GameCommand::LoadingOn(kFadeOverlay)->OnCompleted([director] {
            if (GamePlayManager* live = director.Get()) live->HandleCompleted();
        });
        return;
    }
    OpenGarageAfterRace(director);
}

}  // namespace race
