/*
 * Checks the show and hide animations of screens and how a release waits for them. SetUp puts
 * three templates into the catalog: A scales its SafeView, B fades its CanvasGroup, and C has a
 * canvas whose hide the test ends by hand. Open runs until OnActive, when a timed show has just
 * taken its start pose; SecondsUntil and ReleaseAndTime then step frames, call a per-frame check
 * and measure game time. Show-completed events go into the shared log, which the loops also use to
 * see that a show has ended.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "app/flow/ScreenTemplates.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/Runtime/Components/BubbleUIAnimation.h"
#include "flow/Runtime/Components/FadeUIAnimation.h"
#include "flow/Runtime/Components/TravionUICanvasWithAnimation.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Observer/FlowEventListener.h"

using namespace flowtest;
using app::flow::ScreenAnimation;
using Travion::GameCommand;

namespace {

// Most duration checks allow 1.5 of these frames, so an animation may end a frame early or late.
constexpr double kFrame = 1.0 / 60.0;

// A canvas whose show ends at once and whose hide ends when the test says so.
class ManualAnimatedCanvas final : public Travion::TravionUICanvasWithAnimation {
public:
    std::vector<std::string>* log = nullptr;  // shared with the test
    void FinishHide() { OnHideCompleted(); }

protected:
    void OnShow() override {
        // Logged before completing, since OnShowCompleted raises the event that writes the next
        // log entry.
        log->push_back(std::string("OnShow canvas ") + (GetCanvas()->enabled() ? "on" : "off"));
        OnShowCompleted();
    }
    // Leaves out OnHideCompleted, so a release stays waiting until FinishHide is called or the
    // screen is disabled.
    void OnHide() override { log->push_back("OnHide"); }
};

}  // namespace

// Screen A pops in by scale, screen B fades, screen C has an animated canvas. Each screen's "Content"
// child is switched on by an editor-bound show-completed entry.
class ScreenAnimationTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        auto& catalog = engine::Addressables::Catalog();
        catalog.AddTemplate("ScreenA", app::flow::ScreenTemplate("ScreenA", Type<ScreenA>(),
                                                                 ScreenAnimation::Bubble, StartsContent()));
        catalog.AddTemplate(
            "ScreenB",
            app::flow::ScreenTemplate("ScreenB", Type<ScreenB>(), ScreenAnimation::Fade,
                                      [this](engine::GameObject& root, engine::RectTransform&) {
                                          // Read when the screen is built, not in SetUp, so a test
                                          // can set configureFade any time before it opens
                                          // ScreenB.
                                          if (configureFade)
                                              configureFade(*root.GetComponent<Travion::FadeUIAnimation>());
                                      }));
        catalog.AddTemplate("ScreenC", engine::Prefab{"ScreenC", [this](engine::GameObject& root) {
                                                          root.AddComponent<engine::RectTransform>();
                                                          // The Canvas must be there when OnShow asks
                                                          // GetCanvas() for it. The log pointer is set in this
                                                          // build step as well, because OnShow writes through
                                                          // it without a null check.
                                                          root.AddComponent<engine::Canvas>();
                                                          auto* canvas =
                                                              root.AddComponent<ManualAnimatedCanvas>();
                                                          canvas->element = c;
                                                          canvas->log = &log;
                                                      }});
        StartFlow();
        auto ui = Travion::FlowObservable::UIEvent<ScreenA>();
        ui->OnShowCompleted.Add([this] { log.push_back("A.OnShowCompleted"); });
        Travion::FlowObservable::UIEvent<ScreenB>()->OnShowCompleted.Add(
            [this] { log.push_back("B.OnShowCompleted"); });
        Travion::FlowObservable::UIEvent<ScreenC>()->OnShowCompleted.Add(
            [this] { log.push_back("C.OnShowCompleted"); });
    }

    // A hidden "Content" child that the show-completed event switches on.
    app::flow::ScreenContent StartsContent() {
        return [this](engine::GameObject&, engine::RectTransform& safeView) {
            engine::GameObject* content = engine::GameObject::Create("Content", safeView.transform());
            // Starts inactive, so finding it active proves that the listener's entry ran.
            content->SetActive(false);
            auto* listener = safeView.gameObject()->AddComponent<Travion::FlowEventListener>();
            listener->element = a;
            // The raw pointer is held by a listener on the content's own parent, so both belong to
            // the same screen instance.
            listener->AddEntry<Travion::FlowEventListener::OnShowCompletedEntry>()->callback.Add(
                [content] { content->SetActive(true); });
        };
    }

    // Adds the screen and runs 1/60 s frames until its OnActive; answers the instance.
    template <class T>
    engine::GameObject* Open(const std::string& label) {
        bool active = false;
        const auto token = Travion::FlowObservable::Event<T>()->OnActive.Add([&active] { active = true; });
        GameCommand::Add<T>().Build();
        // Stops in the very frame of OnActive, so callers can still look at the start pose.
        for (int i = 0; i < 20 && !active; ++i) Frame(kFrame);
        // The handler writes to a local variable and has to go before this function returns.
        Travion::FlowObservable::Event<T>()->OnActive.Remove(token);
        EXPECT_TRUE(active) << label;
        return ElementOf<T>()->runtimeInstance.Get();
    }
    Travion::OnReleaseCommandCompleted Released(const std::string& label) {
        return [this, label](bool released) { log.push_back(label + (released ? "(true)" : "(false)")); };
    }
    template <class T>
    T* ElementOf() {
        if constexpr (std::is_same_v<T, ScreenA>) return a;
        if constexpr (std::is_same_v<T, ScreenB>) return b;
        if constexpr (std::is_same_v<T, ScreenC>) return c;
    }
    // Builds the release and runs 1/60 s frames until its completion; answers the seconds from the
    // frame of OnHide to the completion.
    template <class T>
    float ReleaseAndTime(const std::function<void()>& eachFrame = {}) {
        double hideAt = -1;
        // Takes the time and leaves the release handle alone, so letting the release go on is up
        // to the animation.
        const auto token = Travion::FlowObservable::UIEvent<T>()->OnHide.Add(
            [&hideAt](const auto&) { hideAt = engine::Time::timeAsDouble(); });
        bool released = false;
        GameCommand::Release<T>().OnCompleted([&released](bool) { released = true; }).Build();
        for (int i = 0; i < 120 && !released; ++i) {
            Frame(kFrame);
            if (!released && eachFrame) eachFrame();
        }
        Travion::FlowObservable::UIEvent<T>()->OnHide.Remove(token);
        EXPECT_TRUE(released);
        return static_cast<float>(engine::Time::timeAsDouble() - hideAt);
    }
    // Runs 1/60 s frames until the log holds the entry; answers the seconds that passed.
    float SecondsUntil(const std::string& entry, const std::function<void()>& eachFrame = {}) {
        const double start = engine::Time::timeAsDouble();
        // An entry already in the log ends the loop before its first frame and gives 0. The limit
        // is 120 frames, or 2 s.
        for (int i = 0; i < 120 && std::find(log.begin(), log.end(), entry) == log.end(); ++i) {
            Frame(kFrame);
            if (eachFrame) eachFrame();
        }
        EXPECT_NE(std::find(log.begin(), log.end(), entry), log.end()) << entry;
        return static_cast<float>(engine::Time::timeAsDouble() - start);
    }
    static engine::Transform* SafeView(engine::GameObject* screen) {
        return screen->transform()->Find("SafeView");
    }
    static float Alpha(engine::GameObject* screen) {
        return screen->GetComponent<engine::CanvasGroup>()->alpha();
    }

    std::function<void(Travion::FadeUIAnimation&)> configureFade;  // applied to screen B's fade when built
};

TEST_F(ScreenAnimationTest, DefaultBubbleCurvePassesThroughItsKeysAndOvershoots) {
    const engine::AnimationCurve curve = Travion::BubbleUIAnimation::DefaultCurve();
    ASSERT_EQ(curve.length(), 5);
    EXPECT_NEAR(curve.Evaluate(0.0f), 0.002441406f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(0.1966633f), 1.066512f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(0.879574f), 0.8086627f, 1e-5f);
    // The curve does not end on exactly 1: as a scale this is 0.9 + 0.1 * 1.004486 = 1.00045, so a
    // show that ends at 1 has to set that value itself.
    EXPECT_NEAR(curve.Evaluate(1.001953f), 1.004486f, 1e-5f);
    EXPECT_GT(curve.Evaluate(0.35f), 1.066512f) << "the Hermite segment rises between its keys";
    EXPECT_EQ(curve[2].inTangent, -1.172683f);
    EXPECT_EQ(curve[2].outTangent, -1.172683f);
}

TEST_F(ScreenAnimationTest, BubbleShowFollowsTheCurveFromTheStartScaleAndEndsAtOneWithShowCompleted) {
    engine::GameObject* screen = Open<ScreenA>("A");
    engine::Transform* view = SafeView(screen);
    EXPECT_EQ(view->localScale(), engine::Vector3(0.9f, 0.9f, 1.0f)) << "start pose set at OnActive";
    EXPECT_FALSE(view->Find("Content")->gameObject()->activeSelf());

    const engine::AnimationCurve curve = Travion::BubbleUIAnimation::DefaultCurve();
    float t = 0.0f;
    float highest = 0.0f;
    int frames = 0;
    while (frames < 30 && log.empty()) {
        ++frames;
        Frame(kFrame);  // the routine waited one frame: it steps from the first frame after OnActive
        // The test keeps its own clock beside the animation: 1/60 s over 0.25 s adds about 0.067 a
        // frame, so 15 frames reach 1.
        t += engine::Time::deltaTime() / 0.25f;
        // In the completing frame the scale is set to 1 and no longer follows the curve, so the
        // comparison is left out.
        if (!log.empty()) break;
        const engine::Vector3 scale = view->localScale();
        EXPECT_NEAR(scale.x, 0.9f + 0.1f * curve.Evaluate(t), 1e-5f) << "frame " << frames;
        EXPECT_EQ(scale.x, scale.y);
        EXPECT_EQ(scale.z, 1.0f);
        highest = std::max(highest, scale.x);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnShowCompleted"}));
    // The scale passes 1 wherever the curve does: at the key of 1.066512 it is 0.9 + 0.1 *
    // 1.066512 = 1.00665.
    EXPECT_GT(highest, 1.0f) << "the pop-in overshoots";
    EXPECT_EQ(view->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_NEAR(frames * kFrame, 0.25, 1.5 * kFrame);
    EXPECT_TRUE(view->Find("Content")->gameObject()->activeSelf()) << "show-completed started the content";
}

TEST_F(ScreenAnimationTest, BubbleHideMovesNothingAndTheReleaseWaitsItsDuration) {
    engine::GameObject* screen = Open<ScreenA>("A");
    SecondsUntil("A.OnShowCompleted");
    engine::Transform* view = SafeView(screen);
    const float seconds = ReleaseAndTime<ScreenA>([&] {
        // view belongs to the instance, so it must not be read once that is gone.
        if (!a->runtimeInstance) return;
        EXPECT_EQ(view->localScale(), engine::Vector3(1.0f, 1.0f, 1.0f));
        EXPECT_EQ(StackSize(), 1u) << "the release waits for the hide";
        EXPECT_TRUE(ShieldOn());
    });
    // 0.15 s and one frame make ten frames; 9 to 11 pass.
    EXPECT_NEAR(seconds, 0.15f + kFrame, 1.5 * kFrame);
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(ScreenAnimationTest, FadeShowsAndHidesOverItsDurations) {
    // A hide time unlike the 0.3 s of the show tells the two settings apart. It is set before Open
    // because the template applies it while building.
    configureFade = [](Travion::FadeUIAnimation& fade) { fade.durationHide = 0.2f; };
    engine::GameObject* screen = Open<ScreenB>("B");
    EXPECT_EQ(Alpha(screen), 0.0f);
    float t = 0.0f;
    int frames = 0;
    const float shown = SecondsUntil("B.OnShowCompleted", [&] {
        ++frames;
        t += engine::Time::deltaTime() / 0.3f;
        // The event fills the log in the last frame, where alpha is 1 and t may have gone past it.
        if (log.empty()) {
            EXPECT_NEAR(Alpha(screen), t, 1e-5f) << "frame " << frames;
        }
    });
    EXPECT_NEAR(shown, 0.3f, 1.5 * kFrame);
    EXPECT_EQ(Alpha(screen), 1.0f);

    float previous = 1.0f;
    int falling = 0;
    const float hidden = ReleaseAndTime<ScreenB>([&] {
        if (!b->runtimeInstance) return;
        const float alpha = Alpha(screen);
        EXPECT_LE(alpha, previous);
        if (alpha < previous) ++falling;
        previous = alpha;
    });
    EXPECT_NEAR(hidden, 0.2f + kFrame, 1.5 * kFrame);
    // 0.2 s holds 12 frames; 11 leaves room for the one in which the release completes, as the
    // per-frame check is not called then.
    EXPECT_GE(falling, 11) << "the alpha fell frame by frame";
}

TEST_F(ScreenAnimationTest, FadeWithZeroDurationsShowsAndHidesAtOnce) {
    configureFade = [](Travion::FadeUIAnimation& fade) {
        fade.durationShow = 0.0f;
        fade.durationHide = 0.0f;
    };
    Listen<ScreenB>("B");
    engine::GameObject* screen = Open<ScreenB>("B");
    EXPECT_EQ(log, (std::vector<std::string>{"B.OnActive", "B.OnShowCompleted"})) << "in the OnActive step";
    EXPECT_EQ(Alpha(screen), 1.0f);
    log.clear();
    GameCommand::Release<ScreenB>().Build();
    // Two frames are what a release without a hide handler takes as well, so a zero hide adds no
    // wait.
    Frames(2, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"B.OnRelease(false)"}));
}

TEST_F(ScreenAnimationTest, WithIgnoreTimeScaleBothAnimationsRunAtRealSpeedWhileGameTimeIsFrozen) {
    configureFade = [](Travion::FadeUIAnimation& fade) { fade.ignoreTimeScale = true; };
    // Replaces the ScreenA template from SetUp before an instance is built from it.
    engine::Addressables::Catalog().AddTemplate(
        "ScreenA",
        app::flow::ScreenTemplate("ScreenA", Type<ScreenA>(), ScreenAnimation::Bubble,
                                  [](engine::GameObject& root, engine::RectTransform&) {
                                      root.GetComponent<Travion::BubbleUIAnimation>()->ignoreTimeScale = true;
                                  }));
    engine::Time::SetTimeScale(0.0f);
    Open<ScreenA>("A");
    Open<ScreenB>("B");
    // 30 frames are 0.5 s of real time, longer than either show, while game time stands still. A
    // was opened first and has the shorter show, so it finishes first.
    for (int i = 0; i < 30; ++i) Frame(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnShowCompleted", "B.OnShowCompleted"}));
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ScreenAnimationTest, AScreenReleasedDuringItsShowHidesWhileTheShowRunsToItsEnd) {
    engine::GameObject* screen = Open<ScreenB>("B");
    Frames(6, kFrame);
    bool released = false;
    // Comes six frames, or 0.1 s, into a fade of 0.3 s. The hide does not cancel the show:
    // B.OnShowCompleted still arrives, and the release has not completed by then.
    GameCommand::Release<ScreenB>().OnCompleted([&released](bool) { released = true; }).Build();
    SecondsUntil("B.OnShowCompleted");
    EXPECT_FALSE(released) << "the hide is still running";
    EXPECT_TRUE(screen->activeSelf());
    for (int i = 0; i < 30 && !released; ++i) Frame(kFrame);
    EXPECT_TRUE(released);
}

TEST_F(ScreenAnimationTest, AScreenDisabledWhileItsReleaseWaitsOnItsHideLetsTheQueueGoOn) {
    struct Case {
        const char* what;
        std::function<engine::GameObject*()> open;
        std::function<void()> release;
    };
    const Case cases[] = {
        {"bubble", [this] { return Open<ScreenA>("A"); },
         [this] { GameCommand::Release<ScreenA>().OnCompleted(Released("released")).Build(); }},
        {"fade", [this] { return Open<ScreenB>("B"); },
         [this] { GameCommand::Release<ScreenB>().OnCompleted(Released("released")).Build(); }},
        {"animated canvas", [this] { return Open<ScreenC>("C"); },
         [this] { GameCommand::Release<ScreenC>().OnCompleted(Released("released")).Build(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        engine::GameObject* screen = c.open();
        Frames(30, kFrame);  // the show has ended
        c.release();
        // Queued behind the release as a probe: it cannot complete while the release still blocks
        // the queue.
        GameCommand::Add<ScreenA>().OnCompleted(Completion("next")).Build();
        // Three frames are 0.05 s, shorter than the 0.15 s bubble hide. The animated canvas would
        // go on waiting, since FinishHide is not called here.
        Frames(3, kFrame);
        EXPECT_EQ(std::count(log.begin(), log.end(), "released(true)"), 0) << "waiting for the hide";
        screen->SetActive(false);
        Frames(6, kFrame);
        EXPECT_EQ(std::count(log.begin(), log.end(), "released(true)"), 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "next.completed(ScreenA)"), 1) << "the queue went on";
        GameCommand::Release<ScreenA>().Build();
        Frames(30, kFrame);
        // A leftover screen would spoil the next case, so the test stops here if the stack is not
        // empty.
        ASSERT_EQ(StackSize(), 0u);
    }
}

TEST_F(ScreenAnimationTest, AnimatedCanvasShowsOnceSetUpAndItsReleaseWaitsForTheHide) {
    engine::GameObject* screen = Open<ScreenC>("C");
    // The word "on" shows that the canvas was already enabled when OnShow ran.
    EXPECT_EQ(log, (std::vector<std::string>{"OnShow canvas on", "C.OnShowCompleted"}));
    log.clear();
    bool released = false;
    GameCommand::Release<ScreenC>().OnCompleted([&released](bool) { released = true; }).Build();
    Frames(5, kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"OnHide"}));
    EXPECT_FALSE(released);
    auto* canvas = screen->GetComponent<ManualAnimatedCanvas>();
    // Completes the release inside the call, with no frame before the check.
    canvas->FinishHide();
    EXPECT_TRUE(released);
    canvas->FinishHide();  // a handle is used once
    Frames(2, kFrame);
    EXPECT_EQ(StackSize(), 0u);
}
