/*
 * Tests clip playback through the Animator component and the simpler Animation component. The
 * fixture puts an event log and an animator on one object; a test adds states built from small
 * clips, plays one, advances frames of chosen length and compares the logged event names. Clip
 * event times are in seconds, while Play and the state info use time normalised by the clip's
 * length. Later tests use a clip with transform tracks and read the pose of the object and its
 * children instead of the log.
 */
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/Animator.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Records the clip events it receives with the frame's time.
class EventLog : public Component, public AnimationEventReceiver {
public:
    // Each recording handler stores just the event's function name, so tests compare the order and
    // number of calls. An event whose name is not registered here has no receiver on this object.
    EventLog() {
        for (const char* name : {"RaiseEvent", "RaiseEvent2", "OnCompleted"})
            RegisterAnimationEvent(name,
                                   [this](const AnimationEvent& e) { calls.push_back(e.functionName); });
        // Destroys the object while the animator is still delivering events, and with it this
        // component, whose handler is running. Nothing may touch members after the call.
        RegisterAnimationEvent("DestroySelf",
                               [this](const AnimationEvent&) { DestroyImmediate(gameObject()); });
    }
    std::vector<std::string> calls;  // function names, in order
};

class AnimatorTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        go = GameObject::Create("animated");
        log = go->AddComponent<EventLog>();
        animator = go->AddComponent<Animator>();
    }
    // Builds a clip from pairs of event time, in seconds, and receiver function name.
    AnimationClip* Clip(const std::string& name, float length, bool loop,
                        std::vector<std::pair<float, std::string>> events) {
        auto* clip = AssetDatabase::Create<AnimationClip>(name, length, loop);
        for (auto& [time, function] : events) {
            AnimationEvent event;
            event.time = time;
            event.functionName = function;
            clip->AddEvent(event);
        }
        return clip;
    }
    GameObject* go = nullptr;
    EventLog* log = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClipEventsFireOnceWhenPlaybackCrossesThem) {
    animator->AddState("open", Clip("open", 1.0f, false,
                                    {{0.0f, "RaiseEvent"}, {0.5f, "RaiseEvent2"}, {1.0f, "OnCompleted"}}));
    // Starting at time 0 must still fire the event placed at exactly 0, so the first frame counts
    // its starting point as crossed.
    animator->Play("open", 0, 0.0f);
    Frame(0.25);
    EXPECT_EQ(log->calls, std::vector<std::string>{"RaiseEvent"});
    Frame(0.2);
    EXPECT_EQ(log->calls.size(), 1u);
    // Time goes 0.25, 0.45, 0.55: the middle event fires in the one frame that passes 0.5, and not
    // in the frame before it.
    Frame(0.1);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"RaiseEvent", "RaiseEvent2"}));
    Frames(3, 0.25);
    EXPECT_EQ(log->calls, (std::vector<std::string>{"RaiseEvent", "RaiseEvent2", "OnCompleted"}));
    // The clip does not loop, so running on past its end must not repeat any of the three events.
    Frames(3, 0.25);
    EXPECT_EQ(log->calls.size(), 3u);
}

TEST_F(AnimatorTest, LoopingClipFiresEachEventOncePerPass) {
    animator->AddState("idle", Clip("idle", 1.0f, true, {{0.5f, "RaiseEvent"}}));
    animator->Play("idle");
    Frames(10, 0.25);  // 2.5 s: crossings at 0.5, 1.5, 2.5
    // The tenth frame ends exactly on 2.5 and counts that event. The next frame starts there and
    // must not count it again.
    EXPECT_EQ(log->calls.size(), 3u);
    Frame(2.0);  // one long frame crosses two passes
    // Going from 2.5 to 4.5 in one frame crosses 3.5 and 4.5, so both passes must be delivered,
    // not merely the last one.
    EXPECT_EQ(log->calls.size(), 5u);
    // Normalised time is not wrapped for a looping clip: the whole part counts finished passes and
    // the fraction is the place in the current one.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 4.5f, 1e-4f);
}

TEST_F(AnimatorTest, PlayFromNormalizedTimeSkipsEarlierEventsAndSpeedScales) {
    animator->AddState("open", Clip("open", 2.0f, false, {{0.5f, "RaiseEvent"}, {1.5f, "RaiseEvent2"}}));
    animator->SetSpeed(2.0f);
    // Normalised 0.5 of a 2 s clip is 1.0 s, so the event at 0.5 s is already behind and must stay
    // silent.
    animator->Play(Animator::StringToHash("open"), 0, 0.5f);
    Frame(0.1);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("open"));
    EXPECT_FALSE(info.IsName("idle"));
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    // 0.1 s at speed 2 advances the clip by 0.2 s to 1.2 s, and 1.2 / 2 = 0.6. The next frame
    // reaches 1.6 s and crosses the event at 1.5 s.
    EXPECT_NEAR(info.normalizedTime, 0.6f, 1e-4f);
    Frame(0.2);
    EXPECT_EQ(log->calls, std::vector<std::string>{"RaiseEvent2"});
}

