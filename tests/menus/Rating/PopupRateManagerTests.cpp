/*
 * Checks the rating popup and the helper that opens web pages. A low rating leads to the feedback
 * form, a high one to the in-app review, with the store page as fallback when the review fails or
 * doesn't answer. The fixture wires the popup by hand but loads the real manager scene, because
 * the loading screen shown during the review lives there. The review and web fakes decide the
 * answers and record the calls that the tests count.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "app/flow/FlowAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "menus/Rating/PopupRateManager.h"
#include "menus/Settings/WebPages.h"
#include "platform/review/FakeInAppReview.h"
#include "platform/web/FakeWebPageOpener.h"
#include "state/support/StateFixture.h"

namespace {

using menus::PopupRateManager;
using menus::WebPages;

// A rating popup over the game's manager scene (for loading screen 1), with the player save loaded.
class PopupRateTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        player->LoadData();
        app::flow::RegisterFlowAssets();
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
        // The scene needs some frames to come up; the loop stops as soon as the controller exists
        // and gives up after five.
        for (int i = 0; i < 5 && !Travion::TravionRuntimeController::instance(); ++i) Frame();
        engine::GameObject* root = engine::GameObject::Create("PopupRate");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        popup = root->AddComponent<PopupRateManager>();
        popup->m_GameInfoData = gameInfo;
        popup->m_Rate = Child(*root, "Rate");
        popup->m_Thanks = Child(*root, "Thanks");
        popup->m_Feedback = Child(*root, "Feedback");
        popup->m_Thanks->SetActive(false);
        popup->m_Feedback->SetActive(false);
        engine::GameObject* feedbackStars = Child(*root, "FeedbackStars");
        // Ten children are enough for the stars that get lit. LitFeedbackStars() counts from
        // kFirstFeedbackStar, so children before it don't matter.
        for (int i = 0; i < 10; ++i) Child(*feedbackStars, "Star");
        popup->m_FeedbackStar = feedbackStars->transform();
        for (auto& star : popup->imagesStarGold) star = Child(*root, "Gold")->AddComponent<engine::Image>();
        popup->m_ShieldButton = Child(*root, "Shield")->AddComponent<core::UIButton>();
        // Starts locked, so that finding it unlocked later proves that the choice of a star did
        // it.
        popup->m_ShieldButton->SetInteractable(false);
        popup->m_AmountInputText = Child(*root, "Amount")->AddComponent<engine::Text>();
        // The review answers after the call has returned, which leaves a moment in which the
        // loading screen can be seen.
        fakes.review->SetDelivery(platform::FakeDelivery::NextDrain);
    }

    static engine::GameObject* Child(engine::GameObject& parent, const char* name) {
        return engine::GameObject::Create(name, parent.transform());
    }
    int32_t RateIndex() const { return gameInfo->Data()->LevelShowRateIndex(); }
    // A missing controller, or one with fewer than two screens, counts as not shown, so the check
    // works at any time in a test.
    static bool LoadingShown() {
        auto* loading = Travion::LoadingController::instance();
        return loading && loading->controllers.size() > 1 && loading->controllers[1]->isShow();
    }
    // Counts only calls with the exact store address. The tests compare it with the total number
    // of calls to notice any other page.
    size_t StorePagesOpened() const {
        size_t opened = 0;
        for (const auto& call : fakes.web->Calls())
            if (call.operation == "OpenUrl" && call.args.at(0) == WebPages::StorePageWithSource()) ++opened;
        return opened;
    }
    int LitFeedbackStars() const {
        int lit = 0;
        for (int i = PopupRateManager::kFirstFeedbackStar; i < popup->m_FeedbackStar->childCount(); ++i)
            lit += popup->m_FeedbackStar->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        return lit;
    }
    static void Run(double seconds, double step = 0.05) {
        // The small margin absorbs rounding from adding the step again and again, so 3.0 s in
        // steps of 0.05 stays at 60 frames and doesn't gain one.
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }

    PopupRateManager* popup = nullptr;
};

// The index goes from 4 to 6 with two openings, and three stars leave it there. The third opening
// moves it on, then four stars set it to the largest value, which stands for asking no more.
TEST_F(PopupRateTest, EveryOpeningMovesToTheNextThresholdAndAGoodRatingEndsTheAsking) {
    gameInfo->Data()->SetLevelShowRateIndex(4);
    popup->OnActive();
    popup->OnActive();
    EXPECT_EQ(RateIndex(), 6);
    popup->SelectStar(3);
    EXPECT_EQ(RateIndex(), 6);
    popup->OnActive();
    popup->SelectStar(4);
    EXPECT_EQ(RateIndex(), std::numeric_limits<int32_t>::max());
    // One more step from the largest int32_t would overflow, so an opening must leave the index
    // alone here.
    popup->OnActive();
    EXPECT_EQ(RateIndex(), std::numeric_limits<int32_t>::max());
}

TEST_F(PopupRateTest, ThreeStarsOrFewerShowTheFeedbackWithThatManyStarsLit) {
    // One and three are the two ends of the low range. The views are reset by hand in each round
    // because the round before left the feedback open and the rating hidden.
    for (const int stars : {1, 3}) {
        SCOPED_TRACE(stars);
        popup->OnActive();
        popup->m_Rate->SetActive(true);
        popup->m_Feedback->SetActive(false);
        popup->SelectStar(stars);
        EXPECT_TRUE(popup->m_Feedback->activeSelf());
        EXPECT_FALSE(popup->m_Rate->activeSelf());
        EXPECT_EQ(LitFeedbackStars(), stars);
        EXPECT_TRUE(popup->m_ShieldButton->interactable());
        EXPECT_FALSE(LoadingShown());
    }
    popup->OnTextChange(std::string(37, 'a'));
    // The counter shows the typed length against the limit of 200.
    EXPECT_EQ(popup->m_AmountInputText->text(), "37/200");
    popup->OnClick_FeedBack();
    EXPECT_TRUE(popup->m_Thanks->activeSelf());
    EXPECT_FALSE(popup->m_Feedback->activeSelf());
    // Low ratings and the feedback open no web page, so an unhappy player isn't sent to the store.
    EXPECT_EQ(fakes.web->Calls().size(), 0u);
}

// The store page is the fallback for a review that could not be requested, could not be launched
// or never answered; a review that was shown opens nothing. Each path must also take the loading
// screen down again.
TEST_F(PopupRateTest, EachReviewPathOpensTheStorePageAtMostOnceAndHidesTheLoadingScreen) {
    struct Case {
        const char* name;
        const char* failing;              // the review call that fails, if any
        platform::FakeDelivery delivery;  // how the review answers
        size_t storePages;
    };
    const Case cases[] = {{"request fails", "RequestReview", platform::FakeDelivery::NextDrain, 1},
                          {"launch fails", "LaunchReview", platform::FakeDelivery::NextDrain, 1},
                          {"review shown", nullptr, platform::FakeDelivery::NextDrain, 0},
                          {"no answer", nullptr, platform::FakeDelivery::Never, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared in each round, so that the counts below belong to this case alone.
        fakes.web->ClearCalls();
        fakes.review->SetDelivery(c.delivery);
        if (c.failing) fakes.review->FailNext(c.failing);
        popup->OnActive();
        popup->SelectStar(5);
        EXPECT_TRUE(LoadingShown());
        EXPECT_TRUE(popup->m_Thanks->activeSelf());
        // Longer than the popup waits for a review that gives no answer, so the last case reaches
        // its fallback within this time.
        Run(3.0);
        EXPECT_FALSE(LoadingShown());
        EXPECT_EQ(StorePagesOpened(), c.storePages);
        // The total equals the number of store pages, so no other address was opened.
        EXPECT_EQ(fakes.web->Calls().size(), c.storePages);
    }
}

TEST_F(PopupRateTest, ClosingThePopupMidReviewHidesTheLoadingScreen) {
    fakes.review->SetDelivery(platform::FakeDelivery::Never);
    popup->OnActive();
    popup->SelectStar(5);
    // Deactivating the object ends the wait for the review, so the popup has to hide the loading
    // screen at this point.
    popup->gameObject()->SetActive(false);
    EXPECT_FALSE(LoadingShown());
    // In the case without an answer above, the store page was open after the same three seconds.
    // None here means that the fallback was dropped together with the popup.
    Run(3.0);
    EXPECT_EQ(StorePagesOpened(), 0u);
}

class WebPagesTest : public EngineFixture {};

// An address without a query gets "?" before the source, and one that already has a query gets
// "&", so that ?id=7 is kept.
TEST_F(WebPagesTest, TheStoreSourceJoinsTheQuery) {
    EXPECT_EQ(WebPages::WithSource("https://store.example/app"),
              "https://store.example/app?utm_source=Kestrun");
    EXPECT_EQ(WebPages::WithSource("https://store.example/app?id=7"),
              "https://store.example/app?id=7&utm_source=Kestrun");
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(WebPages::Get().storePage.rfind("https://", 0), 0u);
}

// Only the https address gets through to the opener. The plain http one ends in the single
// warning, and no call is made for it.
TEST_F(WebPagesTest, ARefusedAddressIsLoggedAndNothingOpens) {
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::AddSink(log);
    WebPages::Open("http://kestrun.com/privacy");
    WebPages::Open("https://kestrun.com/privacy");
    engine::Debug::RemoveSink(log);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "Web page not opened: http://kestrun.com/privacy"));
    EXPECT_EQ(log->Count(engine::LogType::Warning), 1u);
    ASSERT_EQ(fakes.web->Calls().size(), 1u);
    EXPECT_EQ(fakes.web->Calls()[0].args.at(0), "https://kestrun.com/privacy");
}

}  // namespace
