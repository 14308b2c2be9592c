/*
 * Checks when a button turns a pointer click or a submit into a click event, and when an advert
 * button hands out its reward. The fixture counts the clicks raised and records the animation
 * calls, while Frame moves the time that the click guard measures. Guard and click limit run as
 * parameterised tests. The reward test installs a fake policy in a shared hook, so it has to
 * uninstall it before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "RecordingAnimation.h"
#include "core/Seams/RewardedAdsHook.h"
#include "core/UISelectable/RewardAdsButton.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::UIButton;

class UIButtonTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        object = GameObject::Create("Button");
        object->AddComponent<RectTransform>();
        button = object->AddComponent<UIButton>();
        animation = object->AddComponent<RecordingAnimation>();
        button->SetAnimation(animation);
        button->onClick().Add([this] { ++clicks; });
    }
    void Click() {
        // The handler is called directly with a fresh event. Its default button counts as a click,
        // so only the right-click test has to set one.
        PointerEventData data;
        button->OnPointerClick(data);
    }

    GameObject* object = nullptr;
    UIButton* button = nullptr;
    RecordingAnimation* animation = nullptr;
    int clicks = 0;
};

class UIButtonGuardTest : public UIButtonTest, public ::testing::WithParamInterface<float> {};

TEST_P(UIButtonGuardTest, ClicksInsideHalfASecondOfRealTimeAreRefused) {
    Time::SetTimeScale(GetParam());
    Click();
    // Clicks come at 0, 0.3, 0.6, 1.09 and 1.11 s. The one at 0.6 s passes although a refused one
    // came 0.3 s earlier, so only accepted clicks start the guard. The next is refused 0.49 s
    // after that, and the last passes after 0.51 s.
    Frame(0.3);
    Click();
    EXPECT_EQ(clicks, 1);
    Frame(0.3);
    Click();
    EXPECT_EQ(clicks, 2);  // 0.6 s after the first
    Frame(0.49);
    Click();
    EXPECT_EQ(clicks, 2);
    Frame(0.02);
    Click();
    EXPECT_EQ(clicks, 3);
}

// With a time scale of 0 the scaled clock stands still, so the guard can only run out if it counts
// real time.
INSTANTIATE_TEST_SUITE_P(TimeScales, UIButtonGuardTest, ::testing::Values(1.0f, 0.0f));

struct ClickLimitCase {
    // A negative limit means no limit, and 0 refuses the very first click.
    int maxClicks;  // the limit set
    int raised;     // clicks raised out of four well-spaced taps
};

class UIButtonLimitTest : public UIButtonTest, public ::testing::WithParamInterface<ClickLimitCase> {};

TEST_P(UIButtonLimitTest, ClickLimitRunsOutForGood) {
    button->m_MaxClickCount = GetParam().maxClicks;
    for (int i = 0; i < 4; ++i) {
        Click();
        // Longer than the half-second guard, so only the limit can refuse the next click.
        Frame(0.6);
    }
    button->SetEnabled(false);
    button->SetEnabled(true);
    Click();  // disabling does not reset the guard
    // A limit of 2 stays at 2 raised clicks after the button is enabled again, while -1 goes from
    // 4 to 5.
    EXPECT_EQ(clicks, GetParam().raised + (GetParam().maxClicks < 0 ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Limits, UIButtonLimitTest,
                         ::testing::Values(ClickLimitCase{1, 1}, ClickLimitCase{0, 0}, ClickLimitCase{2, 2},
                                           ClickLimitCase{-1, 4}));

TEST_F(UIButtonTest, GuardIsSetBeforeListenersSoAReentrantPressIsRefused) {
    // The listener presses the button while its click is still being raised. If the guard were set
    // only afterwards, each press would raise another click without end.
    button->onClick().Add([this] { button->Press(); });
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, InactiveOrNotInteractableButtonStaysSilent) {
    button->SetInteractable(false);
    Click();
    button->SetInteractable(true);
    button->SetEnabled(false);
    Click();
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    // No time has passed since the refused clicks, so this one succeeds only because they did not
    // start the guard.
    Click();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UIButtonTest, RightClickIsIgnored) {
    PointerEventData data;
    data.button = InputButton::Right;
    button->OnPointerClick(data);
    EXPECT_EQ(clicks, 0);
}

TEST_F(UIButtonTest, SubmitShowsPressedForTheFadeEvenWhenTheClickIsRefused) {
    BaseEventData data;
    button->OnSubmit(data);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(animation->Last(), "Pressed");
    Frame(0.05);
    button->OnSubmit(data);  // inside the guard: no click, same look
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(animation->Last(), "Pressed");
    Time::SetTimeScale(0.0f);  // the fade counts real frame time
    // The 0.15 s here outlast the fade, although the time scale is zero.
    Frames(5, 0.03);
    EXPECT_EQ(animation->Last(), "Normal");
}

namespace {

// An ad policy that grants or holds back the reward as told.
class FakeAdPolicy : public core::IRewardedAdsHook {
public:
    void ShowRewardAds(std::function<void()> actionDone, const std::string& position) override {
        positions.push_back(position);
        // The callback runs before this method returns, so the test can check the reward right
        // after the click, without a frame between.
        if (grant) actionDone();
    }
    bool IsViewRewardAds() const override { return false; }
    void SetIsViewRewardAds(bool) override {}

    bool grant = true;                   // the network grants the reward
    std::vector<std::string> positions;  // placements asked for
};

}  // namespace

TEST_F(UIButtonTest, RewardAdsButtonRaisesItsRewardOnlyWhenGranted) {
    auto* ads = GameObject::Create("Ads")->AddComponent<core::RewardAdsButton>();
    ads->adsPosition = "double_reward";
    // This listener links the chain: a click calls OnClick_WatchAds, the installed policy gets the
    // placement, and its callback raises adsRewardAction.
    ads->onClick().Add(ads, &core::RewardAdsButton::OnClick_WatchAds);
    int rewards = 0;
    ads->adsRewardAction.Add([&] { ++rewards; });

    FakeAdPolicy policy;
    core::RewardedAdsHook::Install(&policy);
    PointerEventData data;
    ads->OnPointerClick(data);
    EXPECT_EQ(rewards, 1);
    ads->OnPointerClick(data);  // inside the click guard
    EXPECT_EQ(policy.positions.size(), 1u);
    policy.grant = false;
    Frame(0.6);
    ads->OnPointerClick(data);
    EXPECT_EQ(rewards, 1);
    // The second request did reach the policy; it was only the reward that was held back.
    EXPECT_EQ(policy.positions, (std::vector<std::string>{"double_reward", "double_reward"}));
    // The hook was given the address of a local object, so it must be removed before that object
    // goes. The rest of the test also needs the hook empty.
    core::RewardedAdsHook::Uninstall(&policy);

    ScopedLogCapture log;
    // Gets past the click guard again; otherwise the click would be refused and no warning logged.
    Frame(0.6);
    ads->OnPointerClick(data);
    EXPECT_TRUE(log->Contains(LogType::Warning, "RewardAdsButton: no ad policy to show a rewarded advert"));
}
