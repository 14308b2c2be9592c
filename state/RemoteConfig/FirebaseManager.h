#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "platform/backend/IBackendClient.h"
#include "state/DataSystem/DataCanBeOverrider.h"
#include "state/DataSystem/GameDataAbstract.h"

namespace state {

// Loading step that starts the analytics, remote-configuration and crash-report backend, tells the
// analytics gateway it is ready, fetches the remote values and hands them to the overridable assets. The
// loading screen waits for it at most `timeout` real seconds; a later answer is still applied. The object
// removes itself once the loading screen has seen it done and the fetch has answered.
class FirebaseManager : public GameDataAbstract {
public:
    void Awake() override { OnObjectCreated(); }
    void OnDestroy() override { OnObjectDestroyed(); }

    void Initialization() override;
    float GetProgress() override;

    // The developer entry: copies the installation id to the clipboard and shows "Copied".
    static void CopyFirebaseID();

    // The backend reported all its dependencies available.
    static bool IsInitialized();
    // The dependency check runs.
    static bool IsInitializing();

    // ------------------------------------------------------------------ set in the scene
    float timeout = 3;                                              // real seconds the loading screen waits
    std::vector<engine::Ref<DataCanBeOverrider>> m_DataOverriders;  // receive the fetched values

private:
    void OnObjectCreated();
    void OnObjectDestroyed();

    engine::Routine IEInitialize();
    // False when the check could not be started.
    bool CheckDependencies();
    // The backend's state for the whole run, so it is kept whether or not the step still exists.
    static void OnDependencies(platform::DependencyStatus status);
    void FetchDataAsync();
    void FetchComplete(platform::TaskStatus status);
    void OnActivated();
    void UpdateGameRemoteData();

    bool isRemoteConfig_Result = false;   // the fetch has answered
    bool isRemoteConfig_Success = false;  // the answer was a success
    float m_TimeStartLoad = 0;            // real time at which the step began
    bool m_IsLoadProgressDone = false;    // the step has reported 1
};

}  // namespace state
