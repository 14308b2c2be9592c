/*
 * Checks that scheduled notifications land in notifications.json in the given folder, with ids
 * handed out in order. Initialize must come before scheduling, and each change is in the file
 * without a separate save call.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "platform/json/JsonText.h"
#include "platform/notifications/LocalNotifications.h"

using namespace platform;

TEST(LocalNotifications, ScheduleIsWrittenToTheDataFolder) {
    TempFolder folder;
    LocalNotifications notifications(folder.path());
    engine::ScopedLogCapture log;
    EXPECT_FALSE(notifications.ScheduleOnce("early", "", {2025, 1, 1, 8, 0, 0}));  // before Initialize
    notifications.Initialize({"default", "Notifications", "Main notifications"});
    EXPECT_EQ(notifications.ScheduleOnce("Come back", "Your car waits", {2025, 3, 5, 19, 59, 0}), 1);
    // Month 13 is refused and uses up no id, so the next accepted call gets 2.
    EXPECT_FALSE(notifications.ScheduleOnce("bad", "", {2025, 13, 1, 0, 0, 0}));
    EXPECT_EQ(notifications.ScheduleOnce("Daily", "Gift", {2025, 3, 2, 7, 59, 0}), 2);

    auto file = JsonText::Parse(*TextFiles::Read(folder / "notifications.json"));
    ASSERT_TRUE(file.ok());
    EXPECT_EQ((*file.value)["channel"]["id"], "default");
    ASSERT_EQ((*file.value)["scheduled"].size(), 2u);
    EXPECT_EQ((*file.value)["scheduled"][0]["at"], "2025-03-05T19:59:00");

    // Cancelling rewrites the file with an empty list.
    notifications.CancelAllScheduled();
    file = JsonText::Parse(*TextFiles::Read(folder / "notifications.json"));
    EXPECT_TRUE((*file.value)["scheduled"].empty());
    // One warning comes from scheduling before Initialize, the other from the invalid date.
    EXPECT_EQ(log->Count(engine::LogType::Warning), 2u);
}
