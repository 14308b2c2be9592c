#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/Runtime/Components/TravionUICanvas.h"
#include "race/StreetScreens/PopupTutorialStreetRacingData.h"

namespace state {
class StreetRacingDataSO;
}

namespace race {

class GamePlayManager;
class GamePlayModeManagerSO;

// Street racing's intro and tutorial popup; its race-now button switches to the street mode.
class PopupTutorialStreetRacingUIHandle : public Travion::TravionUICanvas {
public:
    using Data = PopupTutorialStreetRacingData;

    static constexpr float kOkButtonDelay = 3.0f;  // seconds the tutorial holds its button back
    static constexpr float kOkButtonScaleTime = 0.15f;

    void OnActiveWithData(const std::any& payload) override;
    // Switches to the street mode and rebuilds the level behind the loading screen.
    void OnClick_RaceNow();
    // The tutorial's button appears after the input shield's delay.
    engine::Routine IEOkButton();

    // ------------------------------------------------------------------ set in the editor
    engine::Ref<GamePlayModeManagerSO> modeManager;
    engine::Ref<state::StreetRacingDataSO> streetRacingData;
    engine::Ref<engine::GameObject> intro;
    engine::Ref<engine::GameObject> tutorial;
    engine::Ref<engine::Transform> okButton;

    // ------------------------------------------------------------------ state
    Data data;

private:
    engine::Ref<GamePlayManager> manager;  // the payload's director, watched
};

}  // namespace race
