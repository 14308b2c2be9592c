/*
 * Lets a test play both sides of the notification service. The setters fix what RequestPermission
 * and LastOpened will answer, and the code under test uses the object through the interface. What
 * it schedules lands in a list the test can inspect, until CancelAllScheduled empties it.
 */
#pragma once

#include <vector>

#include "platform/fake/FakeService.h"
#include "platform/notifications/ILocalNotifications.h"

namespace platform {

// Scriptable notifications for tests. A failed RequestPermission answers Denied; a failed
// ScheduleOnce answers none.
class FakeLocalNotifications final : public ILocalNotifications, public FakeService {
public:
    struct Scheduled {
        int id;
        std::string title;
        std::string body;
        LocalDateTime at;
    };

    void SetPermissionAnswer(NotificationPermission answer) { m_Answer = answer; }
    // Passing none goes back to a game that was not opened from a notification.
    void SetLastOpened(std::optional<int> id) { m_LastOpened = id; }
    // Refers to the live list, so later schedules and cancels show through it; copy it to compare
    // before and after.
    const std::vector<Scheduled>& ScheduledNotifications() const { return m_Scheduled; }

    void Initialize(const NotificationChannel& channel) override;
    void RequestPermission(std::function<void(NotificationPermission)> onDone) override;
    std::optional<int> ScheduleOnce(std::string_view title, std::string_view body,
                                    const LocalDateTime& at) override;
    void CancelAllScheduled() override;
    void CancelAllDelivered() override;
    // Does not go through Call, so it is neither recorded nor able to fail.
    std::optional<int> LastOpened() const override { return m_LastOpened; }

private:
    NotificationPermission m_Answer = NotificationPermission::Allowed;  // RequestPermission's answer
    std::optional<int> m_LastOpened;                                    // LastOpened's answer
    std::vector<Scheduled> m_Scheduled;                                 // pending notifications
    int m_NextId = 1;                                                   // id of the next one
};

}  // namespace platform