TEST_F(AnimatorTest, EndEventOnceForNonLoopingStateAndDefaultStateOnEnable) {
    // States are added between BeginBuild and EndBuild. Straight afterwards, with no Play and no
    // frame, the first state added is already current.
    Engine::BeginBuild();
    GameObject* door = GameObject::Create("door");
    auto* doorAnimator = door->AddComponent<Animator>();
    doorAnimator->AddState("idle", Clip("idle", 1.0f, true, {}));
    doorAnimator->AddState("open", Clip("open", 0.5f, false, {}));
    Engine::EndBuild();
    EXPECT_TRUE(doorAnimator->GetCurrentAnimatorStateInfo(0).IsName("idle"));

    std::vector<std::string> ended;
    doorAnimator->OnStateEnded.Add([&](const std::string& state, int32_t) { ended.push_back(state); });
    Frames(10, 0.25);
    // 2.5 s of a looping 1 s clip passes its end twice, yet a loop never counts as ended.
    EXPECT_TRUE(ended.empty());
    doorAnimator->Play("open");
    // One second over a 0.5 s clip: the end is reported once although later frames also lie past
    // it, and normalised time keeps going above 1.
    Frames(4, 0.25);
    EXPECT_EQ(ended, std::vector<std::string>{"open"});
    EXPECT_GT(doorAnimator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, UnknownStateWarnsAndKeepsTheCurrentOne) {
    animator->AddState("idle", Clip("idle", 1.0f, true, {}));
    // A second state named idle, here with a null clip, is refused, and the first one remains
    // playable.
    EXPECT_FALSE(animator->AddState("idle", nullptr));
    animator->Play("idle");
    ScopedLogCapture capture;
    animator->Play("missing");
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Animator.Play: the state could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
    // Layer 3 does not exist in this animator; asking for it yields an empty info with hash 0
    // instead of failing.
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(3).shortNameHash, 0);
}

TEST_F(AnimatorTest, ParametersAreStoredByNameAndHash) {
    animator->SetBool("open", true);
    animator->SetFloat("speed", 2.5f);
    // Writing by hash and reading by name, and the reverse above, must reach the same stored
    // value.
    animator->SetInteger(Animator::StringToHash("level"), 4);
    animator->SetTrigger("hit");
    EXPECT_TRUE(animator->GetBool(Animator::StringToHash("open")));
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(animator->GetInteger("level"), 4);
    // A set trigger reads as a true bool until it is reset.
    EXPECT_TRUE(animator->GetBool("hit"));
    animator->ResetTrigger("hit");
    EXPECT_FALSE(animator->GetBool("hit"));
    // The name holds a float of 2.5. Reading it as an integer gives 0, not a converted 2.
    EXPECT_EQ(animator->GetInteger("speed"), 0);
    // The engine's hash of a name is its CRC-32.
    EXPECT_EQ(static_cast<uint32_t>(Animator::StringToHash("123456789")), 0xCBF43926u);
}

TEST_F(AnimatorTest, EventWithoutReceiverLogsAndHandlerMayDestroyTheObject) {
    animator->AddState(
        "a", Clip("a", 1.0f, false, {{0.1f, "Nobody"}, {0.2f, "DestroySelf"}, {0.3f, "RaiseEvent"}}));
    animator->Play("a");
    ScopedLogCapture capture;
    // The reference turns false when its object is destroyed, so it can be tested afterwards,
    // unlike the raw pointers in the fixture.
    Ref<GameObject> alive(go);
    // One frame crosses all three events. The first finds no receiver and is logged, the second
    // destroys the object, and the third comes due when the animator itself is gone. The log died
    // with the object, so it is not read here.
    Frame(0.5);
    EXPECT_TRUE(capture->Contains(LogType::Error, "AnimationEvent 'Nobody' has no receiver"));
    EXPECT_FALSE(alive);
}

TEST_F(AnimatorTest, LegacyAnimationPlaysNamedClipsAndStopsAtTheEnd) {
    auto* player = go->AddComponent<Animation>();
    EXPECT_EQ(player->defaultState(), nullptr);
    // The second argument is the name used to play the clip; it need not match the clip's own
    // name.
    player->AddClip(Clip("body", 1.0f, false, {{0.5f, "RaiseEvent"}}), "NewBody");
    player->AddClip(Clip("wheel", 1.0f, false, {{0.5f, "RaiseEvent2"}}), "Car_upWheel");
    EXPECT_EQ(player->defaultState(), player->GetState("NewBody"));  // the first clip added
    EXPECT_TRUE(player->Play("Car_upWheel"));
    EXPECT_TRUE(player->IsPlaying("Car_upWheel"));
    // Speed belongs to the state, so it can change after Play: 0.3 s becomes 0.6 s of clip and
    // crosses the event at 0.5. The next frame reaches 1.2 and ends the clip.
    player->GetState("Car_upWheel")->speed = 2.0f;
    Frame(0.3);
    EXPECT_EQ(log->calls, std::vector<std::string>{"RaiseEvent2"});
    Frame(0.3);
    EXPECT_FALSE(player->isPlaying());
    ScopedLogCapture capture;
    EXPECT_FALSE(player->Play("Upgrade"));
}

