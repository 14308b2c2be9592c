/*
 * Drives cars over the finish lines by calling their trigger handlers directly, then runs frames
 * to let the camera shot play. A crossing passes the filters for tag, actor and control before it
 * completes a race, and only the player's finish also switches off motion blur, plays the win cue
 * and moves the camera. The two-lap line adds a memory of first crossings in front of the same
 * ending. Handlers act at once, while the camera needs frames to arrive.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "race/Triggers/FinishPointTrigger.h"
#include "race/Triggers/MotionBlurWinCue.h"
#include "race/Triggers/MultiLapFinishPointTrigger.h"
#include "race/support/TriggerRig.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// World coordinates, 10 m beyond the lines at z = 100.
const Vector3 kShotPosition{6.0f, 4.0f, 110.0f};
const Quaternion kShotRotation = Quaternion::Euler(10.0f, 200.0f, 0.0f);

::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    if (Vector3::Distance(actual, expected) < tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected;
}

// Finish lines 100 m down the level, their shot pose beyond them; the camera carries its win cue.
class FinishLineTest : public TriggerRig {
protected:
    void SetUp() override {
        TriggerRig::SetUp();
        finish = Line<race::FinishPointTrigger>("FinishLine");
        lapLine = Line<race::MultiLapFinishPointTrigger>("LapLine");
        // The channel must exist before the listener below can be added to it.
        lapLine->m_LapHandle = engine::AssetDatabase::Create<core::Vector2EventChannelSO>("Laps");
        lapLine->m_LapHandle->OnEventRaised.Add([this](engine::Vector2 lap) { laps.push_back(lap); });
        auto* cue = camera->gameObject()->AddComponent<race::MotionBlurWinCue>();
        cue->m_WinCue.m_AudioCueEventChannel = &CountingChannel(winCues);
        cameraStart = camera->transform()->position();
    }

    template <class T>
    T* Line(const std::string& name) {
        // Made a child of the level, because the shot looks for its LevelRoadMap among the line's
        // parents.
        GameObject* line = GameObject::Create(name, level->transform());
        line->transform()->SetPosition({0.0f, 0.0f, 100.0f});
        GameObject* shot = GameObject::Create("Shot", line->transform());
        // This sets the world pose, so the line's own 100 m offset is not added to it.
        shot->transform()->SetPositionAndRotation(kShotPosition, kShotRotation);
        auto* trigger = line->AddComponent<T>();
        trigger->camTransformation = shot->transform();
        return trigger;
    }

    // Measured against the pose at SetUp, so once a shot has moved the camera this stays true for
    // the rest of the test.
    bool CameraMoved() const { return !Near(camera->transform()->position(), cameraStart); }

    race::FinishPointTrigger* finish = nullptr;
    race::MultiLapFinishPointTrigger* lapLine = nullptr;
    std::vector<engine::Vector2> laps;  // what the lap channel carried
    int winCues = 0;                    // win cues played
    Vector3 cameraStart;
};

}  // namespace

TEST_F(FinishLineTest, OnlyACarUnderControlThatHasNotFinishedCompletesItsRace) {
    struct Case {
        const char* name;
        bool tagged, withActor, canControl, completed, player;
        int finishes;  // races completed by the crossing
        bool shot;     // the finish shot started
    };
    // The player comes last on purpose of order: the camera's pose and winCues are not reset
    // between cases, so an earlier shot would spoil the expectations that follow it.
    const Case cases[] = {
        {"untagged collider", false, true, true, false, true, 0, false},
        {"body without actor", true, false, true, false, false, 0, false},
        {"car out of control", true, true, false, false, true, 0, false},
        {"car already finished", true, true, true, true, true, 0, false},
        {"computer car", true, true, true, false, false, 1, false},
        {"player", true, true, true, false, true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Car& car = AddCar(c.name, c.player, c.withActor);
        if (!c.tagged) car.shell->gameObject()->SetTag("Untagged");
        // The case without an actor has nothing to configure and nothing to check afterwards.
        if (car.actor) {
            car.actor->canControl = c.canControl;
            car.actor->isRaceCompleted = c.completed;
        }
        // A shot is recognised by blur being switched off, so it has to be on before each
        // crossing.
        blur->SetEnabled(true);
        Frame();
        finish->OnTriggerEnter(*car.shell);
        // At 0.02 s a frame this is 2.6 s, just longer than the 2.5 s shot.
        Frames(130);
        EXPECT_EQ(car.finishes, c.finishes);
        if (car.actor && c.finishes > 0) {
            EXPECT_TRUE(car.actor->isRaceCompleted && !car.actor->canControl);
        }
        EXPECT_EQ(!blur->enabled(), c.shot);
        EXPECT_EQ(CameraMoved(), c.shot);
        EXPECT_EQ(winCues, c.shot ? 1 : 0);
    }
}

TEST_F(FinishLineTest, TheFinishShotSwingsTheCameraToItsPoseInTwoAndAHalfSeconds) {
    const Quaternion startRotation = camera->transform()->rotation();
    Car& player = AddCar("Player", true);
    Frame();
    finish->OnTriggerEnter(*player.shell);
    EXPECT_FALSE(blur->enabled());
    EXPECT_EQ(winCues, 1);
    // Half-way in time the default ease has covered three quarters of the way.
    Frames(62);
    // 62 × 0.02 + 0.01 = 1.25 s, exactly half of the shot. An ease-out by squares gives 1 - 0.5² =
    // 0.75 there, whereas a linear move would give 0.5.
    Frame(0.01);
    const Vector3 along = (camera->transform()->position() - cameraStart);
    EXPECT_NEAR(along.magnitude() / (kShotPosition - cameraStart).magnitude(), 0.75f, 0.02f);
    EXPECT_GT(Quaternion::Angle(camera->transform()->rotation(), startRotation), 1.0f);
    // Another 1.26 s brings the total to 2.51 s, just past the end.
    Frames(63);
    EXPECT_TRUE(Near(camera->transform()->position(), kShotPosition));
    EXPECT_LT(Quaternion::Angle(camera->transform()->rotation(), kShotRotation), 0.1f);
}

TEST_F(FinishLineTest, WithoutMotionBlurTheShotStillMovesTheCameraButPlaysNoCue) {
    // Removed at once, so the crossing finds no blur. The cue depends on it; the camera move does
    // not.
    engine::Object::DestroyImmediate(blur);
    Car& player = AddCar("Player", true);
    Frame();
    finish->OnTriggerEnter(*player.shell);
    Frames(130);
    EXPECT_TRUE(Near(camera->transform()->position(), kShotPosition));
    EXPECT_EQ(winCues, 0);
}

TEST_F(FinishLineTest, TheShotFindsTheLevelAmongTheParentsAndDoesNothingOutsideOne) {
    // The reference starts empty and is filled when the shot is first played.
    EXPECT_EQ(finish->m_LevelRoadMap.Get(), nullptr);
    Car& player = AddCar("Player", true);
    Frame();
    finish->PlayFinishCameraTransform();
    EXPECT_EQ(finish->m_LevelRoadMap.Get(), map);

    // Has no parent, so the search for a level fails. The race still completes; just the shot is
    // left out.
    GameObject* loose = GameObject::Create("LooseLine");
    auto* outside = loose->AddComponent<race::FinishPointTrigger>();
    // The shot played above switched blur off, so it must be on again for the last check to mean
    // anything.
    blur->SetEnabled(true);
    outside->OnTriggerEnter(*player.shell);
    EXPECT_EQ(player.finishes, 1);
    EXPECT_TRUE(blur->enabled());
}

TEST_F(FinishLineTest, TheTwoLapLineOnlyRegistersAFirstCrossingAndFinishesTheSecond) {
    Car& computer = AddCar("Computer", false);
    Car& player = AddCar("Player", true);
    Frame();

    // A computer car's first crossing is remembered silently; the lap channel is for the player.
    lapLine->OnTriggerEnter(*computer.shell);
    EXPECT_TRUE(laps.empty());
    EXPECT_EQ(computer.finishes, 0);
    lapLine->OnTriggerEnter(*computer.shell);
    EXPECT_EQ(computer.finishes, 1);
    // A third crossing changes nothing, since the car has already finished.
    lapLine->OnTriggerEnter(*computer.shell);
    EXPECT_EQ(computer.finishes, 1);
    EXPECT_TRUE(blur->enabled());

    lapLine->OnTriggerEnter(*player.shell);
    ASSERT_EQ(laps.size(), 1u);
    // The player's first crossing announces lap 2 of 2.
    EXPECT_EQ(laps[0], engine::Vector2(2.0f, 2.0f));
    EXPECT_EQ(player.finishes, 0);
    EXPECT_TRUE(blur->enabled());
    lapLine->OnTriggerEnter(*player.shell);
    EXPECT_EQ(player.finishes, 1);
    // The finishing crossing raises no further lap event.
    EXPECT_EQ(laps.size(), 1u);
    EXPECT_FALSE(blur->enabled());
    Frames(130);
    EXPECT_TRUE(Near(camera->transform()->position(), kShotPosition));
}

TEST_F(FinishLineTest, TheTwoLapLineIgnoresCarsOutOfControlAndBodiesWithoutAnActor) {
    Car& player = AddCar("Player", true);
    Car& bare = AddCar("Bare", false, false);
    player.actor->canControl = false;
    Frame();
    lapLine->OnTriggerEnter(*bare.shell);
    lapLine->OnTriggerEnter(*player.shell);
    EXPECT_TRUE(laps.empty());
    // Ignored crossings must not be remembered, or the player's next one would count as the second
    // and end the race a lap early.
    EXPECT_TRUE(lapLine->m_CarActor.empty());

    // Back under control, its next crossing is its first.
    player.actor->canControl = true;
    lapLine->OnTriggerEnter(*player.shell);
    EXPECT_EQ(laps.size(), 1u);
    EXPECT_EQ(player.finishes, 0);
}
