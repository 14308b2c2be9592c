/*
 * Exercises the GameCommand facade from builder to result. A builder makes a command and sets its
 * fields, and nothing is queued until Build. Some tests inspect such unqueued commands, while
 * others start the flow, run frames and compare the log of completions and element events. The
 * queue advances in order, so a locked flow or a scene waiting for activation holds back what was
 * built later. Loading screens are reached by id through the same facade, with or without a
 * running flow.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/input/KeyCode.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/DisplayLoading.h"
#include "flow/Runtime/Loading/FadeLoading.h"
#include "flow/Runtime/Loading/InertLoading.h"
#include "flow/Runtime/Loading/ProgressLoading.h"

using namespace flowtest;
using Travion::GameCommand;
using Travion::LoadingController;

class GameCommandTest : public FlowFixture {
protected:
    // Enough frames for a queued command (with a template load) to be retired.
    static void Settle() { Frames(6); }
    // The release counterpart of the fixture's Completion: it records the flag that the command
    // reports.
    Travion::OnReleaseCommandCompleted Released(const std::string& label) {
        return [this, label](bool released) {
            log.push_back(label + ".released(" + (released ? "true" : "false") + ")");
        };
    }
    static std::shared_ptr<Travion::Command> Current() {
        std::shared_ptr<Travion::Command> current;
        // GetInfo answers in two ways: the running command through the reference, used here, and
        // the queue as its result, used by Queued.
        Travion::TravionRuntimeController::GetInfo(current);
        return current;
    }
    static size_t Queued() {
        std::shared_ptr<Travion::Command> current;
        return Travion::TravionRuntimeController::GetInfo(current).size();
    }
};

TEST_F(GameCommandTest, EachFacadeOperationMakesTheCommandKindOfItsElementClassUnqueued) {
    struct Case {
        const char* what;
        std::shared_ptr<Travion::Command> command;
        const char* kind;
    };
    // Made before StartFlow, which shows that builders need no running flow to choose the command
    // kind.
    const Case cases[] = {
        {"Add of a UI class", GameCommand::Add<ScreenA>().command(), "AddUICommand"},
        {"Add of a world class", GameCommand::Add<WorldObject>().command(), "AddTravionCommand"},
        {"Add of a scene class", GameCommand::Add<SceneElement>().command(), "AddTravionCommand"},
        {"Load", GameCommand::Load<ScreenA>().command(), "LoadCommand"},
        {"Release of a UI class", GameCommand::Release<ScreenA>().command(), "ReleaseUIElementCommand"},
        {"Release of a world class", GameCommand::Release<WorldObject>().command(), "ReleaseElementCommand"},
        {"Release by type", GameCommand::Release(Type<ScreenB>()).command(), "ReleaseUIElementCommand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The info text starts with the kind followed by a colon, so cutting at the first colon
        // leaves, for example, "LoadCommand".
        EXPECT_EQ(c.command->GetInfo().substr(0, c.command->GetInfo().find(':')), c.kind);
        EXPECT_FALSE(c.command->isRelease());
    }
    EXPECT_EQ(Queued(), 0u) << "nothing is queued before Build";

    // Started after the commands exist, so one that had queued itself would run in these frames
    // and show on the stack or as current.
    StartFlow();
    Frames(5);
    EXPECT_EQ(StackSize(), 0u);
    EXPECT_EQ(Current(), nullptr);
}

TEST_F(GameCommandTest, AddBuildersSetTheirFieldsAndTheLastPayloadAndCallbackWin) {
    const auto fresh = GameCommand::Add<ScreenA>();
    // The screens have ids from 0 up, so the default of -1 selects none of them.
    EXPECT_EQ(fresh.command()->loadingId(), -1);
    EXPECT_FALSE(fresh.command()->isPreload());
    EXPECT_FALSE(fresh.command()->activeData().has_value());
    EXPECT_EQ(fresh.command()->activeHandle(), nullptr);

    std::shared_ptr<Travion::ReferenceActiveHandle> first;
    std::shared_ptr<Travion::ReferenceActiveHandle> second;
    // Each setter is called twice where possible: payload 2 replaces 1, whereas the second handle
    // request returns the handle made by the first.
    const auto add = GameCommand::Add<SceneElement>()
                         .LoadingID(1)
                         .ActiveData(1)
                         .ActiveData(2)
                         .GetActiveHandle(first)
                         .GetActiveHandle(second);
    EXPECT_EQ(add.command()->loadingId(), 1);
    EXPECT_EQ(std::any_cast<int>(add.command()->activeData()), 2);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second) << "one handle per command";
    EXPECT_EQ(first->status(), Travion::ActiveHandleStatus::None);
    EXPECT_EQ(add.command()->activeHandle(), first);
    EXPECT_TRUE(GameCommand::Add<ScreenA>().Preload().command()->isPreload());

    // The load-command hands out its own handle and leaves the activation to the caller.
    const auto load = GameCommand::Load<ScreenA>();
    // The builder exposes a more general command type. The cast relies on Load making a
    // LoadCommand, as the kinds test above checks.
    auto* loadCommand = static_cast<Travion::LoadCommand*>(load.command().get());
    const std::shared_ptr<Travion::ReferenceActiveHandle> own = loadCommand->activeHandle();
    EXPECT_TRUE(loadCommand->autoActive());
    std::shared_ptr<Travion::ReferenceActiveHandle> handed;
    // Asking for the handle also turns off automatic activation, so whoever takes it must activate
    // the element.
    load.GetActiveHandle(handed);
    EXPECT_EQ(handed, own);
    EXPECT_FALSE(loadCommand->autoActive());
}

TEST_F(GameCommandTest, BuiltAddReportsToTheLastCallbackThenRaisesActiveAndThePayload) {
    StartFlow();
    Listen<ScreenA>("A");
    GameCommand::Add<ScreenA>()
        .OnCompleted(Completion("first"))
        .ActiveData(7)
        .OnCompleted(Completion("A"))
        .Build();
    Settle();
    // The completion comes before the element events, and the callback labelled "first" is missing
    // because the later one replaced it.
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)", "A.OnActive", "A.OnActiveWithData(7)"}));
    EXPECT_EQ(StackSize(), 1u);

    log.clear();
    GameCommand::Release<ScreenA>().OnCompleted(Released("A")).Build();
    Settle();
    // The element hears of its release before the command reports success.
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnRelease(false)", "A.released(true)"}));
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(GameCommandTest, PreloadBuilderKeepsTheInstanceHiddenWithoutEvents) {
    StartFlow();
    Listen<ScreenA>("A");
    GameCommand::Add<ScreenA>().Preload().OnCompleted(Completion("A")).Build();
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)"}));
    // Preloading does create the instance, and the completion receives it. It is left inactive and
    // off the stack, so no OnActive is raised.
    ASSERT_TRUE(a->runtimeInstance);
    EXPECT_FALSE(a->runtimeInstance->activeSelf());
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(GameCommandTest, LoadingIdShowsThatScreenFirstAndHidesItWithTheResult) {
    StartFlow();
    // Unchecked cast: index 2 must be the fade screen, which the test of the loading screens by id
    // confirms.
    auto* fade = static_cast<Travion::FadeLoading*>(LoadingController::instance()->controllers[2].Get());
    GameCommand::Add<ScreenA>().LoadingID(2).OnCompleted(Completion("A")).Build();
    Frames(3);
    EXPECT_TRUE(fade->isShow());
    EXPECT_TRUE(log.empty()) << "the load waits for the fade-in";
    // Allows up to 40 frames of 1/60 s, about 0.67 s, but stops as soon as the completion is
    // logged. That is early enough to catch the fade while it is still hiding.
    for (int i = 0; i < 40 && log.empty(); ++i) Frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"A.completed(ScreenA)"}));
    EXPECT_TRUE(fade->isHiding());
}

TEST_F(GameCommandTest, ActiveHandleBuilderHoldsTheQueueUntilTheSceneIsActivated) {
    StartFlow();
    std::shared_ptr<Travion::ReferenceActiveHandle> handle;
    GameCommand::Add<SceneElement>()
        .ActiveData(3)
        .GetActiveHandle(handle)
        .OnCompleted(Completion("S"))
        .Build();
    // Queued behind the scene to show that it does not start while the scene waits.
    GameCommand::Add<ScreenA>().Build();
    Frames(6);
    // Succeeded with progress 1 means loaded and ready, not activated: the completion has not been
    // logged yet.
    ASSERT_EQ(handle->status(), Travion::ActiveHandleStatus::Succeeded);
    EXPECT_EQ(handle->Progress(), 1.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(StackSize(), 0u) << "the queue waits for the activation";
    EXPECT_TRUE(handle->ActiveScene());
    Settle();
    ASSERT_FALSE(log.empty());
    // rfind from position 0 matches at the start alone, so this checks the prefix and leaves the
    // reported instance name open.
    EXPECT_EQ(log.front().rfind("S.completed(", 0), 0u);
    EXPECT_EQ(StackSize(), 1u);
}

TEST_F(GameCommandTest, LockHoldsBuiltCommandsUntilUnlockedAndIgnoresTheBackKey) {
    StartFlow();
    Listen<ScreenA>("A");
    GameCommand::Add<ScreenA>().Build();
    Settle();
    // Drops the events of the setup add, so later entries come from the locked phase or after it.
    log.clear();

    GameCommand::LockFlow();
    GameCommand::Add<ScreenB>().OnCompleted(Completion("B")).Build();
    // ScreenA is on top and listened to, so a back key that got through would log "A.OnKeyBack".
    input->KeyPress(Now() + 1, engine::KeyCode::Escape);
    Frames(5);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Queued(), 1u);

    GameCommand::UnlockFlow();
    Frame();
    EXPECT_NE(Current(), nullptr) << "the queued add starts in the next frame";
    Settle();
    // The key pressed under the lock is not replayed after the unlock, so B's completion is the
    // sole entry.
    EXPECT_EQ(log, (std::vector<std::string>{"B.completed(ScreenB)"}));
}

TEST_F(GameCommandTest, BackKeySwitchIgnoresThenRestoresTheBackKey) {
    StartFlow();
    Listen<ScreenA>("A");
    GameCommand::Add<ScreenA>().Build();
    Settle();
    log.clear();
    // Schedules the key for the next frame and runs that frame, so each call is one complete
    // press.
    auto press = [this] {
        input->KeyPress(Now() + 1, engine::KeyCode::Escape);
        Frame();
    };
    GameCommand::DisableKeyBack();
    press();
    EXPECT_TRUE(log.empty());
    GameCommand::EnableKeyBack();
    press();
    // One entry for two presses: the press made while the key was disabled is lost, not kept for
    // later.
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnKeyBack"}));
}

TEST_F(GameCommandTest, LoadingScreensAreShownAndHiddenById) {
    StartFlow();
    const auto& screens = LoadingController::instance()->controllers;
    for (int id = 0; id < 4; ++id) {
        SCOPED_TRACE(id);
        // An id is the index into the controller list, so the order of that list is part of what
        // callers depend on.
        EXPECT_EQ(GameCommand::LoadingOn(id), screens[static_cast<size_t>(id)].Get());
        EXPECT_TRUE(screens[static_cast<size_t>(id)]->isShow());
        EXPECT_TRUE(LoadingController::IsShow());
        GameCommand::LoadingOff(id);
        Frames(60);  // a fade-out follows its fade-in
        EXPECT_FALSE(LoadingController::IsShow());
    }
    EXPECT_NE(dynamic_cast<Travion::DisplayLoading*>(screens[0].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Travion::DisplayLoading*>(screens[1].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Travion::FadeLoading*>(screens[2].Get()), nullptr);
    EXPECT_NE(dynamic_cast<Travion::ProgressLoading*>(screens[3].Get()), nullptr);
}

TEST_F(GameCommandTest, FadeScreenChainRunsTheShowCallbackWhenCoveredAndTheHideCallbackWhenGone) {
    StartFlow();
    // LoadingOn returns the screen, so time and callback are set after the show has begun.
    GameCommand::LoadingOn(2)->SetTime(0.2f)->OnCompleted([this] { log.push_back("covered"); });
    float seconds = 0;
    // The step is added after each frame, so on exit the sum includes the frame in which the
    // callback ran.
    for (; seconds < 1.0f && log.empty(); seconds += 1.0f / 60.0f) Frame(1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"covered"}));
    // The target is 0.2 + 2/60 = 0.233 s with a tolerance of 0.025 s, so the callback may come
    // after 13, 14 or 15 frames.
    EXPECT_NEAR(seconds, 0.2f + 2.0f / 60.0f, 1.5f / 60.0f);
    GameCommand::LoadingOff(2)->OnCompleted([this] { log.push_back("gone"); });
    // 30 frames of 1/60 s are 0.5 s, well beyond the 0.2 s set for the fade.
    Frames(30, 1.0 / 60.0);
    EXPECT_EQ(log, (std::vector<std::string>{"covered", "gone"}));
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(GameCommandTest, WithoutALoadingControllerTheLoadingScreenDoesNothingAndCompletesAtOnce) {
    // StartFlow is left out, so no loading controller exists. The facade still returns a screen
    // object, which keeps call chains usable, and each callback runs inside OnCompleted itself.
    engine::ScopedLogCapture capture;
    Travion::BaseLoadingTypeController* on = GameCommand::LoadingOn(2);
    ASSERT_NE(on, nullptr);
    on->SetTime(0.3f)->OnCompleted([this] { log.push_back("on"); });
    GameCommand::LoadingOff(2)->OnCompleted([this] { log.push_back("off"); });
    EXPECT_EQ(log, (std::vector<std::string>{"on", "off"}));
    EXPECT_FALSE(on->isShow());
    EXPECT_FALSE(LoadingController::IsShow());
    // A missing controller is not reported as a bad id, unlike an id out of range with the
    // controller present.
    EXPECT_FALSE(capture->Contains(engine::LogType::Error, "Travion: Loading controller not exits id 2"));
}

TEST_F(GameCommandTest, ABadLoadingIdIsLoggedAndAnswersTheInertScreen) {
    StartFlow();
    engine::ScopedLogCapture capture;
    // Ids 0 to 3 exist, so 9 is out of range: it is logged, and the inert screen is returned in
    // place of null.
    Travion::BaseLoadingTypeController* screen = GameCommand::LoadingOn(9);
    EXPECT_EQ(screen, Travion::InertLoading::Get());
    EXPECT_TRUE(capture->Contains(engine::LogType::Error, "Travion: Loading controller not exits id 9"));
    screen->OnCompleted([this] { log.push_back("done"); });
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(LoadingController::IsShow());
}

TEST_F(GameCommandTest, UIReleaseKeepsTheEventObjectItBoundWhenTheClassDropsIt) {
    StartFlow();
    GameCommand::Add<ScreenA>().Build();
    Settle();
    const auto bound = Travion::FlowObservable::UIEvent<ScreenA>();
    bound->OnHide.Add([this](const Travion::UIElementCallbackEvent::ReleaseHandle& handle) {
        log.push_back("OnHide");
        // Next passes the release on. The expected log has OnRelease and the completion following
        // it.
        handle->Next();
    });
    bound->OnRelease.Add([this](bool now) { log.push_back(now ? "OnRelease(true)" : "OnRelease(false)"); });
    const auto release = GameCommand::Release<ScreenA>().OnCompleted(Released("A"));
    // The order matters: the command is made first and binds the event object, then the class
    // drops it, then the command is built. Made after the drop, the command would meet a fresh
    // object without these handlers.
    EXPECT_TRUE(Travion::FlowObservable::ReleaseEvent<ScreenA>());
    release.Build();
    Settle();
    EXPECT_EQ(log, (std::vector<std::string>{"OnHide", "OnRelease(false)", "A.released(true)"}));
}
