#pragma once

#include "engine/core/Object.h"

namespace race {

class GamePlayManager;
class GamePlayModeManagerSO;

// The end-of-race garage step: the garage's after-race upgrade view over the race. A challenge's
// result may already have gone back to the level races; then the step only covers the change with the
// fade overlay and goes on.
void OpenGarageAfterRace(const engine::Ref<GamePlayManager>& director);
void OpenChallengeGarageAfterRace(const GamePlayModeManagerSO* modes, const engine::Ref<GamePlayManager>& director);

}  // namespace race
