/*
 * Implements the fake by passing each call's name and arguments to Call, whose true result stands
 * for a scripted failure.
 */
#include "platform/notifications/FakeLocalNotifications.h"

namespace platform {

void FakeLocalNotifications::Initialize(const NotificationChannel& channel) {
    Call("Initialize", {channel.id, channel.name, channel.description});
}

void FakeLocalNotifications::RequestPermission(std::function<void(NotificationPermission)> onDone) {
    // The answer is fixed at the time of the request, so a later SetPermissionAnswer does not
    // change one still to be delivered.
    const NotificationPermission answer =
        Call("RequestPermission") ? NotificationPermission::Denied : m_Answer;
    Deliver([onDone = std::move(onDone), answer] { onDone(answer); });
}

std::optional<int> FakeLocalNotifications::ScheduleOnce(std::string_view title, std::string_view body,
                                                        const LocalDateTime& at) {
    if (Call("ScheduleOnce", {std::string(title), std::string(body), ToIsoText(at)})) return std::nullopt;
    m_Scheduled.push_back({m_NextId, std::string(title), std::string(body), at});
    // The id moves on only after a success: with a first success, a failure and another success,
    // the ids are 1 and 2.
    return m_NextId++;
}

void FakeLocalNotifications::CancelAllScheduled() {
    // The result is ignored, so the list is emptied even when this call is scripted to fail.
    Call("CancelAllScheduled");
    m_Scheduled.clear();
}

void FakeLocalNotifications::CancelAllDelivered() {
    Call("CancelAllDelivered");
}

}  // namespace platform
