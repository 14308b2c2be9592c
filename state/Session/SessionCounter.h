#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace state {

class GameInfoDataSO;

// Counts this run as a new session when the game was last saved at least `duration` seconds ago and the
// player stays `minEngageDuration` real seconds, then sends the session and day-2 milestones to the
// attribution service. Lives across scene loads for one pass, then removes itself.
class SessionCounter : public engine::Component {
public:
    void Awake() override { OnObjectCreated(); }
    void Start() override { OnObjectStarted(); }

    // The analytics gateway is ready: the session milestone now or when the count happens, and the day-2
    // retention event once per player.
    void OnFirebaseReady();

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<GameInfoDataSO> m_GameInfoData;  // the saved game information
    int32_t minEngageDuration = 10;              // real seconds to stay before the session counts
    int32_t duration = 1800;                     // seconds since the last save that make a new session

    bool isSessionRecorded = false;            // this run's session has been counted
    engine::Event<int32_t> OnSessionRecorded;  // the new session number

private:
    void OnObjectCreated();
    void OnObjectStarted();
    engine::Routine RecordSession();
    // Passes a still pending ready callback on to one that does not need this component.
    void HandOverReadyCallback();
    static void SendMilestones(GameInfoDataSO* gameInfo, bool sessionRecorded,
                               engine::Event<int32_t>* onSessionRecorded);

    engine::ListenerToken m_ReadyToken{};  // the pending ready callback
    bool m_WaitsForReady = false;          // it has not run yet
};

}  // namespace state
