/*
 * Runs the notification manager frame by frame and reads what reaches the fake notification
 * platform and the analytics backend. Its timer first waits 15 seconds and then rebuilds the
 * schedule every 90, cancelling the previous one, so tests place their checks just before and just
 * after those moments. The installed clock supplies local times, and the on/off switch sits in
 * PlayerPrefs. The test-notification flag and the list of opened ids are static and last until the
 * engine is reset.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/Core/Ads/IAdService.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "core/GameUtilities/Clock.h"
#include "engine/core/GameObject.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "services/support/CatalogueFixture.h"
#include "state/Notifications/NotificationManager.h"

namespace {

using platform::FakeLocalNotifications;
using platform::LocalDateTime;
using state::NotificationManager;

// A rewarded advert that stays on screen once shown.
class ShowingRewardedService : public Morvik::Advertisement::IAdService {
public:
    void Init() override {}
    bool IsInterstitialReady() const override { return false; }
    bool ShowInterstitial(std::string_view, std::function<void()>) override { return false; }
    bool IsRewardedVideoReady() const override { return true; }
    // The completion callback is dropped, which keeps the advert counted as showing for the rest
    // of the test.
    void ShowRewardedVideo(std::string_view, std::function<void()>) override {}
    bool IsBannerShowing() const override { return false; }
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
};

// A notification manager on a game clock that reads 10:00 local time at the start, with the analytics
// backend ready so the user properties reach its fake.
class NotificationManagerTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        SetLocalNow(2025, 3, 14, 10, 0);
    }
    void TearDown() override {
        // The clock is process-wide, so it is taken out before the next test can read it.
        core::Clock::Install(nullptr);
        CatalogueFixture::TearDown();
    }

    static void SetLocalNow(int year, int month, int day, int hour, int minute) {
        const engine::DateTime local = *engine::DateTime::FromFields(year, month, day, hour, minute, 0);
        // UTC is set two hours behind local time, so a schedule worked out in UTC would miss the
        // expected hours. The last argument ties the reading to engine time, and from there the
        // clock runs on as frames are played.
        core::Clock::Install(std::make_unique<core::SystemClock>(
            local, local.AddHours(-2), engine::Time::realtimeSinceStartupAsDouble()));
    }
    static void SwitchOn(bool on) { platform::PlayerPrefs::SetInt("enablePushNoti", on ? 1 : 0); }

    // Creates the manager; its start runs in the first frame, which the test runs itself.
    NotificationManager* Create() {
        engine::Engine::BeginBuild();
        manager = engine::GameObject::Create("NotificationManager")->AddComponent<NotificationManager>();
        engine::Engine::EndBuild();
        return manager.Get();
    }
    // Game seconds in frames of 0.1 s.
    static void Play(double seconds) {
        // The small tolerance absorbs rounding: ten additions of 0.1 come to just under 1, so
        // without it one second would take eleven frames.
        for (double played = 0; played < seconds - 1e-9; played += 0.1) Frame(0.1);
    }

    FakeLocalNotifications& Notifications() const { return *fakes.notifications; }
    const std::vector<FakeLocalNotifications::Scheduled>& Scheduled() const {
        return Notifications().ScheduledNotifications();
    }
    std::vector<LocalDateTime> ScheduledTimes() const {
        std::vector<LocalDateTime> times;
        for (const auto& scheduled : Scheduled()) times.push_back(scheduled.at);
        return times;
    }
    // Gives the values sent for one user property in the order they were sent; the fake keeps the
    // name as argument 0 and the value as argument 1.
    std::vector<std::string> PropertyValues(const std::string& name) const {
        std::vector<std::string> values;
        for (const auto& call : BackendCalls("SetUserProperty"))
            if (call.at(0) == name) values.push_back(call.at(1));
        return values;
    }
    // A rebuild clears the old schedule first, so counting the cancel calls counts the rebuilds.
    size_t Rebuilds() const { return Notifications().CallCount("CancelAllScheduled"); }

    engine::Ref<NotificationManager> manager;
};

LocalDateTime At(int month, int day, int hour, int minute) {
    return {2025, month, day, hour, minute, 0};
}

TEST_F(NotificationManagerTest, SwitchedOffNothingIsScheduledOrCancelledYetPermissionIsAskedOneFrameLate) {
    SwitchOn(false);
    Notifications().SetPermissionAnswer(platform::NotificationPermission::Denied);
    Create();
    Frame();
    EXPECT_EQ(Notifications().Calls().front(),
              (platform::FakeCall{"Initialize", {"default", "Notifications", "Main notifications"}}));
    EXPECT_EQ(Notifications().CallCount("RequestPermission"), 0u);
    // With notifications off the permission request comes in the second frame; the next test sees
    // it in the first, with them on.
    Frame();
    EXPECT_EQ(Notifications().CallCount("RequestPermission"), 1u);
    // 300 seconds would hold several rebuilds, so the zero counts below cover the repeats as well
    // as the first round.
    Play(300);
    EXPECT_EQ(PropertyValues("notification_status"), std::vector<std::string>{"Denied"});
    EXPECT_EQ(Notifications().CallCount("ScheduleOnce"), 0u);
    EXPECT_EQ(Rebuilds(), 0u);
    EXPECT_EQ(Notifications().CallCount("CancelAllDelivered"), 0u);
}

TEST_F(NotificationManagerTest, SwitchedOnTheFirstRebuildSchedulesTheDailyAndComeBackRemindersInLocalTime) {
    SwitchOn(true);
    Create();
    Frame();
    EXPECT_EQ(Notifications().CallCount("RequestPermission"), 1u) << "asked at once";
    // Stops short of the 15 second delay, which the 0.3 below then crosses.
    Play(14.8);
    EXPECT_TRUE(Scheduled().empty());
    Play(0.3);
    ASSERT_EQ(Rebuilds(), 1u);
    EXPECT_EQ(Notifications().CallCount("CancelAllDelivered"), 1u);
    EXPECT_EQ(PropertyValues("notification_status"), std::vector<std::string>{"Allowed"});

    // Nine daily reminders come first, one minute before 8, 12 and 20 o'clock on the three days
    // after today. Four come-back reminders follow at 19:59, which is 4, 7, 10 and 14 days after
    // 14 March.
    const std::vector<LocalDateTime> expected = {
        At(3, 15, 7, 59),  At(3, 15, 11, 59), At(3, 15, 19, 59), At(3, 16, 7, 59),  At(3, 16, 11, 59),
        At(3, 16, 19, 59), At(3, 17, 7, 59),  At(3, 17, 11, 59), At(3, 17, 19, 59), At(3, 18, 19, 59),
        At(3, 21, 19, 59), At(3, 24, 19, 59), At(3, 28, 19, 59),
    };
    EXPECT_EQ(ScheduledTimes(), expected);

    std::set<std::string> daily;
    std::set<std::string> comeBack;
    // The first nine entries are the daily ones. A set drops repeats, so its size shows whether a
    // text was used twice.
    for (size_t i = 0; i < Scheduled().size(); ++i) (i < 9 ? daily : comeBack).insert(Scheduled()[i].title);
    EXPECT_EQ(daily.size(), 9u) << "nine of the ten daily texts, none twice";
    EXPECT_EQ(comeBack, (std::set<std::string>{"Unclaimed Rewards Inside!", "Ready to Accelerate?",
                                               "Time to Win Again!", "We Miss You!"}));
    const auto weMissYou = std::find_if(Scheduled().begin(), Scheduled().end(),
                                        [](const auto& s) { return s.title == "We Miss You!"; });
    EXPECT_EQ(weMissYou->body, "Your car’s ready to roar! Come back and dominate the track today!");
}

TEST_F(NotificationManagerTest, DailyTimesTooCloseToNowAreSkippedAndTheTextsFollowTheTimes) {
    SetLocalNow(2025, 3, 14, 22, 0);
    SwitchOn(true);
    Create();
    // The manager's start has not run yet, so these values are in place before the first schedule
    // is built.
    manager->scheduleHours = {1, 12};
    manager->daily_contents = {{"A", "a"}, {"B", "b"}};
    Play(15.1);
    std::vector<LocalDateTime> daily = ScheduledTimes();
    // Cuts off the four come-back reminders at the end of the schedule.
    daily.resize(daily.size() - 4);
    // From 22:00 to 00:59 is just under three hours, so one of the six daily times drops out and
    // five remain.
    EXPECT_EQ(daily, (std::vector<LocalDateTime>{At(3, 15, 11, 59), At(3, 16, 0, 59), At(3, 16, 11, 59),
                                                 At(3, 17, 0, 59), At(3, 17, 11, 59)}))
        << "tomorrow 00:59 is within four hours";
    // Two texts take turns, so an entry repeats the title two places before it, even though the
    // first time was skipped.
    for (size_t k = 2; k < daily.size(); ++k) EXPECT_EQ(Scheduled()[k].title, Scheduled()[k - 2].title);
    EXPECT_NE(Scheduled()[0].title, Scheduled()[1].title);
}

TEST_F(NotificationManagerTest, TheScheduleIsRebuiltAtItsIntervalWithTheTestNotificationWhileItIsOn) {
    SwitchOn(true);
    Create();
    Play(15.1);
    ASSERT_EQ(Rebuilds(), 1u);
    NotificationManager::SentTestNotification();
    // The rebuild fell at 15.0 seconds and 0.1 has passed since. Another 89.8 ends at 89.9 of the
    // 90, and the 0.2 after that crosses it.
    Play(89.8);
    EXPECT_EQ(Rebuilds(), 1u);
    Play(0.2);
    ASSERT_EQ(Rebuilds(), 2u);
    ASSERT_EQ(Scheduled().size(), 14u) << "the earlier schedule was cancelled";
    const auto& test = Scheduled().back();
    EXPECT_EQ(test.title, "Test noti");
    EXPECT_EQ(test.body, "Testing...");
    // The second rebuild comes 15 + 90 seconds after 10:00:00, at 10:01:45, and one minute more
    // gives 10:02:45.
    EXPECT_EQ(test.at, (LocalDateTime{2025, 3, 14, 10, 2, 45})) << "one minute after the rebuild";

    Play(90);
    EXPECT_EQ(Rebuilds(), 3u);
    EXPECT_EQ(Scheduled().back().title, "Test noti") << "added again at every rebuild";
    // The same call switches the test notification off again, so the next rebuild holds just the
    // 13 regular entries.
    NotificationManager::SentTestNotification();
    Play(90);
    EXPECT_EQ(Rebuilds(), 4u);
    EXPECT_EQ(Scheduled().size(), 13u);
}

TEST_F(NotificationManagerTest, TheTimerCountsGameTimeSoPausedTimeStopsIt) {
    SwitchOn(true);
    Create();
    engine::Time::SetTimeScale(0);
    // Frames still pass at scale 0 but add no game time, so four times the first delay brings no
    // rebuild.
    Play(60);
    EXPECT_EQ(Rebuilds(), 0u);
    engine::Time::SetTimeScale(1);
    Play(15.1);
    EXPECT_EQ(Rebuilds(), 1u);
}

TEST_F(NotificationManagerTest, RegainedFocusRestartsTheFirstDelayUnlessAnAdvertIsShowing) {
    SwitchOn(true);
    Create();
    Play(10);
    manager->OnApplicationFocus(false);
    manager->OnApplicationFocus(true);
    // Twenty seconds have been played since the start but ten since the focus, so a delay that had
    // not restarted would be over by now.
    Play(10);
    EXPECT_EQ(Rebuilds(), 0u) << "15 s from the focus";
    Play(5.1);
    EXPECT_EQ(Rebuilds(), 1u);

    platform::MaxClient::InstallFake();
    ShowingRewardedService service;
    Morvik::Advertisement::IAdService::Register(&service);
    engine::Engine::BeginBuild();
    auto* policy = engine::GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
    engine::Engine::EndBuild();
    Frame();
    policy->ShowRewardAds({}, "test");
    ASSERT_TRUE(Kestrun::IAAController::IsAdsShowing());
    Play(80);
    // A restart here would ask for 15 more seconds. The interval left running has passed 80 of its
    // 90, so the 10.1 below complete it.
    manager->OnApplicationFocus(true);
    Play(10.1);
    EXPECT_EQ(Rebuilds(), 2u) << "the interval went on";
}

// Reading the same id again sends nothing, a new id sends another "1", and no opened notification
// sends "0" without adding to the list.
TEST_F(NotificationManagerTest, AnOpenedNotificationIsReportedOncePerId) {
    Notifications().SetLastOpened(7);
    Create();
    Frame();
    EXPECT_EQ(PropertyValues("is_from_notification"), std::vector<std::string>{"1"});
    manager->OnApplicationFocus(true);
    EXPECT_EQ(PropertyValues("is_from_notification"), std::vector<std::string>{"1"}) << "id 7 again";
    Notifications().SetLastOpened(8);
    manager->OnApplicationFocus(true);
    Notifications().SetLastOpened(std::nullopt);
    manager->OnApplicationFocus(true);
    EXPECT_EQ(PropertyValues("is_from_notification"), (std::vector<std::string>{"1", "1", "0"}));
    EXPECT_EQ(NotificationManager::notificationPressed(), (std::vector<int>{7, 8}));
}

TEST_F(NotificationManagerTest, TheStaticStateGoesBackToItsDefaultsWithTheEngine) {
    NotificationManager::SentTestNotification();
    Notifications().SetLastOpened(3);
    // Being static, this call records the opened id without a manager.
    NotificationManager::TrackingComeBack();
    ASSERT_TRUE(NotificationManager::testNoti());
    engine::Engine::Reset(std::make_unique<engine::ManualClock>());
    EXPECT_FALSE(NotificationManager::testNoti());
    EXPECT_TRUE(NotificationManager::notificationPressed().empty());
}

}  // namespace
