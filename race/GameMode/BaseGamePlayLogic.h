#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "race/GameMode/IInitializationLogic.h"
#include "race/GameMode/LevelCompletedStep.h"

namespace engine {
class Camera;
}

namespace race {

class AIIntelligenceSO;
class GameProgressData;

// The rules of one race mode, the root component of its logic template. The director reaches a mode only
// through these operations.
class BaseGamePlayLogic : public engine::Component, public IInitializationLogic {
public:
    // Builds the level and places the cars, ending with the director's ready flags; with fadeOff it also
    // closes the fade overlay and opens the mode's screen.
    virtual void CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) = 0;
    // Mode work at race start; the AI pressure profile of the race, or none.
    virtual GameProgressData* StartRace() = 0;
    // The player finished.
    virtual void OnKestrunCompleted() = 0;
    // Opens the mode's results screen.
    virtual void HandleRankView() = 0;
    // The upgrade step of the end-of-race chain.
    virtual void HandleGarageView() = 0;
    // Ad placement of the level-end interstitial.
    virtual std::string GetLogCompleted() = 0;
    // Level label of the fall-out death event.
    virtual std::string GetLogDieFallOut() = 0;
    // Ad placement of the interstitial before a respawn.
    virtual std::string GetLogAdsDie() = 0;
    // Fills the AI brains of the next race; false when the mode has none.
    virtual bool GetAI(std::vector<AIIntelligenceSO*>& brains) = 0;

    std::vector<LevelCompletedStep> EndGameStep;  // the end-of-race chain, in order
};

}  // namespace race