// A clip moving the child "Arm/Hand" from x 0 to 10 over 1 s, turning the object itself about z
// from 0 to 90 degrees and keying only the y scale of "Arm"; "Ghost" names no object.
AnimationClip* PoseClip(bool loop) {
    auto* clip = AssetDatabase::Create<AnimationClip>(loop ? "pose_loop" : "pose_once", 1.0f, loop);
    // Tracks find their target by a path below the playing object, and the empty path used further
    // down is the object itself. Only axes given a curve are keyed; the others keep the value the
    // object already has.
    TransformTrack move("Arm/Hand", TransformProperty::LocalPosition);
    move.x = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 10.0f);
    clip->AddTrack(move);
    TransformTrack turn("", TransformProperty::LocalRotation);
    turn.z = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 90.0f);
    clip->AddTrack(turn);
    TransformTrack stretch("Arm", TransformProperty::LocalScale);
    stretch.y = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    clip->AddTrack(stretch);
    // This track has no target and must be skipped without disturbing the others.
    TransformTrack ghost("Ghost", TransformProperty::LocalPosition);
    ghost.x = AnimationCurve::Constant(0.0f, 1.0f, 5.0f);
    clip->AddTrack(ghost);
    return clip;
}

TEST_F(AnimatorTest, TracksPoseTheObjectsByPathWhilePlaying) {
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(go->transform());
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetParent(arm->transform());
    // The hand's y of 4 and the arm's x scale of 2 are not keyed by the clip. Their odd values
    // would reveal a pose that overwrites whole vectors.
    hand->transform()->SetLocalPosition({0.0f, 4.0f, 0.0f});
    arm->transform()->SetLocalScale({2.0f, 1.0f, 2.0f});

    struct Case {
        bool loop;
        double advance;   // seconds of one frame
        float handX;      // sampled x of the hand
        float turnZ;      // sampled z angle of the object
        float armScaleY;  // sampled y scale of the arm
    };
    // At 0.25 s the tracks give 2.5, 22.5 degrees and 1 + 0.25 * 2 = 1.5. The non-looping clip
    // advanced by 2 s holds its last keys, and the looping one at 1.25 s wraps round to 0.25 s.
    for (const Case& c : {Case{false, 0.25, 2.5f, 22.5f, 1.5f}, Case{false, 2.0, 10.0f, 90.0f, 3.0f},
                          Case{true, 1.25, 2.5f, 22.5f, 1.5f}}) {
        SCOPED_TRACE(c.loop ? "looping" : "once");
        animator->AddState(c.loop ? "pose_loop" : "pose_once", PoseClip(c.loop));
        // The explicit start time of 0 begins again even when the same state has just played, so
        // the pose depends only on c.advance.
        animator->Play(c.loop ? "pose_loop" : "pose_once", 0, 0.0f);
        Frame(c.advance);
        EXPECT_NEAR(hand->transform()->localPosition().x, c.handX, 1e-4f);
        EXPECT_FLOAT_EQ(hand->transform()->localPosition().y, 4.0f);  // not keyed
        EXPECT_NEAR(go->transform()->localEulerAngles().z, c.turnZ, 1e-3f);
        EXPECT_NEAR(arm->transform()->localScale().y, c.armScaleY, 1e-4f);
        EXPECT_FLOAT_EQ(arm->transform()->localScale().x, 2.0f);
    }
}

TEST_F(AnimatorTest, LegacyAnimationPosesItsTracksAndHoldsTheEndPose) {
    GameObject* arm = GameObject::Create("Arm");
    arm->transform()->SetParent(go->transform());
    GameObject* hand = GameObject::Create("Hand");
    hand->transform()->SetParent(arm->transform());
    auto* player = go->AddComponent<Animation>();
    player->AddClip(PoseClip(false), "pose");
    ASSERT_TRUE(player->Play("pose"));
    Frame(0.5);
    EXPECT_NEAR(hand->transform()->localPosition().x, 5.0f, 1e-4f);
    // This frame runs to 1.5 s, past the end of the clip. The final pose at 1 s must be applied
    // before playback stops, or the hand would stay at 5.
    Frame(1.0);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_NEAR(hand->transform()->localPosition().x, 10.0f, 1e-4f);
    hand->transform()->SetLocalPosition({1.0f, 0.0f, 0.0f});
    Frame(0.5);
    EXPECT_FLOAT_EQ(hand->transform()->localPosition().x, 1.0f);  // a stopped clip poses nothing
}

}  // namespace
