#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/MainThread.h"
#include "platform/attribution/FakeAttributionClient.h"
#include "platform/backend/FakeBackendClient.h"
#include "platform/clipboard/FakeClipboard.h"
#include "platform/device/FakeDeviceInfo.h"
#include "platform/haptics/FakeHaptics.h"
#include "platform/keyboard/FakeOnScreenKeyboard.h"
#include "platform/notifications/FakeLocalNotifications.h"
#include "platform/reachability/FakeReachability.h"
#include "platform/review/FakeInAppReview.h"
#include "platform/store/FakeStorePurchases.h"
#include "platform/toast/FakeToast.h"
#include "platform/web/FakeWebPageOpener.h"
#include "support/EngineFixture.h"

using namespace platform;

class FakeServicesTest : public ::testing::Test {
protected:
    void TearDown() override { engine::MainThread::Reset(); }
};

TEST_F(FakeServicesTest, AnswersWaitForTheNextDrainUnlessToldToAnswerAtOnce) {
    FakeStorePurchases store;
    std::vector<PurchaseResult> results;
    store.Buy("remove_ads", [&](const PurchaseResult& r) { results.push_back(r); });
    // With the default delivery nothing arrives inside the call itself, just as with a real
    // service.
    EXPECT_TRUE(results.empty());
    engine::MainThread::Drain();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);

    // From here callbacks run inside Buy, so each result can be read by index straight after its
    // call.
    store.SetDelivery(FakeDelivery::Immediately);
    store.FailNext("Buy");
    store.Buy("gems_100", [&](const PurchaseResult& r) { results.push_back(r); });
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1].success);
    EXPECT_EQ(results[1].productId, "gems_100");
    store.Buy("gems_100", [&](const PurchaseResult& r) { results.push_back(r); });
    EXPECT_TRUE(results[2].success);  // FailNext covered one call only
    // A cancelled purchase is an ordinary failure told apart by its error text.
    store.CancelNext();
    store.Buy("gems_100", [&](const PurchaseResult& r) { results.push_back(r); });
    EXPECT_FALSE(results[3].success);
    EXPECT_EQ(results[3].error, "cancelled");
    // Failed and cancelled calls are recorded like successful ones, so the record tells what was
    // asked and not how it ended.
    EXPECT_EQ(
        store.Calls(),
        (std::vector<FakeCall>{
            {"Buy", {"remove_ads"}}, {"Buy", {"gems_100"}}, {"Buy", {"gems_100"}}, {"Buy", {"gems_100"}}}));
}

