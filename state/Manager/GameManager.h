#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "state/Manager/SaveDataType.h"

namespace state {

// The manager of saves and application hooks. Its process-wide part: the save request, the stop and
// resume hook lists, and the loading and first-level flags; all of it returns to its start values on
// engine reset.
class GameManager : public engine::Component {
public:
    using Hook = engine::Event<>::Listener;

    // The save request, invoked with a save type as int; the manager subscribes its save when enabled.
    static engine::Event<int32_t>& ForceSaveGameData();

    static void RegisterApplicationStop(Hook action);
    static void UnregisterApplicationStop(const Hook& action);
    static void RegisterApplicationResume(Hook action);
    static void UnregisterApplicationResume(const Hook& action);
    // The hook lists, run by the manager when the application stops or resumes.
    static engine::Event<>& onApplicationStop();
    static engine::Event<>& onApplicationResume();

    // Loading has completed; saves are refused before.
    static bool LoadDataCompleted();
    static void SetLoadDataCompleted(bool value);
    // The first race level has finished loading.
    static bool IsStartGame();
    static void SetIsStartGame(bool value);

private:
    struct Statics {
        engine::Event<int32_t> ForceSaveGameData;  // save requests
        engine::Event<> onApplicationStop;         // stop hooks, in registration order
        engine::Event<> onApplicationResume;       // resume hooks
        bool m_LoadDataCompleted = false;          // loading has completed
        bool IsStartGame = false;                  // the first level has loaded
    };
    static Statics& GetStatics();
};

}  // namespace state
