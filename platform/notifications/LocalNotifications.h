#pragma once

#include <filesystem>
#include <vector>

#include "platform/notifications/ILocalNotifications.h"

namespace platform {

// Notifications on this machine: the schedule is kept in notifications.json in the data folder
// (rewritten whole on every change) and nothing is shown. Permission is always allowed.
class LocalNotifications final : public ILocalNotifications {
public:
    explicit LocalNotifications(std::filesystem::path dataFolder);

    void Initialize(const NotificationChannel& channel) override;
    void RequestPermission(std::function<void(NotificationPermission)> onDone) override;
    std::optional<int> ScheduleOnce(std::string_view title, std::string_view body,
                                    const LocalDateTime& at) override;
    void CancelAllScheduled() override;
    void CancelAllDelivered() override {}
    std::optional<int> LastOpened() const override { return std::nullopt; }

private:
    struct Entry {
        int id;
        std::string title;
        std::string body;
        LocalDateTime at;
    };

    void Write() const;

    std::filesystem::path m_File;                  // notifications.json
    std::optional<NotificationChannel> m_Channel;  // set by Initialize
    std::vector<Entry> m_Scheduled;                // current schedule
    int m_NextId = 1;                              // id of the next notification
};

}  // namespace platform
