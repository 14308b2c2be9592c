#pragma once

#include "engine/core/Prefab.h"

namespace state {
class GameInfoDataSO;
}

namespace race {

// The floating tags as objects: a world-space canvas with the tag component on the root, a frame
// (child 0) and its content (the frame's child 0) holding the text.
class CarPlaceInfoTemplates {
public:
    // A computer car's tag (`CarPlaceInfo`).
    static engine::Prefab AiTag();
    // The player's tag (`PlayerCarPlaceInfo`) reading the saved name from the game information.
    static engine::Prefab PlayerTag(state::GameInfoDataSO* gameInfo);
};

}  // namespace race
