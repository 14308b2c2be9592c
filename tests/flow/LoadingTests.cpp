/*
 * Checks the numbered loading screens that LoadingController switches with LoadingOn and
 * LoadingOff, and the completion callbacks hung on them. The fixture starts the flow and keeps
 * typed pointers to screens 2 and 3. Callbacks made by Note append to the inherited log, so a test
 * steps frames by hand and reads from the log when, and in what order, they ran. The last test
 * puts a button under the transparent shield to see whether taps get through while a command runs.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "FlowFixture.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "flow/Runtime/Loading/FadeLoading.h"
#include "flow/Runtime/Loading/ProgressLoading.h"

using namespace flowtest;
using Travion::LoadingController;

class LoadingTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        StartFlow();
        // Read from the running controller, so StartFlow comes first. Indices 2 and 3 are the ids
        // the tests pass to LoadingOn; the casts are unchecked, so reordering the controllers
        // breaks them without a compile error.
        fade = static_cast<Travion::FadeLoading*>(LoadingController::instance()->controllers[2].Get());
        progress =
            static_cast<Travion::ProgressLoading*>(LoadingController::instance()->controllers[3].Get());
    }
    // Frames of 1/60 s until the log grows; answers the seconds that passed.
    float SecondsUntilLogged(size_t entries, int maxFrames = 200) {
        const float start = engine::Time::time();
        // entries is the total size of the log, not the number of new lines, so waiting for a
        // second callback takes 2. Running out of frames (200 / 60, about 3.3 s) is not reported
        // here; the caller's check on the log has to catch it.
        for (int i = 0; i < maxFrames && log.size() < entries; ++i) Frame(1.0 / 60.0);
        return engine::Time::time() - start;
    }
    std::function<void()> Note(const std::string& text) {
        return [this, text] { log.push_back(text); };
    }
    float FadeAlpha() const { return fade->GetComponent<engine::CanvasGroup>()->alpha(); }

    Travion::FadeLoading* fade = nullptr;
    Travion::ProgressLoading* progress = nullptr;
};

TEST_F(LoadingTest, ScreensByIdAndABadIdIsLogged) {
    engine::ScopedLogCapture capture;
    EXPECT_EQ(LoadingController::totalController(), 4);
    EXPECT_EQ(LoadingController::LoadingOn(4), nullptr);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Travion: Loading controller not exits id 4"));
    EXPECT_FALSE(LoadingController::IsShow());
    Travion::BaseLoadingTypeController* display = LoadingController::LoadingOn(0);
    ASSERT_TRUE(display);
    EXPECT_TRUE(LoadingController::IsShow());
    Frame();
    EXPECT_TRUE(display->gameObject()->activeSelf()) << "its object follows after the frame";
    display->OnCompleted(Note("display"));
    EXPECT_EQ(log, (std::vector<std::string>{"display"})) << "a display screen runs the callback at once";
    LoadingController::LoadingOff(0);
    EXPECT_FALSE(LoadingController::IsShow());
    Frame();
    EXPECT_FALSE(display->gameObject()->activeSelf());
}

TEST_F(LoadingTest, FadeInRunsTheCallbackWhenTheCoverIsOpaque) {
    LoadingController::LoadingOn(2)->OnCompleted(Note("shown"));
    const float seconds = SecondsUntilLogged(1);
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
    // 0.3 s of fade plus two frames is 0.333 s; the slack of 1.5 frames accepts 19 to 21 frames.
    EXPECT_NEAR(seconds, 0.3f + 2.0f / 60.0f, 1.5f / 60.0f);
    EXPECT_EQ(FadeAlpha(), 1.0f);
    EXPECT_TRUE(LoadingController::IsShow());

    LoadingController::LoadingOff(2)->OnCompleted(Note("hidden"));
    SecondsUntilLogged(2);
    EXPECT_EQ(log.back(), "hidden");
    EXPECT_EQ(FadeAlpha(), 0.0f);
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(LoadingTest, SetTimeShortensTheFadeInOnly) {
    LoadingController::LoadingOn(2)->SetTime(0.2f)->OnCompleted(Note("shown"));
    EXPECT_NEAR(SecondsUntilLogged(1), 0.2f + 2.0f / 60.0f, 1.5f / 60.0f);
    LoadingController::LoadingOff(2)->OnCompleted(Note("hidden"));
    // The 0.2 s set for the fade-in does not carry over: the fade-out takes 0.3 s and a frame, so
    // 18 to 20 frames pass.
    EXPECT_NEAR(SecondsUntilLogged(2), 0.3f + 1.0f / 60.0f, 1.5f / 60.0f);
}

TEST_F(LoadingTest, HideDuringTheFadeInChainsTheShowCallbackBeforeTheHideCallback) {
    LoadingController::LoadingOn(2)->OnCompleted(Note("shown"));
    Frames(5, 1.0 / 60.0);
    // Five frames are about 0.083 s of a 0.3 s fade, so the hide arrives in mid-show. It does not
    // cut the fade-in short: "shown" still comes at alpha 1, and the fade-out then runs to
    // "hidden".
    LoadingController::LoadingOff(2)->OnCompleted(Note("hidden"));
    SecondsUntilLogged(1);
    EXPECT_EQ(log, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(FadeAlpha(), 1.0f);
    SecondsUntilLogged(2);
    EXPECT_EQ(log, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_EQ(FadeAlpha(), 0.0f);
}

TEST_F(LoadingTest, HideDuringTheFadeInWithoutAPendingCallbackRunsTheNewOneAtTheFadeInEnd) {
    LoadingController::LoadingOn(2);
    Frames(5, 1.0 / 60.0);
    // No show callback is waiting here, so the one given after LoadingOff is tied to the fade
    // still running and comes at alpha 1, not at the end of the hide.
    LoadingController::LoadingOff(2)->OnCompleted(Note("new"));
    SecondsUntilLogged(1);
    EXPECT_EQ(log, (std::vector<std::string>{"new"}));
    EXPECT_EQ(FadeAlpha(), 1.0f) << "runs when the fade-in ends";
}

TEST_F(LoadingTest, CallbackOnAHiddenInactiveFadeRunsAtOnce) {
    fade->OnCompleted(Note("now"));
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
}

TEST_F(LoadingTest, FailingCallbackIsLoggedAndDropped) {
    engine::ScopedLogCapture capture;
    int runs = 0;
    LoadingController::LoadingOn(2)->OnCompleted([&] {
        ++runs;
        throw std::runtime_error("bad");
    });
    // 40 frames are 0.67 s, enough for a whole fade. The hide afterwards uses the same screen, so
    // a callback kept after throwing would raise runs to 2.
    Frames(40, 1.0 / 60.0);
    LoadingController::LoadingOff(2)->OnCompleted(Note("hidden"));
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Execute Callback"));
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
}

TEST_F(LoadingTest, ProgressBarEasesTowardTheTargetThenFillsAndFadesOut) {
    auto* screen = static_cast<Travion::ProgressLoading*>(LoadingController::LoadingOn(3));
    screen->OnCompleted(Note("done"));
    screen->UpdateProgress(0.5f);
    Frame(0.1);
    float last = progress->currentProgress();
    // Starts above any step possible below the 0.5 target, so the first comparison has room and
    // each later step is held against the one before.
    float lastStep = 1.0f;
    for (int i = 0; i < 10; ++i) {
        Frame(0.1);
        const float step = progress->currentProgress() - last;
        EXPECT_GT(step, 0.0f);
        EXPECT_LT(step, lastStep) << "ever more slowly";
        EXPECT_LT(progress->currentProgress(), 0.5f);
        lastStep = step;
        last = progress->currentProgress();
    }
    EXPECT_NEAR(progress->progressSlider->value(), progress->currentProgress(), 1e-6f);

    screen->UpdateProgress(1.0f);
    Frame(0.02);
    EXPECT_LT(progress->currentProgress(), 1.0f);
    Frame(0.02);
    EXPECT_EQ(progress->currentProgress(), 1.0f) << "full one frame after the target";
    EXPECT_FALSE(progress->isShowing());
    EXPECT_TRUE(log.empty());
    // The bar is full, but the callback waits for a fade-out of 0.15 s, about 15 frames of 0.01 s.
    // The loop gives up after 1 s of game time.
    const float start = engine::Time::time();
    while (log.empty() && engine::Time::time() - start < 1.0f) Frame(0.01);
    EXPECT_NEAR(engine::Time::time() - start, 0.15f, 0.015f);
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(LoadingTest, ProgressFillsOnRealTimeButFadesOnScaledTime) {
    auto* screen = static_cast<Travion::ProgressLoading*>(LoadingController::LoadingOn(3));
    screen->OnCompleted(Note("done"));
    engine::Time::SetTimeScale(0.0f);
    screen->UpdateProgress(1.0f);
    Frames(5, 0.1);
    EXPECT_EQ(progress->currentProgress(), 1.0f);
    // Game time stands still, so 2 s more of frames bring no callback although the bar is full.
    // With the scale back at 1, 20 frames of 0.02 s give 0.4 s, more than the 0.15 s fade needs.
    Frames(20, 0.1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(LoadingController::IsShow());
    engine::Time::SetTimeScale(1.0f);
    Frames(20, 0.02);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(LoadingTest, TransparentShieldBlocksInputWhileACommandRuns) {
    engine::GameObject* es = engine::GameObject::Create("EventSystem");
    es->AddComponent<engine::EventSystem>();
    es->AddComponent<engine::StandaloneInputModule>();
    engine::GameObject* canvasObject = engine::GameObject::Create("Menu");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    auto* rect = engine::GameObject::Create("Button", canvasObject->transform())
                     ->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1080, 1920});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Frame();

    input->Tap(Now() + 1, {540, 960});
    Frames(3);
    EXPECT_EQ(clicks, 1);

    // Slows the load so that the command is still running when the second tap comes: the shield is
    // on after 2 frames and off after 2 + 3 + 25 = 30.
    engine::Addressables::Simulate("ScreenA", {20, {}, {}});
    Add<ScreenA>()->Build();
    Frames(2);
    ASSERT_TRUE(ShieldOn());
    EXPECT_TRUE(LoadingController::instance()->transparent()->enabled());
    input->Tap(Now() + 1, {540, 960});
    Frames(3);
    EXPECT_EQ(clicks, 1) << "the shield took the tap";
    Frames(25);
    EXPECT_FALSE(ShieldOn());
    input->Tap(Now() + 1, {540, 960});
    Frames(3);
    EXPECT_EQ(clicks, 2);
}
