#pragma once

namespace race {

class GamePlayManager;

// What the street-racing intro and tutorial popup opens with.
struct PopupTutorialStreetRacingData {
    GamePlayManager* manager = nullptr;
    bool isOpenTutorial = false;  // the tutorial view instead of the intro
};

}  // namespace race
