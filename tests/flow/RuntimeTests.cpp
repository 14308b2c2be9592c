/*
 * Checks the runtime that drives the flow: its command queue, the lock, the back key, banner
 * events, the loading of the manager and the rule of a single runtime. Queue tests use
 * StepCommand, which opens nothing and writes each step with its frame number into the fixture's
 * log, so exact frames can be compared. A command goes through PreUpdate, then one Update per
 * frame until it calls Release, which leads to OnRelease. Commands may be built before the runtime
 * is active; they wait in the queue until it is.
 */
#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "engine/core/Engine.h"
#include "engine/input/KeyCode.h"
#include "flow/Runtime/Components/FlowBannerController.h"

using namespace flowtest;
using Travion::TravionRuntimeController;

namespace {

// A command that records its steps and finishes after a number of updates.
class StepCommand final : public Travion::Command {
public:
    // The base class asks for an element type; ScreenA just fills the place, as the steps touch no
    // screen.
    StepCommand(std::string name, int updates, std::vector<std::string>* log)
        : Command(Travion::ElementType::Of<ScreenA>()),
          m_Name(std::move(name)),
          m_Updates(updates),
          m_Log(log) {}
    void PreUpdate() override { Record("pre"); }
    void Update() override {
        Record("update");
        // Counts down before testing, so 2 updates release in the second one, while 0 and 1 both
        // release in the first.
        if (--m_Updates <= 0) Release();
    }
    void OnRelease() override {
        Record("retire");
        if (onRetire) onRetire();
    }
    std::function<void()> onRetire;  // runs while retiring

private:
    void Record(const char* step) {
        m_Log->push_back(m_Name + "." + step + "@" + std::to_string(engine::Time::frameCount()));
    }
    std::string m_Name;
    int m_Updates;
    std::vector<std::string>* m_Log;
};

}  // namespace

class RuntimeTest : public FlowFixture {
protected:
    std::shared_ptr<StepCommand> Step(const std::string& name, int updates) {
        return std::make_shared<StepCommand>(name, updates, &log);
    }
    static std::string At(const std::string& step, int64_t frame) {
        return step + "@" + std::to_string(frame);
    }
};

TEST_F(RuntimeTest, CommandsRunOneAtATimeOneStepPerFrameInBuildOrderUnderTheShield) {
    Step("first", 2)->Build();  // built before the runtime exists
    Step("second", 1)->Build();
    StartFlow();
    const int64_t start = Now();  // the first frame in which the runtime was active ran the first PreUpdate
    Frames(4);
    // Retiring and the next PreUpdate share a frame: first retires at start + 2 and second.pre is
    // logged there too. The last entry is at start + 3, so the fourth frame is idle.
    EXPECT_EQ(log, (std::vector<std::string>{At("first.pre", start), At("first.update", start + 1),
                                             At("first.update", start + 2), At("first.retire", start + 2),
                                             At("second.pre", start + 2), At("second.update", start + 3),
                                             At("second.retire", start + 3)}));
    EXPECT_FALSE(ShieldOn()) << "idle in the frame after the last retire";
}

TEST_F(RuntimeTest, ShieldIsOnWhileACommandRunsAndACommandBuiltWhileRetiringStartsInThatFrame) {
    StartFlow();
    auto first = Step("first", 1);
    // Built from inside OnRelease, after "retire" is recorded, so the chained command's first step
    // must be entry 3, in the same frame.
    first->onRetire = [this] { Step("chained", 1)->Build(); };
    first->Build();
    Frame();
    EXPECT_TRUE(ShieldOn());
    Frame();
    const int64_t retired = Now();
    EXPECT_EQ(log.at(2), At("first.retire", retired));
    EXPECT_EQ(log.at(3), At("chained.pre", retired));
    EXPECT_TRUE(ShieldOn());
    Frame();
    Frame();
    EXPECT_FALSE(ShieldOn());
}

TEST_F(RuntimeTest, LockLetsTheCurrentCommandFinishAndHoldsTheRestUntilUnlocked) {
    StartFlow();
    Step("first", 2)->Build();
    Step("second", 1)->Build();
    Frame();  // first starts
    TravionRuntimeController::SetLock(true);
    // The three frames are first's update, its second update with the retire, and an idle one held
    // by the lock, so the retire lies one frame back.
    Frames(3);
    EXPECT_EQ(log.back(), At("first.retire", Now() - 1));
    EXPECT_FALSE(ShieldOn()) << "locked and idle counts as idle";
    TravionRuntimeController::SetLock(false);
    Frame();
    EXPECT_EQ(log.back(), At("second.pre", Now()));
}

