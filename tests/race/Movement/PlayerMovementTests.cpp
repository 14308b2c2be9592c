/*
 * Drives the player's car frame by frame and checks what its movement feeds to others: proximity
 * warnings, motion blur, the camera, the aim point and the nitro speed factor. The fixture builds
 * and binds the road, wires a warning channel and a place manager with two opponents, then starts
 * the drive. Tests place an opponent, play a frame and read the last value the channel raised. The
 * warning depends on the gap of the frame before, so the order of placements within that test
 * matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Movement/AIMovement.h"
#include "race/support/PlayerCarRig.h"

using namespace engine;

namespace {

// The player's car alive and under control on the road; a place-tag manager whose nearest car the test
// chooses, and the warning channel. The camera stays behind the start, looking down the road.
class PlayerMovementTest : public PlayerCarRig {
protected:
    void SetUp() override {
        PlayerCarRig::SetUp();
        BuildRoad();
        BindTrack();
        warnings = AssetDatabase::Create<core::FloatEventChannelSO>("WarningInfo");
        // The listener keeps every raised value, so several warnings in one frame stay in order
        // and the last one counts.
        warnings->OnEventRaised.Add([this](float value) { heard.push_back(value); });
        movement->m_WarningInfo = warnings;
        places = GameObject::Create("CarPlaceInfo")->AddComponent<race::CarPlaceInfoManager>();
        movement->m_CarPlace = places;
        // Both lists are filled in the same order, so one index picks the same car in the manager
        // and in the test.
        for (int i = 0; i < 2; ++i) {
            auto* ai = GameObject::Create("Ai" + std::to_string(i))->AddComponent<race::AIMovement>();
            places->vehicleMovements.push_back(ai);
            opponents.push_back(ai);
        }
        rig->transform()->SetPosition({0.0f, 3.0f, -10.0f});
        Frames(3);
        Drive();
    }
    // The nearest car is this opponent (-1: none), placed this far behind the player.
    void Nearest(int index, float behind = 0.0f) {
        places->m_NearestIndex = index;
        if (index < 0) return;
        // Measured from where the car is now, so the gap is right even after the car has moved.
        // The x position stays the player's own; the side of a warning comes from the opponent's
        // lateral offset.
        opponents[static_cast<size_t>(index)]->transform()->SetPosition(car->transform()->position() +
                                                                        Vector3{0.0f, 0.0f, -behind});
    }
    float Warning() {
        heard.clear();
        Frame();
        // The value -100 means that nothing was raised, which keeps it apart from -2, the value
        // raised for no warning.
        return heard.empty() ? -100.0f : heard.back();
    }

    core::FloatEventChannelSO* warnings = nullptr;
    std::vector<float> heard;  // warnings of the last frame
    race::CarPlaceInfoManager* places = nullptr;
    std::vector<race::AIMovement*> opponents;
};

}  // namespace

TEST_F(PlayerMovementTest, WarnsOnlyOfTheNearestCarClosingInWithinTheRadius) {
    EXPECT_FLOAT_EQ(Warning(), -2.0f) << "no nearest car";

    opponents[0]->currentLateralOffset = 2.0f;
    Nearest(0, 10.0f);
    EXPECT_FLOAT_EQ(Warning(), -2.0f) << "a new car: the closing test starts over";
    // The gap shrinks from 10 m to 9 m against the same car, well over the 0.05 m needed.
    Nearest(0, 9.0f);
    const float right = Warning();
    EXPECT_GT(right, 0.5f) << "its lane, right of the view centre";
    EXPECT_LT(right, 1.0f);
    // Only 0.02 m closer than the step before, so the car counts as keeping its distance.
    Nearest(0, 8.98f);
    EXPECT_FLOAT_EQ(Warning(), -2.0f) << "closing by less than 0.05 a step";
    opponents[0]->currentLateralOffset = -2.0f;
    Nearest(0, 8.0f);
    EXPECT_LT(Warning(), 0.5f) << "a car on the left";

    Nearest(1, 7.0f);
    EXPECT_FLOAT_EQ(Warning(), -2.0f) << "another car resets the test";
    Nearest(1, 6.0f);
    EXPECT_GT(Warning(), -2.0f);

    Nearest(1, 20.0f);
    // Called for its effect: it records the 20 m gap, so the next step closes by 4 m and only the
    // distance can hold the warning back.
    Warning();
    Nearest(1, 16.0f);
    EXPECT_FLOAT_EQ(Warning(), -2.0f) << "closing, but outside the radius";
    Nearest(-1);
    EXPECT_FLOAT_EQ(Warning(), -2.0f);
}

TEST_F(PlayerMovementTest, MotionBlurFadesWithSpeedIsFullOnNitroAndOffAtDeath) {
    player->StartRace();
    rigid->SetVelocity({0.0f, 0.0f, 30.0f});
    Frame();
    // The blur starts above a speed of 20 and grows by 0.04 per unit, so a speed of 30 gives 0.4.
    // The speed is read back after the frame because physics may have changed it.
    EXPECT_NEAR(blur->fade(), (movement->GetSurfaceSpeed() - 20.0f) * 0.04f, 1e-4f);
    EXPECT_GT(blur->fade(), 0.0f);

    nitro->IsUsingNitro = true;
    Frame();
    EXPECT_FLOAT_EQ(blur->fade(), 2.0f);
    EXPECT_FLOAT_EQ(blur->blurDistance(), 0.0f);

    // Nitro is still on and no frame follows, so death has to clear the blur by itself and at
    // once.
    movement->OnVehicleDie();
    EXPECT_FLOAT_EQ(blur->fade(), 0.0f);
}

TEST_F(PlayerMovementTest, TheCameraComesFromWhereItStoodToBehindTheCar) {
    player->StartRace();
    rig->StartGame();
    Frames(200);
    // The expected place is rebuilt from the car's position and the road rotation, so it holds
    // wherever the car has got to after 200 frames.
    const Vector3 behind = movement->vehiclePosition + movement->projectRotation * rig->offset;
    EXPECT_LT(Vector3::Distance(rig->transform()->localPosition(), behind), 1.0f);
    const Vector3 view = rig->transform()->rotation() * Vector3::forward();
    EXPECT_GT(view.z, 0.9f) << "looking down the road";

    movement->ResetRoadStage();
    EXPECT_EQ(movement->cameraOffsetRotationSpeed, 0.0f);
    EXPECT_EQ(movement->cameraTargetRotationSpeed, 0.0f);
    player->RaceComplete();
    // Taken after the finish, so any later camera step would show as a difference.
    const Vector3 stopped = rig->transform()->localPosition();
    Frames(5);
    EXPECT_EQ(rig->transform()->localPosition(), stopped) << "no camera step after the finish";
}

TEST_F(PlayerMovementTest, TargetTransformIsTheAimPointAndTheRoadsEulerAngles) {
    player->StartRace();
    Frame();
    Vector3 position, rotation;
    movement->GetTargetTransform(position, rotation);
    EXPECT_EQ(position, movement->targetPosition);
    EXPECT_LT(Vector3::Distance(rotation, movement->targetRotation.eulerAngles()), 1e-4f);
    // Euler angles are reported in the range from 0 up to but not including 360, so a slight left
    // turn reads near 360 and not as a small negative number.
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_GE(rotation[axis], 0.0f);
        EXPECT_LT(rotation[axis], 360.0f);
    }
}

TEST_F(PlayerMovementTest, NitroCapIsTaggedSoANewStartOrAPadStopsItsFade) {
    movement->SetMaxSpeed(30.0f);
    movement->UsingNitro();
    EXPECT_FLOAT_EQ(movement->nitroFactor, 2.0f);
    movement->NitroExpires(1.0f);
    // Half of the one second fade from 2 to 1, hence about 1.5.
    Frames(25);
    EXPECT_NEAR(movement->nitroFactor, 1.5f, 0.03f);
    movement->UsingNitro();
    // A full second, long enough for the old fade to have pulled the factor down to 1 had it
    // survived.
    Frames(50);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 2.0f) << "the new start killed the fade";

    movement->NitroExpires(1.0f);
    Frames(10);
    movement->SpeedBooster();
    // Read after the pad, part way through the fade. A fade that still ran would move it during
    // the next second.
    const float held = movement->nitroFactor;
    Frames(50);
    EXPECT_FLOAT_EQ(movement->nitroFactor, held) << "the pad shares the tag";

    movement->NitroExpires(0.0f);
    EXPECT_FLOAT_EQ(movement->nitroFactor, 1.0f) << "at once at the finish";
    // The boosted cap is limited to 90, so at 100 the factor is 90 / 100 = 0.9 and nitro lowers
    // the cap.
    movement->SetMaxSpeed(100.0f);
    movement->UsingNitro();
    EXPECT_FLOAT_EQ(movement->nitroFactor, 0.9f);
}
