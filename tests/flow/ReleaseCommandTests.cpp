/*
 * Checks how a release command takes a screen or scene off the flow: when the events fire, what is
 * destroyed or kept, and how the queue goes on afterwards. A test opens its elements with Open,
 * subscribes with Listen or its own handlers, builds a release and steps frames. Events and
 * completion reports go into one shared log, so a single comparison covers both their content and
 * their order. Subscribing after Open matters, because Open clears the log and the tests mean to
 * see the release alone.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "flow/Runtime/Elements/ElementsRuntimeManager.h"

using namespace flowtest;
using Travion::ElementReleaseMode;

class ReleaseCommandTest : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        StartFlow();
    }
    void Open(std::initializer_list<std::shared_ptr<Travion::AddCommand>> adds) {
        for (const auto& add : adds) add->Build();
        // Four frames per add and two spare, so three screens get 14. Adds are built in list
        // order, which makes the last one the top of the stack.
        Frames(4 * static_cast<int>(adds.size()) + 2);
        log.clear();
    }
    Travion::OnReleaseCommandCompleted Released(const std::string& label) {
        return [this, label](bool released) {
            log.push_back(label + ".released(" + (released ? "true" : "false") + ")");
        };
    }
};

TEST_F(ReleaseCommandTest, HideHandshakeHoldsTheReleaseUntilNextThenRefocusesTheScreenBelow) {
    Open({Add<ScreenA>(), Add<ScreenB>()});
    Listen<ScreenA>("A");
    Listen<ScreenB>("B");
    std::vector<Travion::UIElementCallbackEvent::ReleaseHandle> handles;
    auto hide = [&](const Travion::UIElementCallbackEvent::ReleaseHandle& h) {
        log.push_back("B.OnHide");
        handles.push_back(h);
    };
    Travion::FlowObservable::UIEvent<ScreenB>()->OnHide.Add(hide);
    Travion::FlowObservable::UIEvent<ScreenB>()->OnHide.Add(hide);  // a second hide handler
    auto release = Release<ScreenB>();
    release->SetOnCompleted(Released("B"));
    release->Build();
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"B.OnHide", "B.OnHide"}));
    ASSERT_EQ(handles.size(), 2u);
    // Both handlers get the same handle, so one Next is enough to let the release go on, whichever
    // handler calls it.
    EXPECT_EQ(handles[0], handles[1]);
    EXPECT_EQ(StackSize(), 2u);
    EXPECT_TRUE(ShieldOn());

    // No frame runs before the check: Next itself performs the release, first OnRelease, then the
    // completion. The refocus of A follows a frame later, and the instance of B is gone after one
    // more.
    handles[0]->Next();
    EXPECT_EQ(log,
              (std::vector<std::string>{"B.OnHide", "B.OnHide", "B.OnRelease(false)", "B.released(true)"}));
    EXPECT_EQ(StackSize(), 1u);
    handles[1]->Next();  // changes nothing
    Frame();
    EXPECT_EQ(log.back(), "A.OnReFocus");
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.released(true)"), 1);
    Frame();
    EXPECT_FALSE(b->runtimeInstance);
}

TEST_F(ReleaseCommandTest, WithoutHideHandlersTheReleaseRunsInTheFrameAfterItWasDequeued) {
    Open({Add<ScreenA>()});
    Listen<ScreenA>("A");
    auto release = Release<ScreenA>();
    release->SetOnCompleted(Released("A"));
    release->Build();
    // The first frame takes the command from the queue and the second runs the release; with no
    // hide handler nothing holds it in between.
    Frame();
    EXPECT_TRUE(log.empty());
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"A.OnRelease(false)", "A.released(true)"}));
    EXPECT_EQ(StackSize(), 0u);
}

TEST_F(ReleaseCommandTest, ReleaseModes) {
    struct Case {
        ElementReleaseMode mode;
        bool instanceKept;
        bool subscriberHearsTheNextAdd;
    };
    for (const Case& c : {Case{ElementReleaseMode::RELEASE_ON_CLOSE, false, true},
                          Case{ElementReleaseMode::RELEASE_ON_CLOSE_INCLUDE_CALLBACK, false, false},
                          Case{ElementReleaseMode::NONE_RELEASE, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        a->releaseMode = c.mode;
        Open({Add<ScreenA>()});
        engine::Ref<engine::GameObject> first = a->runtimeInstance.Get();
        int heard = 0;
        Travion::FlowObservable::Event<ScreenA>()->OnActive.Add([&] { ++heard; });
        Release<ScreenA>()->Build();
        Frames(4);
        EXPECT_EQ(StackSize(), 0u);
        EXPECT_EQ(static_cast<bool>(first), c.instanceKept);
        if (c.instanceKept) {
            EXPECT_FALSE(first->activeSelf());
        }
        Add<ScreenA>()->Build();
        Frames(6);
        EXPECT_EQ(heard, c.subscriberHearsTheNextAdd ? 1 : 0);
        EXPECT_EQ(a->runtimeInstance.Get() == first.Get(), c.instanceKept)
            << "NONE_RELEASE shows the kept instance";
        // Empties the stack for the next case. The OnActive handler refers to heard, which ends
        // with this pass, so it must not stay subscribed.
        Release<ScreenA>()->Build();
        Frames(4);
        Travion::FlowObservable::ReleaseEvent<ScreenA>();
    }
}

TEST_F(ReleaseCommandTest, ReleasingTheMiddleScreenKeepsTheOtherOrdersAndRefocusesTheTop) {
    Open({Add<ScreenA>(), Add<ScreenB>(), Add<ScreenC>()});
    EXPECT_EQ(StackOrder(0), 0);
    EXPECT_EQ(StackOrder(1), 5);
    EXPECT_EQ(StackOrder(2), 10);
    Listen<ScreenC>("C");
    Release<ScreenB>()->Build();
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnReFocus"}));
    EXPECT_EQ(StackOrder(0), 0);
    EXPECT_EQ(StackOrder(1), 10);
    // Orders are not closed up after a release: C keeps 10 and the new screen takes 10 + 5 = 15.
    // Counting by position would give 2 * 5 = 10 and tie with C.
    Add<ScreenB>()->Build();
    Frames(6);
    EXPECT_EQ(StackOrder(2), 15);
}

TEST_F(ReleaseCommandTest, ReleasingAClassThatIsNotShownWarnsAndReportsFalse) {
    engine::ScopedLogCapture capture;
    auto release = Release<ScreenA>();
    release->SetOnCompleted(Released("A"));
    release->Build();
    Frames(2);
    EXPECT_TRUE(
        capture->Contains(engine::LogType::Warning, "Travion: Element type ScreenA is not exits in pool"));
    EXPECT_EQ(log, (std::vector<std::string>{"A.released(false)"}));
    EXPECT_FALSE(ShieldOn());
}

TEST_F(ReleaseCommandTest, SceneReleaseReportsWhenUnloadedAndAnAddWaitsForIt) {
    engine::Addressables::Simulate("SceneElement", {3, {}, {}});
    Open({Add<SceneElement>()});
    Frames(4);
    ASSERT_TRUE(scene->runtimeInstance);
    auto release = Release<SceneElement>();
    release->SetOnCompleted(Released("S"));
    release->Build();
    // Queued while the unload is still to come. Loading the same scene has to wait for it, which
    // the log shows by released standing before completed.
    auto add = Add<SceneElement>();
    add->SetOnCompleted(Completion("S"));
    add->Build();
    Frames(2);
    EXPECT_TRUE(log.empty()) << "the unload has not finished";
    Frames(12);
    EXPECT_EQ(log, (std::vector<std::string>{"S.released(true)", "S.completed(SceneElementHandle)"}));
    EXPECT_TRUE(engine::GameObject::Find("RootA"));
}

TEST_F(ReleaseCommandTest, FailedSceneUnloadReportsFalseAndKeepsTheElement) {
    // The third value is the unload error, so the load works and the release fails. The scene then
    // stays registered under its class and keeps its instance.
    engine::Addressables::Simulate("SceneElement", {1, {}, std::string("stuck")});
    Open({Add<SceneElement>()});
    auto release = Release<SceneElement>();
    release->SetOnCompleted(Released("S"));
    release->Build();
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"S.released(false)"}));
    EXPECT_TRUE(scene->runtimeInstance);
    EXPECT_EQ(Travion::ElementsRuntimeManager::GetElement(&Type<SceneElement>()), scene);
}

TEST_F(ReleaseCommandTest, KeptSceneHidesItsRootsAndRestoresTheirOwnFlags) {
    scene->releaseMode = ElementReleaseMode::NONE_RELEASE;
    Open({Add<SceneElement>()});
    engine::GameObject* rootA = engine::GameObject::Find("RootA");
    ASSERT_TRUE(rootA);
    // Taken while the scene is shown; the pointers stay good because NONE_RELEASE hides the roots
    // instead of unloading them. RootC is inactive by its own flag, so it has to come back
    // inactive while the other roots come back active.
    std::vector<engine::GameObject*> roots = rootA->scene().GetRootGameObjects();
    Release<SceneElement>()->Build();
    Frames(3);
    for (engine::GameObject* root : roots) EXPECT_FALSE(root->activeSelf()) << root->name();
    Add<SceneElement>()->Build();
    Frames(3);
    for (engine::GameObject* root : roots)
        EXPECT_EQ(root->activeSelf(), root->name() != "RootC") << root->name();
}

TEST_F(ReleaseCommandTest, ReleaseAllRaisesReleaseTopDownAndCompletesOnceAfterTheLastReport) {
    c->releaseMode = ElementReleaseMode::NONE_RELEASE;
    Open({Add<ScreenA>(), Add<ScreenB>(), Add<ScreenC>()});
    Listen<ScreenA>("A");
    Listen<ScreenB>("B");
    Listen<ScreenC>("C");
    // Runs to its end inside the call, with no frame before the check. OnRelease gets true here,
    // where the release of a single screen passes false. The instance of A is checked a frame
    // later, and C keeps its own because of its mode.
    Travion::UIElementsRuntimeManager::ReleaseAllElement([this] { log.push_back("all"); });
    EXPECT_EQ(log, (std::vector<std::string>{"C.OnRelease(true)", "B.OnRelease(true)", "A.OnRelease(true)",
                                             "all"}));
    EXPECT_EQ(StackSize(), 0u);
    Frame();
    EXPECT_FALSE(a->runtimeInstance);
    EXPECT_TRUE(c->runtimeInstance);

    log.clear();
    Travion::UIElementsRuntimeManager::ReleaseAllElement([this] { log.push_back("empty"); });
    EXPECT_EQ(log, (std::vector<std::string>{"empty"})) << "nothing to release completes at once";
}

TEST_F(ReleaseCommandTest, AScreenDestroyedWhileItsReleaseWaitsLetsTheQueueGoOn) {
    Open({Add<ScreenA>()});
    Travion::FlowObservable::UIEvent<ScreenA>()->OnHide.Add([](const auto&) {});  // never calls Next
    auto release = Release<ScreenA>();
    release->SetOnCompleted(Released("A"));
    release->Build();
    Frames(3);
    EXPECT_TRUE(log.empty());
    // The hide handler never calls Next, so destroying the screen is what ends the wait here. The
    // command still reports true, and the shield goes off because the queue is idle again.
    engine::Object::DestroyImmediate(a->runtimeInstance.Get());
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"A.released(true)"}));
    EXPECT_FALSE(ShieldOn());
}
