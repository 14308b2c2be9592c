#include "services/PerformanceTracker/TrackerManager.h"

#include <atomic>
#include <exception>
#include <mutex>

#include "engine/core/Engine.h"
#include "engine/log/Debug.h"
#include "platform/Services.h"
#include "platform/backend/IBackendClient.h"
#include "platform/device/IDeviceInfo.h"
#include "services/PerformanceTracker/CheckLocationManager.h"

namespace Kestrun::Tracking {
namespace {

void SetUserIdToDevice() {
    platform::Services::Backend().SetUserId(platform::Services::Device().UniqueDeviceId());
}

// The gateway's statics. Made on first use; that first use subscribes the user-id callback, so it
// always heads the ready list. An engine reset puts them back to the start.
class ReadyState {
public:
    ReadyState() {
        Restart();
        engine::Engine::AddResetHook([this] { Restart(); });
    }

    bool IsReady() const { return m_IsReady; }
    void Add(TrackerManager::ReadyCallback callback) {
        std::lock_guard lock(m_Lock);
        m_OnFirebaseReady.Add(std::move(callback));
    }
    template <class Key>
    bool Remove(const Key& key) {
        std::lock_guard lock(m_Lock);
        return m_OnFirebaseReady.Remove(key);
    }
    // Marks ready and answers the list as it stood, leaving an empty one behind.
    engine::Event<> TakeAndMarkReady() {
        std::lock_guard lock(m_Lock);
        engine::Event<> taken = m_OnFirebaseReady;
        m_OnFirebaseReady.Clear();
        m_IsReady = true;
        return taken;
    }

private:
    void Restart() {
        std::lock_guard lock(m_Lock);
        m_IsReady = false;
        m_OnFirebaseReady.Clear();
        m_OnFirebaseReady.Add(&SetUserIdToDevice);
    }

    std::mutex m_Lock;                   // guards the ready list
    engine::Event<> m_OnFirebaseReady;   // one-shot callbacks waiting for readiness
    std::atomic<bool> m_IsReady{false};  // the backend has started; never set back but by a reset
};

ReadyState& State() {
    static ReadyState state;
    return state;
}

}  // namespace

bool TrackerManager::IsReady() {
    return State().IsReady();
}

void TrackerManager::AddOnFirebaseReady(ReadyCallback callback) {
    State().Add(std::move(callback));
}

bool TrackerManager::RemoveOnFirebaseReady(const ReadyCallback& callback) {
    return State().Remove(callback);
}

bool TrackerManager::RemoveOnFirebaseReady(engine::ListenerToken token) {
    return State().Remove(token);
}

void TrackerManager::NotifyFirebaseReadyEvent() {
    const engine::Event<> taken = State().TakeAndMarkReady();
    taken.RaiseGuarded([](const std::exception& e) { engine::Debug::LogException(e); });
}

void TrackerManager::LogEventFirebase(std::string_view log) {
    if (EventsFlow()) platform::Services::Backend().LogEvent(log);
}

bool TrackerManager::EventsFlow() {
    return IsReady() && !CheckLocationManager::IsLocationChina();
}

void TrackerManager::Send(std::string_view eventName, const std::vector<EventParameter>& parameters) {
    if (parameters.empty()) {
        platform::Services::Backend().LogEvent(eventName);
    } else {
        platform::Services::Backend().LogEvent(eventName, parameters);
    }
}

void TrackerManager::SetUserProperty(std::string_view propertyName, std::string_view propertyValue) {
    // A record whose property is outside the list has no name to set.
    if (propertyName.empty()) return;
    platform::Services::Backend().SetUserProperty(propertyName, propertyValue);
}

}  // namespace Kestrun::Tracking
