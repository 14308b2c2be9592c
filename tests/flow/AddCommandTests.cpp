/*
 * Drives the add command through the running flow and checks what it leaves behind: the instance
 * and its container, the UI stack, the callbacks and their order. A test queues commands with
 * Build and then advances frames, since the work is done by the runtime step and not by Build
 * itself. Listeners and completion callbacks write to one shared log, so comparing the whole log
 * checks both order and the absence of extra calls. Failures are simulated or configured before
 * the frames that meet them, and are expected to end in a completion with "none" so that the queue
 * can move on.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "flow/Runtime/Elements/ElementsRuntimeManager.h"
#include "flow/Runtime/Loading/FadeLoading.h"

using namespace flowtest;
using Travion::ActiveHandleStatus;

// Starts the flow once the base fixture is ready, so tests can queue commands straight away.
class AddCommandTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        StartFlow();
    }
    // Runs frames, recording the frame of each logged entry.
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            // One frame may add several log entries, and each gets the same frame number: three
            // new entries push Now() three times. The numbers line up with the log only while all
            // frames that log go through RunFrames and the log is not cleared.
            Frame();
            while (frames.size() < log.size()) frames.push_back(Now());
        }
    }
    std::vector<int64_t> frames;  // frame of each log entry
};

TEST_F(AddCommandTest, CompletionThenOnActiveThenPayloadInTheRetiringStep) {
    Listen<ScreenA>("A");
    auto add = Add<ScreenA>();
    add->SetActiveData(std::any(7));
    add->SetOnCompleted(Completion("A"));
    add->Build();
    RunFrames(6);
    ASSERT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)", "A.OnActive", "A.OnActiveWithData(7)"}));
    // Frame numbers never go down along the log, so equal first and last entries also cover the
    // one between them.
    EXPECT_EQ(frames[0], frames[2]) << "all three in one runtime step";
    engine::GameObject* instance = a->runtimeInstance.Get();
    ASSERT_TRUE(instance);
    EXPECT_TRUE(instance->activeSelf());
    EXPECT_EQ(instance->transform()->parent(), runtime()->uiElementContainer.Get());
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(AddCommandTest, WorldElementGoesUnderTheWorldContainerAndIntoTheLiveList) {
    Add<WorldObject>()->Build();
    Frames(6);
    ASSERT_TRUE(world->runtimeInstance);
    EXPECT_EQ(world->runtimeInstance->transform()->parent(), runtime()->elementContainer.Get());
    // World elements are looked up through the live list and stay out of the UI stack, whose size
    // remains 0.
    EXPECT_EQ(Travion::ElementsRuntimeManager::GetElement(&Type<WorldObject>()), world);
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(AddCommandTest, PreloadKeepsTheInstanceHiddenAndALaterAddShowsItWithoutLoading) {
    Listen<ScreenA>("A");
    auto preload = Add<ScreenA>();
    preload->SetPreload(true);
    preload->SetOnCompleted(Completion("preload"));
    preload->Build();
    Frames(6);
    // A preload reports its element as completed but must not raise OnActive, because the instance
    // stays inactive and off the stack.
    EXPECT_EQ(log, (std::vector<std::string>{"preload.completed(ScreenA)"}));
    engine::GameObject* instance = a->runtimeInstance.Get();
    ASSERT_TRUE(instance);
    EXPECT_FALSE(instance->activeSelf());
    EXPECT_EQ(StackSize(), 0u);

    // A second preload finds the instance: completion with none.
    auto again = Add<ScreenA>();
    again->SetPreload(true);
    again->SetOnCompleted(Completion("again"));
    again->Build();
    Frames(3);
    EXPECT_EQ(log.back(), "again.completed(none)");

    log.clear();
    auto show = Add<ScreenA>();
    show->SetOnCompleted(Completion("show"));
    show->Build();
    Frame();  // dequeued
    Frame();  // activated and retired in the same step: no load
    EXPECT_EQ(log, (std::vector<std::string>{"show.completed(ScreenA)", "A.OnActive"}));
    // The same pointer as after the preload shows that the hidden instance was reused, not loaded
    // again.
    EXPECT_EQ(a->runtimeInstance.Get(), instance);
    EXPECT_TRUE(instance->activeSelf());
}

TEST_F(AddCommandTest, ReActivationMovesTheScreenToTheTopWhenAllowed) {
    Add<ScreenA>()->Build();
    Add<ScreenB>()->Build();
    Frames(8);
    ASSERT_EQ(StackSize(), 2u);
    // Listening starts after both screens are up, so the log holds only the callbacks of the
    // re-activation. The old activation is released first, and then the usual completion, OnActive
    // and payload follow.
    Listen<ScreenA>("A");
    auto again = Add<ScreenA>();
    again->SetActiveData(std::any(3));
    again->SetOnCompleted(Completion("A"));
    again->Build();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnRelease(true)", "A.completed(ScreenA)", "A.OnActive",
                                             "A.OnActiveWithData(3)"}));
    EXPECT_EQ(Travion::UIElementsRuntimeManager::GetTopElement(), &Type<ScreenA>());
    // The order is checked both on the element's record and on the canvas of its instance, as the
    // two must agree.
    EXPECT_EQ(a->currentSortingOrder, 10);
    EXPECT_EQ(a->runtimeInstance->GetComponent<engine::Canvas>()->sortingOrder(), 10);
}

TEST_F(AddCommandTest, ReActivationRefusedLogsTheWarningAndCompletesWithNone) {
    engine::ScopedLogCapture capture;
    Add<ScreenA>()->Build();
    Frames(6);
    // Refusal applies to an element that already exists, so the flag is cleared after the first
    // add has gone through. The log then shows neither a release nor an activation.
    a->canReActive = false;
    Listen<ScreenA>("A");
    auto again = Add<ScreenA>();
    again->SetOnCompleted(Completion("A"));
    again->Build();
    Frames(3);
    EXPECT_TRUE(
        capture->Contains(engine::LogType::Warning,
                          "Travion: Element already exists, to re active please adjust in manager editor"));
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(none)"}));
}

TEST_F(AddCommandTest, MissingOrExcludedClassLogsAndCompletesWithNoneThenTheQueueGoesOn) {
    engine::ScopedLogCapture capture;
    Listen<MissingScreen>("M");
    auto missing = Add<MissingScreen>();
    missing->SetOnCompleted(Completion("M"));
    missing->Build();
    // An element left out of the build is treated like one that was never registered: same error
    // text, same completion with "none".
    b->includeInBuild = false;
    auto excluded = Add<ScreenB>();
    excluded->SetOnCompleted(Completion("B"));
    excluded->Build();
    Frame();
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Travion: Element type MissingScreen not exits"));
    EXPECT_EQ(log, (std::vector<std::string>{"M.completed(none)"}));
    Frame();  // retired; the next one starts in the same frame
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Travion: Element type ScreenB not exits"));
    EXPECT_EQ(log.back(), "B.completed(none)");
}

TEST_F(AddCommandTest, LoadingScreenIsShownFirstAndTheLoadWaitsForItsFadeIn) {
    // The loading id is the index into this list, so entry 2 must be the fade controller for the
    // cast to hold.
    auto* fade =
        static_cast<Travion::FadeLoading*>(Travion::LoadingController::instance()->controllers[2].Get());
    auto add = Add<ScreenA>();
    add->SetLoadingId(2);
    add->SetOnCompleted(Completion("A"));
    add->Build();
    Frames(3);
    EXPECT_TRUE(fade->isShow());
    EXPECT_FALSE(a->runtimeInstance) << "the load waits for the cover";
    Frames(20);  // 0.3 s of fade-in plus the load
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)"}));
    // Hiding takes time as well, so the screen is still fading out when the completion has been
    // logged and is gone only after the further frames.
    EXPECT_TRUE(fade->isHiding()) << "the add's result hides its loading screen";
    Frames(20);
    EXPECT_FALSE(fade->isShow());
}

TEST_F(AddCommandTest, BadLoadingIdIsLoggedAndTheAssetLoadsAtOnce) {
    engine::ScopedLogCapture capture;
    auto add = Add<ScreenA>();
    add->SetLoadingId(9);
    add->SetOnCompleted(Completion("A"));
    add->Build();
    Frames(6);
    // An unknown id costs only the cover: the error is logged and the add still completes with its
    // element.
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Travion: Loading controller not exits id 9"));
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)"}));
}

TEST_F(AddCommandTest, LoadFailureCompletesWithNoneAndReleasesTheOperation) {
    // Set before the add is built, so that the load runs into the failure.
    engine::Addressables::Simulate("ScreenA", {1, std::string("broken"), {}});
    auto add = Add<ScreenA>();
    add->SetOnCompleted(Completion("A"));
    add->Build();
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(none)"}));
    // A failed load must not leave its operation held by the reference, and nothing reaches the
    // stack.
    EXPECT_FALSE(a->reference.IsValid());
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(AddCommandTest, InstanceGoneWithoutReleaseWarnsThenLoadsAFreshOne) {
    engine::ScopedLogCapture capture;
    Add<WorldObject>()->Build();
    Frames(6);
    // Destroying the object directly bypasses the release command, so the asset reference is still
    // valid when the next add finds no instance. That mismatch is what the warning reports before
    // a new instance is loaded.
    engine::Object::DestroyImmediate(world->runtimeInstance.Get());
    auto again = Add<WorldObject>();
    again->SetOnCompleted(Completion("W"));
    again->Build();
    Frames(6);
    EXPECT_TRUE(capture->Contains(engine::LogType::Warning, "Travion: Reference isValid: WorldObject"));
    EXPECT_EQ(log, (std::vector<std::string>{"W.completed(WorldObject)"}));
    EXPECT_TRUE(world->runtimeInstance);
}

TEST_F(AddCommandTest, SceneWithAnActiveHandleWaitsForActivationThenCompletesWithTheScene) {
    engine::Addressables::Simulate("SceneElement", {4, {}, {}});
    Listen<SceneElement>("S");
    auto add = Add<SceneElement>();
    add->SetOnCompleted(Completion("S"));
    // Asking for a handle before Build is what makes the scene wait for activation; without one it
    // is activated as soon as it has loaded. The callbacks below capture locals by reference, so
    // these must live until the last frame of the test.
    const auto handle = add->GetActiveHandle();
    std::vector<ActiveHandleStatus> results;
    handle->OnLoadResult.Add([&](ActiveHandleStatus status) { results.push_back(status); });
    std::string completedScene;
    handle->OnCompleted.Add([&](const engine::SceneInstance& loaded) {
        completedScene = loaded.scene().name();
        log.push_back("handle.completed");
    });
    EXPECT_EQ(handle->Progress(), 0.0f);
    add->Build();
    Frames(3);
    EXPECT_GE(handle->Progress(), 0.0f);
    EXPECT_LT(handle->Progress(), 1.0f);
    Frames(5);
    // Loading and completing are separate stages. The load result and full progress arrive first,
    // while the log stays empty until the scene is activated.
    ASSERT_EQ(results, (std::vector<ActiveHandleStatus>{ActiveHandleStatus::Succeeded}));
    EXPECT_EQ(handle->Progress(), 1.0f);
    EXPECT_TRUE(log.empty());
    Frames(10);
    EXPECT_TRUE(ShieldOn()) << "the queue waits for ActiveScene";
    EXPECT_FALSE(engine::GameObject::Find("RootA")) << "dormant until activated";

    EXPECT_TRUE(handle->ActiveScene());
    Frames(4);
    EXPECT_EQ(completedScene, kTestScene);
    // The handle's own callback runs before the command's completion, and OnActive comes last.
    EXPECT_EQ(
        log, (std::vector<std::string>{"handle.completed", "S.completed(SceneElementHandle)", "S.OnActive"}));
    EXPECT_TRUE(engine::GameObject::Find("RootA"));
    EXPECT_FALSE(ShieldOn());
    EXPECT_FALSE(handle->ActiveScene()) << "a scene activates once";
}

TEST_F(AddCommandTest, ActiveHandleOfAFailedSceneLoadTurnsFailed) {
    engine::Addressables::Simulate("SceneElement", {1, std::string("no scene"), {}});
    auto add = Add<SceneElement>();
    add->SetOnCompleted(Completion("S"));
    const auto handle = add->GetActiveHandle();
    std::vector<ActiveHandleStatus> results;
    handle->OnLoadResult.Add([&](ActiveHandleStatus status) { results.push_back(status); });
    add->Build();
    Frames(6);
    EXPECT_EQ(results, (std::vector<ActiveHandleStatus>{ActiveHandleStatus::Failed}));
    EXPECT_EQ(log, (std::vector<std::string>{"S.completed(none)"}));
    // There is no scene to activate after a failure, so the call is refused. The shield must also
    // be off, or the failed load would go on blocking the queue.
    EXPECT_FALSE(handle->ActiveScene());
    EXPECT_FALSE(ShieldOn());
}

// The counterpart of the handle tests: no activation call is made, yet the scene's root object can
// be found and the element is in the live list.
TEST_F(AddCommandTest, SceneWithoutAHandleIsActivatedOnLoad) {
    Add<SceneElement>()->Build();
    Frames(6);
    ASSERT_TRUE(scene->runtimeInstance);
    EXPECT_TRUE(engine::GameObject::Find("RootA"));
    EXPECT_EQ(Travion::ElementsRuntimeManager::GetElement(&Type<SceneElement>()), scene);
}
