/*
 * Brings up the Firebase backend, fetches the remote configuration and passes it to the data
 * assets. One coroutine leads through these steps, while callbacks only set flags that it polls:
 * isRemoteConfig_Result says the fetch is over, isRemoteConfig_Success that its values may be
 * applied. GetProgress is part of the sequence, since its reaching 1 lets the coroutine destroy
 * the object. The dependency flags are shared state, because their callback is static.
 */
#include "state/RemoteConfig/FirebaseManager.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <exception>
#include <sstream>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/clipboard/IClipboard.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/text/NumberParse.h"
#include "services/KestrunTracking/LOADING_SCREEN.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/Manager/GameManager.h"
#include "state/Seams/DeveloperToast.h"

namespace state {
namespace {

// Both flags false means that no check has started or that it failed. The two are never set
// together.
struct BackendState {
    bool isInitialized = false;   // all dependencies available
    bool isInitializing = false;  // the dependency check runs
};
BackendState& Flags() {
    return engine::ResettableState<BackendState>();
}

// The division is done in double, so 1500 ms becomes 1.5 s and the fraction is kept.
std::string UtcText(int64_t unixMs) {
    std::ostringstream text;
    text << engine::DateTime::FromUnixSeconds(static_cast<double>(unixMs) / 1000.0);
    return text.str();
}

}  // namespace

bool FirebaseManager::IsInitialized() {
    return Flags().isInitialized;
}

bool FirebaseManager::IsInitializing() {
    return Flags().isInitializing;
}

void FirebaseManager::OnObjectCreated() {
    // Detached first, so that the removal of a parent on a scene change cannot take this object
    // with it.
    transform()->SetParent(nullptr);
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FirebaseManager::OnObjectDestroyed() {
    StopAllCoroutines();
}

void FirebaseManager::Initialization() {
    // Raised before the coroutine starts, because IEInitialize takes a lowered isInitializing as
    // the end of the check.
    Flags() = {.isInitialized = false, .isInitializing = true};
    isRemoteConfig_Result = false;
    isRemoteConfig_Success = false;
    m_TimeStartLoad = engine::Time::realtimeSinceStartup();
    m_IsLoadProgressDone = false;
    StartCoroutine(IEInitialize());
}

// Has a side effect: the call that returns 1 also sets m_IsLoadProgressDone, so somebody must keep
// calling until then. With a timeout of 8, 2 seconds give 0.25, and a result that comes early
// jumps straight to 1. A timeout of 0 returns before the division.
float FirebaseManager::GetProgress() {
    const float elapsed = engine::Time::realtimeSinceStartup() - m_TimeStartLoad;
    if (elapsed >= timeout || isRemoteConfig_Result) {
        m_IsLoadProgressDone = true;
        return 1;
    }
    return std::clamp(elapsed / timeout, 0.0f, 1.0f);
}

engine::Routine FirebaseManager::IEInitialize() {
    co_await engine::WaitForSeconds(0.1f);
    if (!CheckDependencies()) co_return;
    while (IsInitializing()) co_await engine::NextFrame();
    // After a failed check the fetch is skipped and no result is set, so the progress runs on to
    // its timeout.
    if (IsInitialized()) {
        platform::IBackendClient& backend = platform::Services::Backend();
        backend.SetAnalyticsCollectionEnabled(true);
        backend.SetCrashReportingEnabled(true);
        // The loop below has no time limit of its own: a fetch slower than the loading timeout is
        // still awaited and its values are applied late.
        FetchDataAsync();
        while (!isRemoteConfig_Result) co_await engine::WaitForSeconds(0.5f);
        if (isRemoteConfig_Success) UpdateGameRemoteData();
    }
    while (!m_IsLoadProgressDone) co_await engine::NextFrame();
    engine::Object::Destroy(gameObject());
}

bool FirebaseManager::CheckDependencies() {
    try {
        platform::Services::Backend().CheckDependencies(&FirebaseManager::OnDependencies);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, this);
        Flags() = {};
        return false;
    }
}

// Needs no instance, so the outcome is recorded even if the manager is gone by then.
void FirebaseManager::OnDependencies(platform::DependencyStatus status) {
    if (status != platform::DependencyStatus::Available) {
        engine::Debug::LogError("Could not resolve all Firebase dependencies: " +
                                std::string(platform::DependencyStatusName(status)));
        Flags() = {};
        return;
    }
    // Set before the ready event, so that its listeners already see IsInitialized() as true.
    Flags() = {.isInitialized = true, .isInitializing = false};
    Kestrun::Tracking::TrackerManager::NotifyFirebaseReadyEvent();
    if (!GameManager::IsStartGame()) Kestrun::Tracking::LOADING_SCREEN::_START();
}

void FirebaseManager::FetchDataAsync() {
    const engine::Ref<FirebaseManager> self = this;
    try {
        platform::Services::Backend().Fetch(0, [self](platform::TaskStatus status) {
            if (FirebaseManager* manager = self.Get()) manager->FetchComplete(status);
        });
    } catch (const std::exception& error) {
        engine::Debug::LogException(error, this);
        isRemoteConfig_Success = false;
        // After a throw the coroutine cannot count on the callback, so the result is set here to
        // end its wait.
        isRemoteConfig_Result = true;
    }
}

// The task status is only logged; the decision rests on the backend's own lastFetchStatus. Pending
// and failed fetches finish at once without success, while a successful one finishes in
// OnActivated.
void FirebaseManager::FetchComplete(platform::TaskStatus status) {
    switch (status) {
        case platform::TaskStatus::Canceled:
            engine::Debug::Log("Fetch canceled.");
            break;
        case platform::TaskStatus::Faulted:
            engine::Debug::Log("Fetch encountered an error.");
            break;
        case platform::TaskStatus::Completed:
            engine::Debug::Log("Fetch completed successfully!");
            break;
    }
    platform::IBackendClient& backend = platform::Services::Backend();
    const platform::ConfigInfo info = backend.Info();
    isRemoteConfig_Success = false;
    switch (info.lastFetchStatus) {
        case platform::LastFetchStatus::Pending:
            engine::Debug::Log("Latest Fetch call still pending.");
            break;
        case platform::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                engine::Debug::LogError("Fetch throttled until " + UtcText(info.throttledEndTimeMs));
            } else if (info.lastFetchFailureReason == platform::FetchFailureReason::Error) {
                engine::Debug::LogError("Fetch failed for unknown reason");
            }
            break;
        case platform::LastFetchStatus::Success: {
            // The values apply once they are active, so the answer counts from then on.
            const engine::Ref<FirebaseManager> self = this;
            backend.Activate([self](bool) {
                if (FirebaseManager* manager = self.Get()) manager->OnActivated();
            });
            // Returns without setting the result, which would let the coroutine go on before the
            // values are active.
            return;
        }
    }
    isRemoteConfig_Result = true;
}

