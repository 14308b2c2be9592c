/*
 * Flies objects from a motion's position to a target along a cubic road and checks their
 * positions, event order and progress frame by frame. The fixture puts the target 10 units above
 * the origin and gives motions a duration of 1, so progress equals the seconds passed. Road points
 * are relative: y runs from start (0) to target (1) and positive x bends to the left, both scaled
 * by the distance. Play fixes that frame and raises the start event, and later frames advance
 * progress, ease it into a road parameter and place the members.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Motion/Attach/BaseAttachAnimation.h"
#include "core/Motion/Attach/BaseAttachPosition.h"
#include "core/Motion/Attach/MultiAttachMotion.h"
#include "core/Motion/Attach/SingleAttachMotion.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Bezier.h"
#include "engine/math/Random.h"
#include "support/EngineFixture.h"

using namespace engine;
using namespace core;

namespace {

constexpr double kFrame = 0.125;  // exact in binary, so progress lands on 1 and 1.5

// A straight road: one cubic segment with evenly spaced points, linear in its parameter.
std::vector<Vector2> StraightRoad() {
    return {{0, 0}, {0, 1.0f / 3}, {0, 2.0f / 3}, {0, 1}};
}

// The default moving ease, slow at both ends.
float Eased(float t) {
    return 3 * t * t - 2 * t * t * t;
}

// Depth is left out of the comparison, as the flights are checked in the x-y plane.
void ExpectAt(const Transform* t, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(t->position().x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(t->position().y, expected.y, 1e-3f) << what;
}

}  // namespace

class AttachMotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        target = GameObject::Create("Counter")->transform();
        target->SetPosition({0, 10, 0});
    }
    template <class Motion>
    Motion* MakeMotion() {
        GameObject* go = GameObject::Create("Fly");
        auto* motion = go->AddComponent<Motion>();
        motion->target = target;
        motion->road = StraightRoad();
        motion->m_Duration = 1.0f;
        motion->attachPosition = AssetDatabase::Create<AttachStaticPosition>("Static");
        // Motions made in one test share this list, so its order is the order across all of them.
        motion->OnStart.Add([this] { events.push_back("start"); });
        motion->OnCompleted.Add([this] { events.push_back("completed"); });
        return motion;
    }
    Transform* MakeMember(int i) { return GameObject::Create("Coin" + std::to_string(i))->transform(); }

    Transform* target = nullptr;
    std::vector<std::string> events;
};

// Easing applies to the path only. At progress 0.25 the eased parameter is 0.1875 - 0.03125 =
// 0.15625, so the coin is at y 1.5625 while its scale is the plain 0.25. Completion needs progress
// beyond 1: eight frames reach exactly 1 and the ninth completes, after which progress is held at
// 1.
TEST_F(AttachMotionTest, SingleMemberFliesOnTheEasedPathWhileItsAnimationSeesRawProgress) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    auto* scale = AssetDatabase::Create<ScaleAttachAnimation>("Scale");
    scale->m_ScaleEase = AnimationCurve::Linear(0, 0, 1, 1);
    motion->attachAnimation = scale;
    motion->Play();
    EXPECT_EQ(events, std::vector<std::string>{"start"});
    ExpectAt(coin, {0, 0, 0}, "not moved before the next frame");
    Frames(2, kFrame);
    ExpectAt(coin, {0, 10 * Eased(0.25f), 0}, "eased");
    EXPECT_NEAR(coin->localScale().x, 0.25f, 1e-5f);
    Frames(6, kFrame);
    EXPECT_EQ(events.size(), 1u);  // progress 1 has not passed its end
    Frame(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "completed"}));
    ExpectAt(coin, {0, 10, 0}, "arrived");
    EXPECT_FALSE(motion->isPlaying());
    EXPECT_EQ(motion->progress(), 1.0f);
}

// Member i runs i * 0.1 behind the first, so six active members end at 1 + 5 * 0.1 = 1.5. Eight
// frames bring the first one home, twelve reach 1.5 exactly and the thirteenth completes.
TEST_F(AttachMotionTest, StaggeredGroupFiresFlyTargetAtOneAndCompletesPastTheLastArrival) {
    auto* motion = MakeMotion<MultiAttachMotion>();
    for (int i = 0; i < 7; ++i) motion->member.push_back(MakeMember(i));
    // The seventh member lies beyond activeCount: Play hides it and the flight leaves it where it
    // was.
    Transform* spare = motion->member[6].Get();
    motion->activeCount = 6;
    motion->m_DelayTime = 0.1f;
    motion->OnFlyTarget.Add([this] { events.push_back("flyTarget"); });
    motion->Play();
    EXPECT_FALSE(spare->gameObject()->activeSelf());
    EXPECT_TRUE(motion->member[5]->gameObject()->activeSelf());
    Frames(7, kFrame);
    EXPECT_EQ(events.size(), 1u);
    Frame(kFrame);  // progress 1: the first member arrives
    EXPECT_EQ(events.back(), "flyTarget");
    ExpectAt(motion->member[0].Get(), {0, 10, 0}, "first arrived");
    // Its own progress is 1 - 0.1 = 0.9, eased to 0.972, which puts it at y 9.72.
    ExpectAt(motion->member[1].Get(), {0, 10 * Eased(0.9f), 0}, "second on its way");
    Frames(4, kFrame);  // progress 1.5, not past the end
    EXPECT_EQ(events.back(), "flyTarget");
    Frame(kFrame);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "flyTarget", "completed"}));
    EXPECT_FLOAT_EQ(motion->progress(), 1.5f);
    for (int i = 0; i < 6; ++i) ExpectAt(motion->member[static_cast<size_t>(i)].Get(), {0, 10, 0}, "arrived");
    ExpectAt(spare, {0, 0, 0}, "never moved");
}

// A lone member has nobody to wait for, so the end is 1 whatever the delay. Progress goes 0.3,
// 0.6, 0.9, 1.2, and the fourth frame raises both events before placing the member. Handlers
// therefore still see it at its place for 0.9, below y 10.
TEST_F(AttachMotionTest, SingleActiveMemberCompletesFirstThenFliesToTargetThenLands) {
    auto* motion = MakeMotion<MultiAttachMotion>();
    motion->member = {MakeMember(0)};
    motion->activeCount = 1;
    motion->m_DelayTime = 0.3f;
    std::vector<Vector3> atFlyTarget;
    motion->OnFlyTarget.Add([&] {
        events.push_back("flyTarget");
        atFlyTarget.push_back(motion->member[0]->position());
    });
    motion->Play();
    Frames(4, 0.3);  // progress passes 1 in the fourth frame
    EXPECT_EQ(events, (std::vector<std::string>{"start", "completed", "flyTarget"}));
    ExpectAt(motion->member[0].Get(), {0, 10, 0}, "placed after the events");
    ASSERT_EQ(atFlyTarget.size(), 1u);
    EXPECT_LT(atFlyTarget[0].y, 10.0f);
}

TEST_F(AttachMotionTest, CubicChainFollowsEachSegmentAndBendsLeftForPositiveA) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    // Two segments: out to the left and back to the line at its middle, then straight on.
    motion->road = {{0, 0}, {1, 0}, {1, 0.5f}, {0, 0.5f}, {0, 2.0f / 3}, {0, 5.0f / 6}, {0, 1}};
    // A linear ease makes the road parameter equal to progress, so the frame counts can be read as
    // positions on the road.
    motion->m_MovingEase = AnimationCurve::Linear(0, 0, 1, 1);
    motion->Play();
    Frames(2, kFrame);  // t = 0.25: u = 0.5 on the first segment
    // Road point (1, 0.5) becomes (-10, 5): x is negated for left and both are multiplied by 10.
    // The midpoint comes to (-7.5, 2.5).
    const Vector3 expected = Bezier::CubicPoint({0, 0, 0}, {-10, 0, 0}, {-10, 5, 0}, {0, 5, 0}, 0.5f);
    ExpectAt(coin, expected, "left bulge");
    EXPECT_LT(coin->position().x, 0.0f);
    Frames(4, kFrame);  // t = 0.75: u = 0.5 on the second segment
    ExpectAt(coin, {0, 7.5f, 0}, "second segment");
}

TEST_F(AttachMotionTest, RandomPushFollowsItsCurveToTheLeftOfThePath) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    auto* random = AssetDatabase::Create<AttachRandomPosition>("Random");
    motion->attachPosition = random;
    motion->Play();
    Frames(4, kFrame);
    ExpectAt(coin, {0, 5, 0}, "default curve keeps the path");

    random->lengthRandomCurve = AnimationCurve({{0, 0}, {0.5f, 0.2f}, {1, 0}});
    motion->Play();
    // Set after Play, so that nothing Play writes there can replace the known value. The push is
    // 0.2 * 1 * 10 = 2 units to the left.
    random->randomValue = 1.0f;
    Frames(4, kFrame);  // eased parameter 0.5
    ExpectAt(coin, {-2, 5, 0}, "pushed 0.2 of the distance to the left");
    Frames(5, kFrame);
    ExpectAt(coin, {0, 10, 0}, "no push at the end");
}

TEST_F(AttachMotionTest, SharedMultiRandomAssetIsRedrawnByEveryPlay) {
    // A fixed seed repeats the same draws in each run, which makes the inequality after the second
    // Play dependable.
    Random::InitState(7);
    auto* shared = AssetDatabase::Create<AttachMultiRandomPosition>("MultiRandom");
    auto* first = MakeMotion<MultiAttachMotion>();
    auto* second = MakeMotion<MultiAttachMotion>();
    for (auto* m : {first, second}) {
        m->attachPosition = shared;
        for (int i = 0; i < 3; ++i) m->member.push_back(MakeMember(i));
        m->activeCount = 3;
    }
    first->Play();
    ASSERT_EQ(shared->randomValue.size(), 3u);
    // This must be a copy, because the second motion's Play overwrites the values in the shared
    // asset.
    const std::vector<float> drawn = shared->randomValue;
    for (float v : drawn) {
        EXPECT_GE(v, -1.0f);
        EXPECT_LE(v, 1.0f);
    }
    second->Play();
    EXPECT_NE(shared->randomValue, drawn);

    ScopedLogCapture log;
    // The asset draws one value per member of a multi motion; with a single motion it reports an
    // error.
    auto* single = MakeMotion<SingleAttachMotion>();
    single->member = MakeMember(9);
    single->attachPosition = shared;
    single->Play();
    EXPECT_TRUE(log->Contains(LogType::Error, "AttachMultiRandomPosition needs a multi attach motion"));
}

TEST_F(AttachMotionTest, PlayRestartsFromTheNewFrameAndStopOrDisableHaltsTheFlight) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    motion->Play();
    Frames(4, kFrame);
    // Start and target move in mid-flight, but the coin stays on the old line at x 0 until Play
    // takes the new positions.
    motion->transform()->SetPosition({5, 0, 0});
    target->SetPosition({5, 20, 0});  // the frame is fixed: this flight does not bend
    Frame(kFrame);
    EXPECT_NEAR(coin->position().x, 0.0f, 1e-5f);
    motion->Play();
    Frame(kFrame);
    EXPECT_NEAR(coin->position().x, 5.0f, 1e-5f);
    // Eased(0.125) is about 0.043, so the restarted flight is at y 0.86: progress began again from
    // 0 and the distance is now 20.
    EXPECT_NEAR(coin->position().y, 20 * Eased(0.125f), 1e-3f);

    motion->Stop();
    const Vector3 held = coin->position();
    Frames(3, kFrame);
    EXPECT_EQ(coin->position().y, held.y);
    EXPECT_EQ(motion->progress(), 0.0f);
    // Stopping leaves the member where it is, sets progress back to 0 and raises no completed
    // event.
    EXPECT_EQ(events.back(), "start");

    motion->Play();
    Frame(kFrame);
    motion->SetEnabled(false);
    EXPECT_FALSE(motion->isPlaying());
    EXPECT_EQ(motion->progress(), 0.0f);
}

TEST_F(AttachMotionTest, DisableOnCompletedHidesTheMotionAndStillLandsTheMember) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    motion->m_DisableOnCompleted = true;
    motion->m_UpdateMode = UpdateMode::Unscaled;
    // With game time frozen, the flight can only advance on unscaled time.
    Time::SetTimeScale(0.0f);
    motion->Play();
    Frames(9, kFrame);
    EXPECT_FALSE(motion->gameObject()->activeSelf());
    // Hiding the motion's own object on completion must not cut off the last placement; the coin
    // is a separate object and still reaches the target.
    ExpectAt(coin, {0, 10, 0}, "landed");
}

TEST_F(AttachMotionTest, EffectAnimationScalesTheFirstChild) {
    Transform* coin = MakeMember(0);
    Transform* glow = GameObject::Create("Glow", coin)->transform();
    auto* effect = AssetDatabase::Create<ScaleAttachWithEffectAnimation>("Effect");
    effect->m_ScaleEase = AnimationCurve::Linear(0, 1, 1, 0);
    effect->m_EffectEase = AnimationCurve::Linear(0, 0, 1, 2);
    // Called directly, without a motion. At 0.25 the falling curve gives the coin 0.75 and the
    // rising one gives its first child 0.25 * 2 = 0.5, written as the child's local scale.
    effect->ProgressUpdate(*coin, 0.25f);
    EXPECT_NEAR(coin->localScale().x, 0.75f, 1e-5f);
    EXPECT_NEAR(glow->localScale().x, 0.5f, 1e-5f);
}

TEST_F(AttachMotionTest, RoadWithAWrongPointCountStaysInsideTheRoad) {
    auto* motion = MakeMotion<SingleAttachMotion>();
    Transform* coin = MakeMember(0);
    motion->member = coin;
    // Only points 0 to 3 form a segment, (6 - 1) / 3 rounded down being 1. The last two are
    // ignored, and the end of the flight is point 3 at the target.
    motion->road = {{0, 0}, {0, 0.5f}, {0, 1}, {0, 1}, {0, 1}, {0, 1}};  // 6 points: one whole segment
    motion->Play();
    Frames(9, kFrame);
    ExpectAt(coin, {0, 10, 0}, "end of the whole segment");
    // A single point yields no segment. The coin is at y 10 from the first flight, so finding it
    // at the motion's position shows that it was placed there.
    motion->road = {{0, 0}};
    motion->Play();
    Frame(kFrame);
    ExpectAt(coin, motion->transform()->position(), "no segment: stays at the origin");
}
