/*
 * Feeds pointer, touch, key, text and scroll steps to Input through a scripted source and checks
 * the state seen in each frame. A step is scheduled for a frame number, and each Frame call
 * advances the engine so that the steps due by then are applied. Presses, releases, text and
 * scroll show for one frame, while held keys and buttons last until their release. Steps must
 * therefore be scripted before the Frame call that should play them.
 */
#include <memory>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/EngineFixture.h"

using namespace engine;

class InputTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        source = std::make_shared<ScriptedInputSource>();
        // The fixture keeps its own pointer to the same source, so tests can add steps while Input
        // is reading from it.
        Input::SetSource(source);
    }
    // The number of the frame that the next Frame call will run: a step scripted for it shows
    // right after that call.
    static int64_t Next() { return Time::frameCount() + 1; }
    std::shared_ptr<ScriptedInputSource> source;
};

TEST_F(InputTest, PointerIsPressedHeldAndReleasedOnTheScriptedFrames) {
    const int64_t f = Next();
    source->Press(f, {100, 200});
    source->Move(f + 1, {130, 260});
    // Nothing is scripted for f + 2, so that frame shows the button still held, the position
    // unchanged and a delta of zero.
    source->Release(f + 3, {140, 260});
    struct Expect {
        bool pressed, held, released;
        Vector2 position, delta;
    };
    const Expect frames[] = {
        {true, true, false, {100, 200}, {100, 200}},  // first mouse use moves from the origin
        {false, true, false, {130, 260}, {30, 60}},  {false, true, false, {130, 260}, {0, 0}},
        {false, false, true, {140, 260}, {10, 0}},   {false, false, false, {140, 260}, {0, 0}},
    };
    for (const Expect& e : frames) {
        Frame();
        const PointerState p = Input::pointer();
        SCOPED_TRACE(Time::frameCount() - f);
        EXPECT_EQ(p.pressed, e.pressed);
        // In the release frame held is already false, while released is true for that one frame.
        EXPECT_EQ(p.held, e.held);
        EXPECT_EQ(p.released, e.released);
        EXPECT_EQ(p.position, e.position);
        EXPECT_EQ(p.delta, e.delta);
        EXPECT_EQ(Input::GetMouseButton(0), e.held);
        EXPECT_EQ(Input::GetMouseButtonDown(0), e.pressed);
        EXPECT_EQ(Input::GetMouseButtonUp(0), e.released);
    }
    // The press position outlasts the release, two frames after the button went up.
    EXPECT_EQ(Input::pointer().pressPosition, Vector2(100, 200));
    EXPECT_TRUE(source->finished());
}

TEST_F(InputTest, AScriptFedAfterItRanOutPlaysTheNewStepsInFrameOrder) {
    source->Press(Next(), {10, 10});
    Frame();
    ASSERT_TRUE(source->finished());
    const int64_t f = Next();
    // The release is fed before the move although it is due a frame later; the source has to order
    // steps by frame, not by when they were added.
    source->Release(f + 1, {30, 10});
    source->Move(f, {20, 10});
    EXPECT_FALSE(source->finished());
    Frame();
    EXPECT_EQ(Input::pointer().position, Vector2(20, 10));
    EXPECT_TRUE(Input::pointer().held);
    Frame();
    EXPECT_TRUE(Input::pointer().released);
    EXPECT_EQ(Input::pointer().position, Vector2(30, 10));
    EXPECT_TRUE(source->finished());
}

TEST_F(InputTest, PressAndReleaseInOneFrameBothShow) {
    const int64_t f = Next();
    source->Press(f, {5, 5});
    source->Release(f, {5, 5});
    Frame();
    EXPECT_TRUE(Input::pointer().pressed);
    EXPECT_TRUE(Input::pointer().released);
    // Both edges are kept so that a quick click is not lost, but held tells the state at the end
    // of the frame.
    EXPECT_FALSE(Input::pointer().held);
}

TEST_F(InputTest, TouchesArePrimaryOverTheMouseAndLeaveAfterTheirReleaseFrame) {
    const int64_t f = Next();
    // Without a finger id this is the mouse; the calls with a third argument are touches. The
    // mouse is never released, so it stays down through the whole test.
    source->Press(f, {10, 10});
    source->Press(f, {300, 400}, 0);
    source->Press(f + 1, {500, 600}, 1);
    source->Move(f + 1, {320, 400}, 0);
    source->Release(f + 2, {320, 400}, 0);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::pointer().id, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger went from x = 300 to x = 320.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 0));
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    Frame();
    // A lifted touch stays in the list for its release frame, so the other finger is still at
    // index 1.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
    Frame();
    EXPECT_EQ(Input::touchCount(), 1);
    // Finger 1 has moved up to index 0 and is now the primary pointer, ahead of the mouse that is
    // still down.
    EXPECT_EQ(Input::pointer().id, 1);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
}

TEST_F(InputTest, KeysTextAndScrollLastOneFrame) {
    const int64_t f = Next();
    // KeyPress goes down in frame f and up in f + 1, whereas KeyDown below has no release and
    // stays held.
    source->KeyPress(f, KeyCode::Escape);
    source->KeyDown(f + 1, KeyCode::LeftShift);
    source->Type(f + 1, "hé");
    source->Scroll(f + 1, {0, 2});
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftShift));
    EXPECT_EQ(Input::inputString(), "hé");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 2));
    Frame();
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Escape));
    // LeftShift is still held from the frame before, but it no longer counts as newly pressed.
    EXPECT_TRUE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(Input::inputString(), "");
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
}

TEST_F(InputTest, StepsForAFrameAlreadyPassedApplyOnTheNextPoll) {
    Frames(3);
    // Three frames have run, so this step is due in frame 1. It is late, yet it is applied on the
    // next poll and not dropped.
    source->Press(Time::frameCount() - 2, {1, 1});
    Frame();
    EXPECT_TRUE(Input::pointer().pressed);
}

TEST(KeyCodeTest, NamesMatchTheEnumAndAlphaKeysCarryThePrefix) {
    EXPECT_EQ(KeyCodeName(KeyCode::Alpha1), "Alpha1");
    EXPECT_EQ(KeyCodeName(KeyCode::F12), "F12");
    EXPECT_EQ(KeyCodeName(KeyCode::Backquote), "Backquote");
    EXPECT_EQ(KeyCodeName(KeyCode::Z), "Z");
    // A value without a name gives "None" and not an empty string.
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(12345)), "None");
    EXPECT_EQ(static_cast<int>(KeyCode::Escape), 27);
}

TEST_F(InputTest, ResetDropsTheSourceAndTheState) {
    source->KeyDown(Next(), KeyCode::Space);
    Frame();
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    Engine::Reset(std::make_unique<ManualClock>());
    // The fixture still owns its source; only Input has let go of it. The key had no release step,
    // so it is the reset that clears it.
    EXPECT_EQ(Input::source(), nullptr);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}
