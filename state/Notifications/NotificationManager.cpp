/*
 * Turns two pools of texts and a few fixed hours into a set of one-shot local notifications. A
 * countdown in the physics step starts each rebuild, which cancels what was there and schedules
 * again from the current time. The permission coroutine and the report of an opened notification
 * run beside this and do not hold it up. The test switch and the reported ids sit in shared state,
 * because static functions use them without an instance.
 */
#include "state/Notifications/NotificationManager.h"

#include <algorithm>
#include <array>

#include "ads/InAppAdvertising/IAAController.h"
#include "core/Extensions/CollectionUtil.h"
#include "core/GameUtilities/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "platform/Services.h"
#include "platform/prefs/PlayerPrefs.h"
#include "services/KestrunTracking/USER.h"
#include "state/Seams/DeveloperToast.h"

namespace state {
namespace {

constexpr const char* kEnableKey = "enablePushNoti";
constexpr int32_t kDailyReminderDays = 3;  // days ahead that get daily reminders
constexpr double kMinimumLeadHours = 4;    // a daily reminder sooner than this is skipped
// Entry i is paired with text i of the shuffled come-back pool, so a fifth day also needs a fifth
// text. The first day lies after the last daily one, so the two kinds never share a date.
constexpr std::array<int32_t, 4> kComeBackDays = {4, 7, 10, 14};
constexpr int32_t kComeBackHour = 20;           // come-back reminders at 19:59
constexpr double kTestNotificationMinutes = 1;  // the test notification's delay

struct NotificationState {
    bool testNoti = false;                 // the developer test notification is on
    std::vector<int> notificationPressed;  // opened notifications already reported
};
NotificationState& Shared() {
    return engine::ResettableState<NotificationState>();
}

// A missing key reads as 0, so scheduling stays off until a nonzero value is stored.
bool Enabled() {
    return platform::PlayerPrefs::GetInt(kEnableKey, 0) != 0;
}

// Copies the calendar fields without converting zones, so the caller must pass local time.
// Fractions of a second are dropped.
platform::LocalDateTime ToLocalDateTime(const engine::DateTime& time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

// A reminder time: the date's start plus the days and hours, one minute early.
engine::DateTime ReminderTime(const engine::DateTime& today, int32_t days, int32_t hours) {
    // With today 10 May, 1 day and 8 hours give 11 May 07:59.
    return today.AddDays(days).AddHours(hours).AddMinutes(-1);
}

void Schedule(const NotificationManager::Content& content, const engine::DateTime& at) {
    platform::Services::Notifications().ScheduleOnce(content.title, content.body, ToLocalDateTime(at));
}

}  // namespace

// Ten texts cover the nine default slots (three days by three hours), so no text repeats within
// one schedule.
std::vector<NotificationManager::Content> NotificationManager::DefaultDailyContents() {
    return {
        {"Race to the Finish!",
         "A new track is open! Prove your speed and earn rewards. Tap to start racing now!"},
        {"Daily Challenge Awaits!",
         "Complete today’s racing challenge and grab exclusive rewards. Don’t miss out—play now!"},
        {"Ready, Set, Go!",
         "Your next race is waiting! Burn rubber and climb the leaderboard. Tap to start driving!"},
        {"Claim Your Free Gift!",
         "Log in now to grab your free rewards and fuel up for more action. Don’t wait!"},
        {"Rival Race Appears!",
         "Defeat the Rival and win rare prizes. Think you’ve got what it takes? Play now!"},
        {"Boost Your Speed!",
         "Upgrade your car to dominate the track. Check out the latest deals in the shop!"},
        {"New Car Unlocked!", "A sleek new ride is ready for you! Customize it and hit the track now!"},
        {"Your Rival Awaits!",
         "Challenge your rival and prove you’re the best. Tap to race and claim victory!"},
        {"Turbo Time!",
         "Boost your performance! Upgrade your engine and leave rivals in the dust. Tap to power up!"},
        {"Your Ride Needs You!", "Don’t let your car collect dust! Hit the track and feel the thrill again!"},
    };
}

std::vector<NotificationManager::Content> NotificationManager::DefaultOfflineContents() {
    return {
        {"Unclaimed Rewards Inside!", "Exclusive rewards are waiting for you! Don’t miss out—race now!"},
        {"Ready to Accelerate?",
         "It’s been too long! Come back and experience the thrill of the race again!"},
        {"Time to Win Again!", "The leaderboard is waiting for you! Jump back in and race to the top now!"},
        {"We Miss You!", "Your car’s ready to roar! Come back and dominate the track today!"},
    };
}

bool NotificationManager::testNoti() {
    return Shared().testNoti;
}

const std::vector<int>& NotificationManager::notificationPressed() {
    return Shared().notificationPressed;
}

void NotificationManager::OnObjectStarted() {
    platform::Services::Notifications().Initialize({"default", "Notifications", "Main notifications"});
    StartCoroutine(IERequestPermission());
    updateTimer = kFirstRebuildDelay;
    TrackingComeBack();
}

// The callback fills m_Permission and the coroutine waits for it before reporting. Rebuilds do not
// look at the answer, so a late one delays only the report.
engine::Routine NotificationManager::IERequestPermission() {
    // Asked one frame late when notifications are off, and asked all the same.
    if (!Enabled()) co_await engine::NextFrame();
    // Drops an earlier answer, which would otherwise end the wait below at once.
    m_Permission.reset();
    platform::Services::Notifications().RequestPermission(
        [self = engine::Ref<NotificationManager>(this)](platform::NotificationPermission answer) {
            if (NotificationManager* manager = self.Get()) manager->m_Permission = answer;
        });
    co_await engine::WaitUntil([this] { return m_Permission.has_value(); });
    Kestrun::Tracking::USER::NotificationStatus(
        std::string(platform::NotificationPermissionName(*m_Permission)));
}

// The countdown stands still while the setting is off and goes on from the same value once it is
// on.
void NotificationManager::OnPhysicsStep() {
    if (!Enabled()) return;
    updateTimer -= engine::Time::fixedDeltaTime();
    if (updateTimer > 0) return;
    updateTimer = kRebuildInterval;
    RebuildSchedule();
}

// Focus that returns while an advert shows is ignored. Otherwise the countdown restarts at 15
// seconds, which brings a rebuild 80 seconds away closer and pushes one 5 seconds away back.
void NotificationManager::OnAppFocus(bool focus) {
    if (!focus || Kestrun::IAAController::IsAdsShowing()) return;
    updateTimer = kFirstRebuildDelay;
    TrackingComeBack();
}

void NotificationManager::TrackingComeBack() {
    const std::optional<int> opened = platform::Services::Notifications().LastOpened();
    if (!opened) {
        Kestrun::Tracking::USER::IsFromNotification(false);
        return;
    }
    std::vector<int>& reported = Shared().notificationPressed;
    // The same id can be read again at each regained focus; without this check one opening would
    // be reported several times.
    if (std::find(reported.begin(), reported.end(), *opened) != reported.end()) return;
    reported.push_back(*opened);
    Kestrun::Tracking::USER::IsFromNotification(true);
}

void NotificationManager::CancelAllNotifications() {
    platform::Services::Notifications().CancelAllScheduled();
    platform::Services::Notifications().CancelAllDelivered();
}

// Only flips the flag. The test notification is scheduled, or cancelled, by the next rebuild.
void NotificationManager::SentTestNotification() {
    const bool wasOn = Shared().testNoti;
    Shared().testNoti = !wasOn;
    DeveloperToast::Show(wasOn ? "Cancel Test Noti" : "Send Test Noti");
}

void NotificationManager::RebuildSchedule() {
    // Without this, the one-shot reminders of earlier rebuilds would pile up beside the new ones.
    CancelAllNotifications();
    ScheduleDailyReminders();
    ScheduleComeBackReminders();
    // The delay must stay below kRebuildInterval: 60 seconds fit into 90, while a longer delay
    // would be cancelled by the next rebuild before it fires.
    if (Shared().testNoti)
        Schedule({"Test noti", "Testing..."}, core::Clock::Now().AddMinutes(kTestNotificationMinutes));
}

void NotificationManager::ScheduleDailyReminders() {
    const engine::DateTime now = core::Clock::Now();
    const engine::DateTime today = now.Date();
    // Matters only for early hours. At 22:30 the bound is 02:30, so an hour of 2 (01:59 tomorrow)
    // is skipped, while the default 8 (07:59) passes even at 23:59.
    const engine::DateTime earliest = now.AddHours(kMinimumLeadHours);
    std::vector<engine::DateTime> times;
    for (int32_t day = 1; day <= kDailyReminderDays; ++day)
        for (const int32_t hour : scheduleHours)
            if (const engine::DateTime time = ReminderTime(today, day, hour); time >= earliest)
                times.push_back(time);
    core::RandomUtil::Shuffle(daily_contents);
    // An empty pool would make the modulo below divide by zero.
    if (daily_contents.empty()) return;
    // Texts repeat when there are more times than texts: with nine times and four texts, the fifth
    // time takes the first text again.
    for (size_t k = 0; k < times.size(); ++k) Schedule(daily_contents[k % daily_contents.size()], times[k]);
}

void NotificationManager::ScheduleComeBackReminders() {
    const engine::DateTime today = core::Clock::Now().Date();
    core::RandomUtil::Shuffle(offline_contents);
    // Stops at the shorter list, so a small pool loses the latest days. From 10 May the reminders
    // fall on 14, 17, 20 and 24 May at 19:59.
    for (size_t i = 0; i < kComeBackDays.size() && i < offline_contents.size(); ++i)
        Schedule(offline_contents[i], ReminderTime(today, kComeBackDays[i], kComeBackHour));
}

}  // namespace state
