/*
 * Scripts the network B fake and checks what each call raises and in which frame. The tests cover
 * consent, preloaded buffers, full-screen shows, the banner view and initialisation, with answers
 * arriving in a later frame than the call. Full-screen adverts are preloaded into a buffer, polled
 * out, subscribed to and then shown. Buffer callbacks and advert events can go to the same list,
 * so their order is part of what is compared. Load and show scripts queue per ad unit and must be
 * in place before the call that takes them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/adnetwork_b/AdmobClient.h"
#include "platform/adnetwork_b/FakeAdmobClient.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// The network B fake with a helper that notes what a shown advert raises.
class FakeAdmobClientTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        client = &AdmobClient::InstallFake();
    }
    // Preloads one interstitial buffer of `size`, noting available and exhausted callbacks.
    void PreloadInterstitial(int size) {
        // The first callback runs for each advert that enters the buffer, the second when a poll
        // takes the last one out.
        client->Preload({{AdmobAdFormat::Interstitial, "inter", size}},
                        [this](const AdmobPreloadConfiguration& c) { seen.push_back("available " + c.adUnitId); },
                        [this](const AdmobPreloadConfiguration& c) { seen.push_back("exhausted " + c.adUnitId); });
    }
    // Must run before Show(), or the advert's events go unnoted. The reward is not among them: it
    // reaches the callback passed to Show().
    void Note(AdmobAd& ad) {
        ad.OnAdFullScreenContentOpened.Add([this] { seen.push_back("opened"); });
        ad.OnAdPaid.Add([this](const AdmobAdValue& v) { seen.push_back("paid " + std::to_string(v.value)); });
        ad.OnAdClicked.Add([this] { seen.push_back("clicked"); });
        ad.OnAdFullScreenContentClosed.Add([this] { seen.push_back("closed"); });
        ad.OnAdFullScreenContentFailed.Add([this](const AdmobError& e) { seen.push_back("failed " + e.message); });
    }

    FakeAdmobClient* client = nullptr;
    std::vector<std::string> seen;  // callbacks in arrival order
};

TEST_F(FakeAdmobClientTest, ConsentIsRequiredUntilTheFormObtainsIt) {
    std::vector<std::string> answers;
    client->RequestConsentInfoUpdate({}, [&](const std::optional<AdmobError>& e) {
        answers.push_back(e ? e->message : "updated");
    });
    EXPECT_TRUE(answers.empty());  // answers come in a later frame
    Frame();
    // The update only finds out that consent is needed. Adverts stay barred until the form has
    // been answered.
    EXPECT_EQ(client->ConsentStatus(), AdmobConsentStatus::Required);
    EXPECT_FALSE(client->CanRequestAds());
    client->LoadAndShowConsentFormIfRequired([&](const std::optional<AdmobError>& e) {
        answers.push_back(e ? e->message : "form done");
    });
    Frame();
    EXPECT_EQ(answers, (std::vector<std::string>{"updated", "form done"}));
    EXPECT_TRUE(client->CanRequestAds());

    // A failed update leaves the status alone; a form that is not required answers at once.
    client->ScriptConsentUpdate({.error = AdmobError{2, "offline"}});
    // The error is read without a check because the script above guarantees one.
    client->RequestConsentInfoUpdate({}, [&](const std::optional<AdmobError>& e) { answers.push_back(e->message); });
    client->LoadAndShowConsentFormIfRequired([&](const std::optional<AdmobError>& e) {
        answers.push_back(e ? e->message : "no form");
    });
    Frame();
    EXPECT_EQ(answers.back(), "no form");
    // Both answers arrive in the same frame and in call order: offline is the third entry, no form
    // the fourth.
    EXPECT_EQ(answers[2], "offline");
    EXPECT_EQ(client->ConsentStatus(), AdmobConsentStatus::Obtained);
}

TEST_F(FakeAdmobClientTest, BuffersFillReportEachAdvertAndRefillAfterEveryPoll) {
    // Only the first of the two loads takes this script, so the other fills in the first frame.
    client->ScriptLoad("inter", {.fill = false});
    PreloadInterstitial(2);
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"available inter"}));  // the no-fill retries next frame
    Frame();
    Frame();
    EXPECT_EQ(client->Buffered(AdmobAdFormat::Interstitial, "inter"), 2u);
    // One entry per buffered advert: the failed load left no note of its own.
    EXPECT_EQ(seen.size(), 2u);

    seen.clear();
    std::shared_ptr<AdmobAd> first = client->PollInterstitialAd("inter");
    std::shared_ptr<AdmobAd> second = client->PollInterstitialAd("inter");
    ASSERT_TRUE(first && second);
    // The response ids prove that the two polls took different adverts.
    EXPECT_NE(first->GetResponseInfo().responseId, second->GetResponseInfo().responseId);
    EXPECT_FALSE(client->IsInterstitialAdAvailable("inter"));
    EXPECT_EQ(client->PollInterstitialAd("inter"), nullptr);
    EXPECT_FALSE(client->IsRewardedAdAvailable("inter"));  // buffers are per format
    Frame();
    // In order: the refill for the first poll, the emptying by the second, and the refill for the
    // second. The third poll found nothing and adds no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"available inter", "exhausted inter", "available inter"}));
    EXPECT_EQ(client->Buffered(AdmobAdFormat::Interstitial, "inter"), 2u);
}

TEST_F(FakeAdmobClientTest, AnAdvertOpensPaysAndClosesOnceThenRefusesASecondShow) {
    // The price belongs to the load and the click and close delay to the show, so they are
    // scripted separately.
    client->ScriptLoad("inter", {.valueMicros = 4200});
    client->ScriptShow("inter", {.closeDelay = 1.0, .click = true});
    client->Preload({{AdmobAdFormat::Interstitial, "inter", 1}}, {}, {});
    Frame();
    std::shared_ptr<AdmobAd> ad = client->PollInterstitialAd("inter");
    ASSERT_TRUE(ad);
    Note(*ad);
    ad->Show();
    // Show() returns before any event is raised.
    EXPECT_TRUE(seen.empty());
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid 4200", "clicked"}));
    Frame(0.5);
    EXPECT_EQ(seen.size(), 3u);
    // The two half seconds add up to the scripted close delay of 1.0 s.
    Frame(0.5);
    EXPECT_EQ(seen.back(), "closed");
    // A shown advert stays spent even after it has closed: showing it again raises a failure, not
    // a second opening.
    ad->Show();
    Frame();
    EXPECT_EQ(seen.back(), "failed The ad has already been shown.");
}

TEST_F(FakeAdmobClientTest, RewardedAdvertsGrantTheirRewardBeforeClosingUnlessScriptedOtherwise) {
    client->Preload({{AdmobAdFormat::Rewarded, "reward", 2}}, {}, {});
    // Two scripts for the same unit, taken in order: the first show keeps the default reward, the
    // second withholds it.
    client->ScriptShow("reward", {});
    client->ScriptShow("reward", {.reward = false});
    Frame();
    for (int i = 0; i < 2; ++i) {
        std::shared_ptr<AdmobAd> ad = client->PollRewardedAd("reward");
        ASSERT_TRUE(ad);
        Note(*ad);
        ad->Show([this](const AdmobReward& r) { seen.push_back("reward " + r.type); });
        // With no close delay scripted, an advert opens in one frame and closes in the next. Both
        // must pass before the next advert is shown, or their entries would mix. No load script
        // sets a price here, so 1000 is the fake's default.
        Frames(2);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"opened", "paid 1000", "reward coins", "closed", "opened",
                                              "paid 1000", "closed"}));
}

TEST_F(FakeAdmobClientTest, ADisplayFailureRaisesOnlyTheFailure) {
    // The failure belongs to the show, not the load, so the buffer still fills and the poll
    // returns an advert.
    client->ScriptShow("inter", {.display = false});
    client->Preload({{AdmobAdFormat::Interstitial, "inter", 1}}, {}, {});
    Frame();
    std::shared_ptr<AdmobAd> ad = client->PollInterstitialAd("inter");
    Note(*ad);
    ad->Show();
    // The second frame gives a wrongly raised close time to appear.
    Frames(2);
    EXPECT_EQ(seen, (std::vector<std::string>{"failed Failed to show."}));
}

TEST_F(FakeAdmobClientTest, TheBannerViewRefreshesAtItsIntervalAndPaysWhileVisible) {
    // A different price for each load tells from the payments which advert was on view. The third
    // is left over, since the view is destroyed after two loads.
    client->ScriptLoad("banner", {.valueMicros = 10});
    client->ScriptLoad("banner", {.valueMicros = 20});
    client->ScriptLoad("banner", {.valueMicros = 30});
    auto view = client->CreateBannerView("banner", AdmobAdSize::PortraitAnchoredAdaptive(AdmobAdSize::FullWidth),
                                         AdmobAdPosition::Bottom, {4, 2});
    ASSERT_EQ(client->BannerViews().size(), 1u);
    EXPECT_EQ(client->Calls().back().args,
              (std::vector<std::string>{"banner", "adaptive", "-1", "Bottom", "4", "2"}));
    std::vector<int64_t> paid;
    view->OnAdPaid.Add([&](const AdmobAdValue& v) { paid.push_back(v.value); });
    view->LoadAd({});
    Frame();
    EXPECT_TRUE(view->IsLoaded());
    Frame();
    EXPECT_TRUE(paid.empty());  // hidden: no impression
    view->Show();
    Frame();
    EXPECT_EQ(paid, (std::vector<int64_t>{10}));
    view->Show();  // the same advert pays once
    Frames(2);
    EXPECT_EQ(view->LoadCount(), 1);
    Frames(100);  // 2 s later the next advert replaces it
    EXPECT_EQ(view->LoadCount(), 2);
    // The replacement pays without another Show(), because the view is still visible.
    EXPECT_EQ(paid, (std::vector<int64_t>{10, 20}));
    view->Destroy();
    // Twice as many frames as the last refresh took, so a timer still running after the destroy
    // would have loaded again.
    Frames(200);
    EXPECT_EQ(view->LoadCount(), 2);
    EXPECT_EQ(paid.size(), 2u);
}

TEST_F(FakeAdmobClientTest, InitialisesOnceInALaterFrameWithTheAdapterStates) {
    client->SetAdapterStates({{"A", AdmobAdapterState::Ready, ""}, {"B", AdmobAdapterState::NotReady, ""}});
    int calls = 0;
    AdmobInitializationStatus status;
    client->Initialize([&](const AdmobInitializationStatus& s) {
        ++calls;
        status = s;
    });
    // A repeated call is recorded, but its callback does not run in the frame that answers the
    // first.
    client->Initialize([&](const AdmobInitializationStatus&) { ++calls; });
    EXPECT_EQ(calls, 0);
    Frame();
    EXPECT_EQ(calls, 1);
    // Two entries show that the first callback ran, as only that one stores the status.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[1].initializationState, AdmobAdapterState::NotReady);
    EXPECT_TRUE(client->IsInitialized());
    EXPECT_EQ(client->CallCount("Initialize"), 2u);
}

}  // namespace
