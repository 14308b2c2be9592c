#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "state/Manager/SaveDataType.h"

namespace state {

class EconomicEventChannelSO;
class FeatureDataSO;
class GameRemoteDataSO;
class PlayerDataSO;

// The manager of saves and application hooks, one in the manager scene: it writes the records a save
// request names once loading has completed, runs the stop hooks before the saves on focus loss and quit,
// and the daily reset of the game-information counters when loading completes. Its process-wide part
// (the save request, the hook lists, the loading and first-level flags) returns to its start values on
// engine reset.
class GameManager : public engine::Component {
public:
    using Hook = engine::Event<>::Listener;

    // The manager, set when it is created; none before and once it is destroyed.
    static GameManager* instance();

    // The save request, invoked with a save type as int; the manager subscribes its save when enabled.
    static engine::Event<int32_t>& ForceSaveGameData();

    static void RegisterApplicationStop(Hook action);
    static void UnregisterApplicationStop(const Hook& action);
    static void RegisterApplicationResume(Hook action);
    static void UnregisterApplicationResume(const Hook& action);
    // The hook lists, run by the manager when the application stops or resumes.
    static engine::Event<>& onApplicationStop();
    static engine::Event<>& onApplicationResume();

    // Loading has completed; saves are refused before. Set to true it initialises the economy hub and runs
    // the daily reset first.
    static bool LoadDataCompleted();
    static void SetLoadDataCompleted(bool value);
    // The daily reset: when the stored reset time has passed (or was never set), the next one is 00:00:01
    // UTC of the next day and the day's free-cash and bonus counters start again. False when not due or
    // without a manager with a loaded player record.
    static bool IsNewDay();
    // There is no managed heap to collect.
    static void EnableGC() {}
    static void DisableGC() {}
    // The first race level has finished loading.
    static bool IsStartGame();
    static void SetIsStartGame(bool value);

    // Writes the records the save type names (flags of SaveDataType); nothing before loading completes.
    void SaveGameData(int32_t saveType);
    void OnAppFocus(bool focus);
    void OnAppQuit();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focus) override { OnAppFocus(focus); }
    void OnApplicationQuit() override { OnAppQuit(); }

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<PlayerDataSO> playerData;
    engine::Ref<GameRemoteDataSO> gameRemote;
    engine::Ref<FeatureDataSO> featureData;
    engine::Ref<EconomicEventChannelSO> economicEventChannel;

private:
    struct Statics {
        GameManager* instance = nullptr;           // the live manager
        engine::Event<int32_t> ForceSaveGameData;  // save requests
        engine::Event<> onApplicationStop;         // stop hooks, in registration order
        engine::Event<> onApplicationResume;       // resume hooks
        bool m_LoadDataCompleted = false;          // loading has completed
        bool IsStartGame = false;                  // the first level has loaded
    };
    static Statics& GetStatics();
};

}  // namespace state
