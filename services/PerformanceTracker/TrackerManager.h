#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "services/PerformanceTracker/EventParameter.h"
#include "services/PerformanceTracker/IParametersConvert.h"
#include "services/PerformanceTracker/IUserPropertiesConvert.h"

namespace Kestrun::Tracking {

// The one door of the game's analytics to the backend. Events go out only once the backend is ready
// and while the region gate is open; user properties once it is ready. What comes earlier is dropped.
class TrackerManager {
public:
    using ReadyCallback = engine::Delegate<void()>;

    static bool IsReady();

    // The one-shot ready list; its first entry sets the backend's user id to the device's id. Any thread.
    static void AddOnFirebaseReady(ReadyCallback callback);
    template <class F>
    requires(!std::is_convertible_v<F, ReadyCallback> && std::is_invocable_v<F&>) static engine::ListenerToken
        AddOnFirebaseReady(F&& callable) {
        ReadyCallback callback = ReadyCallback::Lambda(std::forward<F>(callable));
        const engine::ListenerToken token = callback.token();
        AddOnFirebaseReady(std::move(callback));
        return token;
    }
    static bool RemoveOnFirebaseReady(const ReadyCallback& callback);
    static bool RemoveOnFirebaseReady(engine::ListenerToken token);

    // Marks the backend ready and runs the callbacks subscribed so far, once, in subscription order.
    // The list is taken and emptied in one step: a callback added meanwhile waits for the next call.
    static void NotifyFirebaseReadyEvent();

    template <std::derived_from<IParametersConvert> T>
    static void LogEvent(T eventData) {
        if (!EventsFlow()) return;
        std::string eventName;
        const std::vector<EventParameter> parameters = eventData.ToParameters(eventName);
        Send(eventName, parameters);
    }
    template <std::derived_from<IUserPropertiesConvert> T>
    static void SetUserProperties(T eventData) {
        if (!IsReady()) return;
        std::string propertyName;
        std::string propertyValue;
        eventData.ToFirebaseProperties(propertyName, propertyValue);
        SetUserProperty(propertyName, propertyValue);
    }
    // A parameterless event by name.
    static void LogEventFirebase(std::string_view log);

private:
    // Ready, and the region gate open.
    static bool EventsFlow();
    static void Send(std::string_view eventName, const std::vector<EventParameter>& parameters);
    static void SetUserProperty(std::string_view propertyName, std::string_view propertyValue);
};

}  // namespace Kestrun::Tracking
