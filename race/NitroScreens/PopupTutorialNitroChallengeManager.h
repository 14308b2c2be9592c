#pragma once

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "flow/Runtime/Components/TravionUICanvas.h"

namespace state {
class BoostNitroGamePlayData;
class GamePlayDataSO;
}  // namespace state

namespace race {

class GamePlayManager;
class GamePlayModeManagerSO;

// The nitro tournament's intro and tutorial popup; its race-now button switches to the nitro mode.
class PopupTutorialNitroChallengeManager : public Travion::TravionUICanvas {
public:
    struct Data {
        GamePlayManager* manager = nullptr;
        bool isOpenTutorial = false;  // the tutorial view instead of the intro
    };

    void OnActiveWithData(const std::any& data) override;
    // Switches to the nitro mode and rebuilds the level behind the loading screen.
    void OnClick_RaceNow();

    engine::Ref<GamePlayModeManagerSO> _modeManager;
    engine::Ref<engine::GameObject> m_Intro;
    engine::Ref<engine::GameObject> m_Tutorial;
    engine::Ref<state::GamePlayDataSO> m_GamePlayData;

private:
    state::BoostNitroGamePlayData* Tournament() const;

    engine::Ref<GamePlayManager> m_Manager;
};

}  // namespace race