TEST_F(FakeServicesTest, BackendScriptsDependenciesFetchAndRecordsAnalytics) {
    FakeBackendClient backend;
    backend.SetDelivery(FakeDelivery::Immediately);
    backend.SetRemoteValues({{"rerize_Threshold", "0.02"}});
    backend.FailNext("CheckDependencies");
    DependencyStatus status{};
    backend.CheckDependencies([&](DependencyStatus s) { status = s; });
    EXPECT_EQ(DependencyStatusName(status), "UnavailableOther");

    TaskStatus fetched{};
    // Scripts both the answer and the info that the next fetch leaves behind. It is used up by one
    // call: the fetch after it completes normally.
    backend.ScriptFetch(TaskStatus::Faulted,
                        {LastFetchStatus::Failure, FetchFailureReason::Throttled, 1234, 0});
    backend.Fetch(0, [&](TaskStatus s) { fetched = s; });
    EXPECT_EQ(fetched, TaskStatus::Faulted);
    EXPECT_EQ(backend.Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(backend.Info().throttledEndTimeMs, 1234);

    backend.Fetch(0, [&](TaskStatus s) { fetched = s; });
    EXPECT_EQ(fetched, TaskStatus::Completed);
    EXPECT_EQ(backend.GetValue("rerize_Threshold"), "");  // not active before Activate
    // An empty callback is accepted. As with the local client, values become readable only after
    // activation.
    backend.Activate({});
    EXPECT_EQ(backend.GetValue("rerize_Threshold"), "0.02");

    backend.LogEvent("level_track", {{"level", "3"}, {"is_view_ads", "1"}});
    backend.SetUserProperty("status_internet", "True");
    backend.SetUserId("abc");
    // Two calls follow the event, so it is third from the end. Parameters are flattened to
    // "key=value" in the order given.
    EXPECT_EQ(backend.Calls()[backend.Calls().size() - 3],
              (FakeCall{"LogEvent", {"level_track", "level=3", "is_view_ads=1"}}));
    EXPECT_EQ(backend.CallCount("Fetch"), 2u);
    EXPECT_EQ(backend.CallCount("SetUserId"), 1u);

    // SetFailing is a switch that is turned off with false, where FailNext covers a single call.
    backend.SetFailing("GetInstallationId", true);
    // Starts filled, so that a callback that never ran cannot pass for an empty answer.
    std::optional<std::string> id = "x";
    backend.GetInstallationId([&](std::optional<std::string> value) { id = value; });
    EXPECT_FALSE(id);
}

TEST_F(FakeServicesTest, EveryOtherFakeRecordsAndFails) {
    FakeAttributionClient attribution;
    attribution.SetDelivery(FakeDelivery::Immediately);
    attribution.FailNext("Start");
    // A failed start leaves the client not started, and the same call can simply be repeated.
    attribution.Start({"secret-token", AttributionEnvironment::Production, AttributionLogLevel::Error});
    EXPECT_FALSE(attribution.IsStarted());
    attribution.Start({"secret-token", AttributionEnvironment::Production, AttributionLogLevel::Error});
    EXPECT_TRUE(attribution.IsStarted());
    EXPECT_EQ(attribution.Calls()[0],
              (FakeCall{"Start", {"<set>", "Production"}}));  // no token in the record
    attribution.TrackAdRevenue({"applovin_max_sdk", 0.0125, "USD", "net", "unit", "home"});
    // Numbers are recorded as text, without trailing zeros.
    EXPECT_EQ(attribution.Calls().back().args[1], "0.0125");
    attribution.SetAttribution({"net", "summer", "", "", ""});
    // The failure wins over the attribution set above; the second request then returns it.
    attribution.FailNext("GetAttribution");
    std::vector<std::optional<AttributionRecord>> records;
    attribution.GetAttribution([&](auto record) { records.push_back(record); });
    attribution.GetAttribution([&](auto record) { records.push_back(record); });
    ASSERT_EQ(records.size(), 2u);
    EXPECT_FALSE(records[0]);
    EXPECT_EQ(records[1]->campaign, "summer");

    FakeInAppReview review;
    review.SetDelivery(FakeDelivery::Immediately);
    std::vector<bool> answers;
    // A launch needs a successful request first. The four answers are: launch without request,
    // failed request, good request, launch after it.
    review.LaunchReview([&](bool ok) { answers.push_back(ok); });  // before any request
    review.FailNext("RequestReview");
    review.RequestReview([&](bool ok) { answers.push_back(ok); });
    review.RequestReview([&](bool ok) { answers.push_back(ok); });
    review.LaunchReview([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false, true, true}));
    // The call is still recorded but gets no answer: three requests are counted while the answers
    // stay at four.
    review.SetDelivery(FakeDelivery::Never);
    review.RequestReview([&](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers.size(), 4u);
    EXPECT_EQ(review.CallCount("RequestReview"), 3u);

    FakeWebPageOpener web;
    EXPECT_TRUE(web.OpenUrl("https://example.com/privacy"));
    // Plain http is refused without any scripted failure, and the refused call still counts
    // towards the three.
    EXPECT_FALSE(web.OpenUrl("http://example.com"));
    web.FailNext("OpenUrl");
    EXPECT_FALSE(web.OpenUrl("https://example.com/privacy"));
    EXPECT_EQ(web.CallCount("OpenUrl"), 3u);

    FakeLocalNotifications notifications;
    notifications.SetDelivery(FakeDelivery::Immediately);
    notifications.Initialize({"default", "Notifications", "Main notifications"});
    notifications.FailNext("RequestPermission");
    NotificationPermission permission{};
    notifications.RequestPermission([&](NotificationPermission p) { permission = p; });
    EXPECT_EQ(NotificationPermissionName(permission), "Denied");
    // Scheduling works even though permission was just denied; the first id is 1.
    EXPECT_EQ(notifications.ScheduleOnce("t", "b", {2025, 3, 1, 19, 59, 0}), 1);
    notifications.FailNext("ScheduleOnce");
    // A scripted failure gives no id, yet the call is recorded with its time in ISO form and a
    // one-based month.
    EXPECT_FALSE(notifications.ScheduleOnce("t", "b", {2025, 3, 2, 19, 59, 0}));
    EXPECT_EQ(notifications.Calls().back(), (FakeCall{"ScheduleOnce", {"t", "b", "2025-03-02T19:59:00"}}));
    notifications.CancelAllScheduled();
    EXPECT_TRUE(notifications.ScheduledNotifications().empty());

    FakeClipboard clipboard;
    clipboard.SetText("id-1");
    // The failed write leaves the earlier text in place.
    clipboard.FailNext("SetText");
    clipboard.SetText("id-2");
    EXPECT_EQ(clipboard.GetText(), "id-1");
    EXPECT_EQ(clipboard.CallCount("SetText"), 2u);

    FakeHaptics haptics;
    haptics.Pulse(HapticStrength::Medium);
    EXPECT_EQ(haptics.Calls(), (std::vector<FakeCall>{{"Pulse", {"Medium"}}}));

    FakeOnScreenKeyboard keyboard;
    keyboard.FailNext("Open");
    keyboard.Open("name");
    EXPECT_FALSE(keyboard.IsVisible());
    keyboard.Open("name");
    EXPECT_TRUE(keyboard.IsVisible());

    FakeToast toast;
    toast.FailNext("HasCurrentActivity");
    EXPECT_FALSE(toast.HasCurrentActivity());
    EXPECT_TRUE(toast.HasCurrentActivity());
    toast.Show("Copied");
    EXPECT_EQ(toast.Calls().back(), (FakeCall{"Show", {"Copied"}}));

    FakeReachability reachability;
    reachability.SetFailing("InternetReachability", true);
    EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::NotReachable);
    reachability.SetFailing("InternetReachability", false);
    // Without a scripted failure the network counts as reachable over the local network.
    EXPECT_EQ(reachability.InternetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    FakeDeviceInfo device;
    device.FailNext("ScreenDpi");
    // A failed reading is 0, the case in which callers need a fallback; the usual value is 440.
    EXPECT_EQ(device.ScreenDpi(), 0.0f);
    EXPECT_EQ(device.ScreenDpi(), 440.0f);
    EXPECT_EQ(device.CallCount("ScreenDpi"), 2u);
}

// The backend fake on the engine's manual clock.
class FakeBackendTimingTest : public EngineFixture {};

// The bounds need frames of about 0.02 s: 49 make 0.98 s, short of the delay, and 51 make 1.02 s.
// Staying one frame clear on each side avoids depending on rounding.
TEST_F(FakeBackendTimingTest, DelayedAnswersComeAfterTheirRealSecondsOrNever) {
    FakeBackendClient backend;
    backend.SetAnswerDelay("Fetch", 1.0);
    backend.SetAnswerDelay("CheckDependencies", FakeBackendClient::kNever);
    int fetched = 0;
    bool checked = false;
    backend.Fetch(0, [&](TaskStatus) { ++fetched; });
    backend.CheckDependencies([&](DependencyStatus) { checked = true; });
    Frames(49);
    EXPECT_EQ(fetched, 0);
    Frames(2);
    EXPECT_EQ(fetched, 1);
    backend.SetAnswerDelay("Fetch", 0);
    backend.Fetch(0, [&](TaskStatus) { ++fetched; });
    Frame();
    EXPECT_EQ(fetched, 2) << "no delay: the next frame";
    // About ten more seconds, to show that kNever is not merely a long delay.
    Frames(500);
    EXPECT_FALSE(checked);
}

TEST_F(FakeBackendTimingTest, ValueReadsAreRecordedAndAScriptedFailureThrows) {
    FakeBackendClient backend;
    backend.FailNext("GetValue");
    // This read has no callback to report through, and empty text already means "not set", so
    // failure is an exception. The throwing call is counted too.
    EXPECT_THROW((void)backend.GetValue("a"), std::runtime_error);
    EXPECT_EQ(backend.GetValue("a"), "");
    EXPECT_EQ(backend.CallCount("GetValue"), 2u);
}
