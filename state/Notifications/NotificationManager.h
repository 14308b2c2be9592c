#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "platform/notifications/ILocalNotifications.h"

namespace state {

// Schedules the game's local notifications while remote configuration has switched them on: daily
// reminders over the next three days and four come-back reminders, rebuilt on a game-time timer so they
// count from the last time the game was open. Also asks for permission and reports whether the game was
// opened from a notification.
class NotificationManager : public engine::Component {
public:
    // One notification text.
    struct Content {
        std::string title;
        std::string body;
    };

    static constexpr float kFirstRebuildDelay = 15;  // seconds after start or regained focus
    static constexpr float kRebuildInterval = 90;    // seconds between later rebuilds

    void Start() override { OnObjectStarted(); }
    void FixedUpdate() override { OnPhysicsStep(); }
    void OnApplicationFocus(bool focus) override { OnAppFocus(focus); }

    // Reports the notification the game was last opened from, once per id in this run.
    static void TrackingComeBack();
    // Cancels every scheduled and every delivered notification.
    void CancelAllNotifications();
    // The developer entry: flips the test notification with its toast.
    static void SentTestNotification();

    static bool testNoti();
    // Ids of opened notifications already reported in this run.
    static const std::vector<int>& notificationPressed();

    // ------------------------------------------------------------------ set in the scene
    std::vector<Content> daily_contents = DefaultDailyContents();
    std::vector<Content> offline_contents = DefaultOfflineContents();
    std::vector<int32_t> scheduleHours{8, 12, 20};  // hours of the daily reminders

    float updateTimer = kFirstRebuildDelay;  // seconds until the next rebuild

private:
    static std::vector<Content> DefaultDailyContents();
    static std::vector<Content> DefaultOfflineContents();

    void OnObjectStarted();
    void OnPhysicsStep();
    void OnAppFocus(bool focus);
    engine::Routine IERequestPermission();
    void RebuildSchedule();
    void ScheduleDailyReminders();
    void ScheduleComeBackReminders();

    std::optional<platform::NotificationPermission> m_Permission;  // the answer, once it came
};

}  // namespace state