void FirebaseManager::OnActivated() {
    engine::Debug::Log("Remote data loaded and ready (last fetch time " +
                       UtcText(platform::Services::Backend().Info().fetchTimeMs) + ").");
    // Success is set before the result, because the coroutine reads it as soon as the result is
    // there.
    isRemoteConfig_Success = true;
    isRemoteConfig_Result = true;
}

void FirebaseManager::UpdateGameRemoteData() {
    platform::IBackendClient* backend = &platform::Services::Backend();
    const std::string threshold = backend->GetValue("rerize_Threshold");
    if (!threshold.empty()) {
        const std::optional<double> value = platform::NumberParse::Double(threshold);
        // Checked after narrowing to float: 1e39 is a valid double but infinite as a float. A
        // rejected or empty value leaves the stored threshold as it was.
        if (value && std::isfinite(static_cast<float>(*value))) {
            platform::PlayerPrefs::SetFloat("rerize_Threshold", static_cast<float>(*value));
        } else {
            engine::Debug::LogWarning("rerize_Threshold is not a number: " + threshold);
        }
    }
    // Holds a platform::IBackendClient*, and any_cast needs exactly that pointer type in every
    // receiver.
    const std::any remoteConfig = backend;
    // Runs from the back of the list, so the first entry comes last and wins where two assets set
    // the same thing.
    for (auto it = m_DataOverriders.rbegin(); it != m_DataOverriders.rend(); ++it) {
        if (DataCanBeOverrider* asset = it->Get()) asset->OverriderData(remoteConfig);
    }
}

void FirebaseManager::CopyFirebaseID() {
    platform::Services::Backend().GetInstallationId([](std::optional<std::string> id) {
        // Without an id the clipboard stays as it is and no toast appears.
        if (!id) return;
        platform::Services::Clipboard().SetText(*id);
        DeveloperToast::Show("Copied");
    });
}

}  // namespace state