TEST_F(RuntimeTest, BackKeyGoesToTheTopScreenOnlyInIdleUnlockedFrames) {
    StartFlow();
    Listen<ScreenA>("A");
    Listen<ScreenB>("B");
    // An empty stack: nothing happens.
    input->KeyPress(Now() + 1, engine::KeyCode::Escape);
    Frames(2);
    Add<ScreenA>()->Build();
    Add<ScreenB>()->Build();
    Frames(8);
    ASSERT_EQ(StackSize(), 2u);
    log.clear();

    auto press = [this] {
        input->KeyPress(Now() + 1, engine::KeyCode::Escape);
        Frames(2);
    };
    // Each block is lifted before the next is set, so every silent press has a single cause: the
    // lock, the disabled key, then a loading screen.
    TravionRuntimeController::SetLock(true);
    press();
    TravionRuntimeController::SetLock(false);
    TravionRuntimeController::SetDisableKeyBack(true);
    press();
    TravionRuntimeController::SetDisableKeyBack(false);
    Travion::LoadingController::LoadingOn(0);
    press();
    Travion::LoadingController::LoadingOff(0);
    Frame();
    EXPECT_TRUE(log.empty());

    // While a command runs the press is not remembered.
    Step("busy", 3)->Build();
    press();
    // busy takes four frames, one PreUpdate and three updates. The press falls in the first of
    // them, and the fifth frame is idle, so a remembered press would show up there.
    Frames(3);
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnKeyBack"), 0);

    press();
    EXPECT_EQ(std::count(log.begin(), log.end(), "B.OnKeyBack"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "A.OnKeyBack"), 0);
}

TEST_F(RuntimeTest, BannerChangesAreAnnouncedOncePerFrameWithTheLastHeight) {
    StartFlow();
    std::vector<float> heights;
    Travion::FlowBannerController::OnBannerUpdateEvent().Add([&](float h) { heights.push_back(h); });
    Travion::FlowBannerController::UpdateBannerStatus(true);  // height not known yet: no change
    Frame();
    EXPECT_TRUE(heights.empty());
    Travion::FlowBannerController::UpdateBannerHeight(120);
    // Both heights land in one frame and 150 replaces 120, so a single event follows. Switching
    // the banner off later is announced as height 0.
    Travion::FlowBannerController::UpdateBannerHeight(150);
    EXPECT_TRUE(heights.empty()) << "announced after the frame";
    Frame();
    EXPECT_EQ(heights, (std::vector<float>{150.0f}));
    Frame();
    Travion::FlowBannerController::UpdateBannerStatus(false);
    Frame();
    EXPECT_EQ(heights, (std::vector<float>{150.0f, 0.0f}));
}

TEST_F(RuntimeTest, ManagerLoadTriesThreeTimesOneScaledSecondApart) {
    engine::ScopedLogCapture capture;
    engine::Addressables::Simulate(ManagerKey(), {1, std::string("missing"), {}});
    Step("waiting", 1)->Build();
    // At half speed a frame of 0.02 s gives 0.01 s of game time, so the tries lie about 100 frames
    // apart and 400 frames cover them.
    engine::Time::SetTimeScale(0.5f);
    LoadManagerScene();
    std::vector<std::pair<int, float>> errors;  // attempt and game time
    size_t seen = 0;
    for (int i = 0; i < 400; ++i) {
        Frame(0.02);
        for (int tries = 3; tries >= 1; --tries) {
            const std::string text =
                "Travion: [" + std::to_string(tries) + "] Load Travion Manager fail at path " + ManagerKey();
            // Old messages stay in the capture, so the text alone would match in later frames too.
            // An attempt counts when a new error came this frame and it is next in order: 2 is
            // taken with one entry stored, since 3 - 2 = 1.
            if (capture->Count(engine::LogType::Error) > seen &&
                capture->Contains(engine::LogType::Error, text) &&
                (errors.empty() || errors.back().first != tries) &&
                errors.size() == static_cast<size_t>(3 - tries))
                errors.emplace_back(tries, engine::Time::time());
        }
        seen = capture->Count(engine::LogType::Error);
    }
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NEAR(errors[1].second - errors[0].second, 1.0f, 0.03f);
    EXPECT_NEAR(errors[2].second - errors[1].second, 1.0f, 0.03f);
    EXPECT_FALSE(runtime()->isActive());
    EXPECT_TRUE(log.empty()) << "commands never run";
}

TEST_F(RuntimeTest, ManagerLoadThatSucceedsOnARetryActivatesTheFlow) {
    engine::Addressables::Simulate(ManagerKey(), {1, std::string("missing"), {}});
    Step("waiting", 1)->Build();
    LoadManagerScene();
    Frames(3);
    engine::Addressables::Simulate(ManagerKey(), {});
    // These frames must cover the wait before the second try, the load, and the command's pre,
    // update and retire, which are the three log entries.
    Frames(60);
    EXPECT_TRUE(runtime()->isActive());
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(RuntimeTest, ASecondRuntimeDestroysItsOwnObject) {
    StartFlow();
    TravionRuntimeController* first = runtime();
    engine::GameObject* second = engine::GameObject::Create("SecondRuntime");
    second->AddComponent<TravionRuntimeController>();
    // The raw pointer dangles once the object is destroyed, so the check goes through a reference
    // that then tests false.
    engine::Ref<engine::GameObject> secondRef = second;
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(runtime(), first);
    EXPECT_TRUE(first->isActive());
}
