/*
 * Plays a looping clip on a skeleton graphic and checks the pose of a named child part, the events
 * raised and the track time. The fixture builds the clip and a two-object hierarchy, and a
 * listener collects event names in the order they are raised. Tests then advance the clock by
 * fixed steps and compare the collected names and the finger's height with the clip's keys.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AnimationClip.h"
#include "engine/ui/SkeletonGraphic.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A hand whose "Finger" part moves down and back over a one-second loop with four events.
class SkeletonGraphicTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clip = AssetDatabase::Create<AnimationClip>("tap", 1.0f, true);
        for (const auto& [time, name] : std::vector<std::pair<float, std::string>>{
                 {0.1f, "down"}, {0.4f, "hold"}, {0.6f, "up"}, {0.9f, "rest"}}) {
            AnimationEvent event;
            event.time = time;
            event.functionName = name;
            clip->AddEvent(event);
        }
        // The track finds its target by name, so this must match the child object created below.
        // The y curve reaches -40 at half a second and is back at 0 when the loop restarts.
        TransformTrack press("Finger", TransformProperty::LocalPosition);
        press.y = AnimationCurve({{0.0f, 0.0f}, {0.5f, -40.0f}, {1.0f, 0.0f}});
        clip->AddTrack(press);

        Engine::BeginBuild();
        hand = GameObject::Create("Hand");
        finger = GameObject::Create("Finger", hand->transform());
        skeleton = hand->AddComponent<SkeletonGraphic>();
        // The clip and the listener are set before the build ends, so playback and recording are
        // both in place for a test's first frame.
        skeleton->startingAnimation = clip;
        skeleton->OnEvent.Add([this](const AnimationEvent& event) { events.push_back(event.functionName); });
        Engine::EndBuild();
    }
    AnimationClip* clip = nullptr;
    GameObject* hand = nullptr;
    GameObject* finger = nullptr;
    SkeletonGraphic* skeleton = nullptr;
    std::vector<std::string> events;  // raised, in order
};

TEST_F(SkeletonGraphicTest, LoopsItsClipPosingThePartsAndRaisingEveryEventOncePerCycle) {
    ScopedLogCapture capture;
    // Half a second passes the events at 0.1 and 0.4 but not 0.6, and lands on the curve's lowest
    // key.
    Frames(10, 0.05);
    EXPECT_EQ(events, (std::vector<std::string>{"down", "hold"}));
    EXPECT_NEAR(finger->transform()->localPosition().y, -40.0f, 1e-3f);
    Frames(30, 0.05);  // two seconds in all
    // Two cycles of four events make 8, so index 4 is the first event of the second cycle. Track
    // time keeps counting to 2.0 and does not wrap at the clip's length.
    EXPECT_EQ(events.size(), 8u);
    EXPECT_EQ(events[4], "down");
    EXPECT_NEAR(skeleton->trackTime(), 2.0f, 1e-3f);
    EXPECT_FALSE(capture->Contains(LogType::Error, "AnimationEvent 'down' has no receiver"));
}

TEST_F(SkeletonGraphicTest, TimeScaleAndStoppingHoldThePose) {
    skeleton->timeScale = 0.5f;
    Frames(10, 0.1);  // half a cycle
    EXPECT_EQ(events, (std::vector<std::string>{"down", "hold"}));
    // Clearing the animation neither resets the part nor raises further events.
    skeleton->SetAnimation(nullptr);
    EXPECT_EQ(skeleton->animation(), nullptr);
    const float held = finger->transform()->localPosition().y;
    Frames(10, 0.1);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_FLOAT_EQ(finger->transform()->localPosition().y, held);
    skeleton->SetAnimation(clip);  // from the start again
    // At half speed 0.3 s is 0.15 s of clip time, past "down" at 0.1 only. Had playback resumed
    // from 0.5, it would have reached 0.65 and raised "up" instead.
    Frame(0.3);
    EXPECT_EQ(events.back(), "down");
}

}  // namespace
