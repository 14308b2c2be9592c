#pragma once

#include <functional>
#include <vector>

#include "core/AudioSystem/AudioCueProperties.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Object.h"
#include "race/GameMode/GamePlayMode.h"

namespace race {

class BaseGamePlayLogic;

// Answers a logic load: the logic (none when even the default mode's logic could not be loaded) and
// whether this load created it.
using OnLogicLoadCompleted = std::function<void(BaseGamePlayLogic* logic, bool isCreate)>;

// One race mode of the registry: its logic template, the instance made from it, and its music.
struct GamePlayLogicData {
    bool isCreated = false;                     // an instance of the logic exists
    engine::Ref<BaseGamePlayLogic> instance;    // that instance
    GamePlayMode mode = GamePlayMode::Normal;   // the mode it serves
    engine::AssetReference reference;           // the logic's template
    bool isDefault = false;                     // the default mode's entry, never released
    core::AudioCueProperties backgroundMusic;   // music of the mode
    std::vector<OnLogicLoadCompleted> waiting;  // callers of the instantiation in flight, first one first
};

}  // namespace race
