/*
 * Kills the player's car through its obstacle and fall callbacks and checks the events sent, the
 * advert counter and the way back to the road. After the respawn delay the car either revives by
 * itself or stays dead until an advert closes, so the tests pair DieAndWait() with CloseAll()
 * where one is shown. The analytics backend and the advert source are fakes whose recorded calls
 * are read back. Mode, shield and remote values are set before the death, since they decide how it
 * is handled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/Core/Ads/AdsTypes.h"
#include "ads/Core/Ads/IAdService.h"
#include "ads/support/FakeInterstitials.h"
#include "ads/InAppAdvertising/IAAController.h"
#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "platform/backend/FakeBackendClient.h"
#include "race/Track/CheckPointManager.h"
#include "race/support/PlayerCarRig.h"
#include "services/Core/SdkTypes.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "services/PerformanceTracker/TrackerManager.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"

using namespace engine;

namespace {

// The player's car racing on a straight road with checkpoints every 40 m, the analytics backend ready, the
// remote values at their defaults (deaths before an advert 2) but adverts from level 0 on, and an ad policy
// whose interstitials are always ready.
class PlayerDeathTest : public PlayerCarRig {
protected:
    void SetUp() override {
        PlayerCarRig::SetUp();
        Morvik::RegisterSdkTypes();
        Morvik::ServiceLocator::ResetStatics();
        Morvik::Advertisement::RegisterAdsTypes();
        Application::SetIsPlaying(true);
        Kestrun::Tracking::TrackerManager::NotifyFirebaseReadyEvent();
        BuildRoad();
        BindTrack();
        auto* checkPoints = GameObject::Create("CheckPoints")->AddComponent<race::CheckPointManager>();
        checkPoints->checkPoints = {{{0, 0, 0}, 0.0f, 0}, {{0, 0, 40}, 40.0f, 20}, {{0, 0, 80}, 80.0f, 40}};
        remote = AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        remote->m_Path = "remote_data";
        remote->LoadData();
        // Follows LoadData(), which fills the values this line overrides; with level 0 the deaths
        // in these tests can reach the advert question.
        remote->Data()->lv_adsDie = 0;
        player->m_GameRemoteData = remote;
        Morvik::Advertisement::IAdService::Register(&ads);
        Engine::BeginBuild();
        GameObject::Create("IAAController")->AddComponent<Kestrun::IAAController>();
        Engine::EndBuild();
        Frames(3);
        Drive();
        // Drops the calls made while the scene was built, so Sent() reports what a test itself
        // causes.
        fakes.backend->ClearCalls();
    }
    void TearDown() override {
        PlayerCarRig::TearDown();
        // Loaders and the playing flag are global and would carry over into the next test.
        Resources::ClearLoaders();
        Application::SetIsPlaying(false);
        Application::Reset();
    }

    // The events sent whose arguments include all of these.
    std::vector<std::vector<std::string>> Sent(const std::vector<std::string>& with) const {
        std::vector<std::vector<std::string>> found;
        for (const platform::FakeCall& call : fakes.backend->Calls()) {
            if (call.operation != "LogEvent") continue;
            // Each wanted argument must equal a whole argument of the call, in whatever order.
            // With an empty list all_of is true, so Sent({}) returns every logged event.
            if (std::all_of(with.begin(), with.end(), [&](const std::string& arg) {
                    return std::find(call.args.begin(), call.args.end(), arg) != call.args.end();
                }))
                found.push_back(call.args);
        }
        return found;
    }
    // Dies on an obstacle and runs the second of the respawn delay and the half second of an advert's
    // shield.
    void DieAndWait() {
        player->OnHitObstacle(GameObject::Create("Barrier"));
        // 80 frames of 0.02 s are 1.6 s, just past the 1.5 s needed.
        Frames(80);
    }

    state::GameRemoteDataSO* remote = nullptr;
    // Registered by address in SetUp(), so the fixture has to own it for the whole test.
    FakeInterstitials ads;
};

}  // namespace

TEST_F(PlayerDeathTest, AnObstacleKillsOnceAndReportsTheObstacle) {
    GameObject* barrier = GameObject::Create("Barrier");
    player->OnHitObstacle(barrier);
    EXPECT_FALSE(player->isAlive);
    EXPECT_TRUE(Body()->particleExplosion->gameObject()->activeSelf()) << "an obstacle explodes the car";
    player->OnHitObstacle(barrier);
    EXPECT_EQ(
        Sent({"level_track", "action_name=_die", "reason=_hit_obstacle", "obstacle_name=Barrier"}).size(), 1u)
        << "a hit while dead is ignored";
}

TEST_F(PlayerDeathTest, FallingOffTheRoadReportsTheProgressWithoutExplodingExceptInStreetRacing) {
    player->currentProgress = 0.4f;
    // Calls the movement's callback directly, so the car need not really leave the road.
    movement->onFallOutOfRoad();
    EXPECT_FALSE(player->isAlive);
    EXPECT_FALSE(Body()->particleExplosion->gameObject()->activeSelf());
    EXPECT_EQ(Sent({"level_track", "reason=_fall_off_map", "fall_position=0.40"}).size(), 1u);
    movement->onFallOutOfRoad();
    EXPECT_EQ(Sent({"reason=_fall_off_map"}).size(), 1u) << "a dead car does not fall again";

    auto* modes = AssetDatabase::Create<race::GamePlayModeManagerSO>("GamePlayModeManagerSO");
    modes->ChangeToMode(race::GamePlayMode::StreetRacing);
    fakes.backend->ClearCalls();
    // A dead car ignores the fall, so it is revived first. In street racing the fall still kills,
    // yet no event of any kind is logged.
    player->isAlive = true;
    movement->onFallOutOfRoad();
    EXPECT_FALSE(player->isAlive);
    EXPECT_TRUE(Sent({}).empty());
}

TEST_F(PlayerDeathTest, TheFirstDeathAsksForAnAdvertThenEveryThirdAndTheCarWaitsForIt) {
    // Each death adds 1, and an advert is asked for when the count passes 2, which puts it back to
    // 0. Starting at 2, the first death makes 3 and asks; the next two make 1 and 2 and do not;
    // the third makes 3 and asks again.
    EXPECT_EQ(player->countAdsDie, 2);
    DieAndWait();
    ASSERT_EQ(ads.shown.size(), 1u) << "the counter starts at the threshold";
    EXPECT_FALSE(player->isAlive) << "the car waits for the advert";
    // Closing the advert is what revives the car, with no further frame.
    ads.CloseAll();
    EXPECT_TRUE(player->isAlive);
    EXPECT_EQ(player->countAdsDie, 0);
    EXPECT_FALSE(player->isTouchDrag);

    for (int death = 1; death <= 2; ++death) {
        DieAndWait();
        EXPECT_TRUE(player->isAlive);
        EXPECT_EQ(player->countAdsDie, death);
    }
    EXPECT_EQ(ads.shown.size(), 1u);
    DieAndWait();
    EXPECT_EQ(ads.shown.size(), 1u) << "the policy's cool-down holds the advert back";
    EXPECT_TRUE(player->isAlive);
    EXPECT_EQ(player->countAdsDie, 0) << "the policy was asked all the same";
}

TEST_F(PlayerDeathTest, ARaisedShieldTakesTheDeathWithoutAnAdvert) {
    shield->isUsingShield = true;
    DieAndWait();
    EXPECT_TRUE(player->isAlive);
    EXPECT_TRUE(ads.shown.empty());
    EXPECT_FALSE(shield->isUsingShield) << "the shield is spent";
    // 2 + 1 = 3: the shielded death does not ask the policy, so nothing resets the count.
    EXPECT_EQ(player->countAdsDie, 3) << "the death still counts";
}

TEST_F(PlayerDeathTest, WithoutAnAdvertToShowTheCarStillComesBack) {
    ads.ready = false;
    DieAndWait();
    // No advert was shown, so the car revives without CloseAll().
    EXPECT_TRUE(player->isAlive);
    EXPECT_EQ(player->countAdsDie, 0);

    remote->Data()->lv_adsDie = 5;  // below the advert level
    DieAndWait();
    EXPECT_TRUE(player->isAlive);
    EXPECT_EQ(player->countAdsDie, 1);
}

TEST_F(PlayerDeathTest, TheRespawnPutsTheRigBehindTheCarAndTheCameraSnapsOnceThenSmooths) {
    player->cameraRelativePosition = {0.0f, 2.0f, -5.0f};
    player->cameraRelativeRotation = Quaternion::identity();
    player->StartRace();
    rig->StartGame();
    Frames(100);
    player->isAlive = true;
    player->OnHitObstacle(GameObject::Create("Barrier"));
    Frames(80);
    ASSERT_TRUE(movement->isForceGround) << "placed at the checkpoint, waiting for the advert";
    ASSERT_EQ(ads.shown.size(), 1u);
    ads.CloseAll();
    ASSERT_TRUE(player->isAlive);
    EXPECT_LT(Vector3::Distance(rig->transform()->position(),
                                car->transform()->TransformPoint({0.0f, 2.0f, -5.0f})),
              1e-4f)
        << "the rig is put back at its place relative to the car";
    // isForceGround makes the camera step jump to its target once and is cleared by that same
    // step; the frame after it moves only part of the way.
    Frame();
    EXPECT_FALSE(movement->isForceGround) << "the camera step cleared it";
    const Vector3 snapped = rig->transform()->localPosition();
    EXPECT_LT(Vector3::Distance(snapped, movement->vehiclePosition + movement->projectRotation * rig->offset),
              1e-3f)
        << "the rig jumped behind the car";
    Frame();
    const Vector3 next = rig->transform()->localPosition();
    const Vector3 wanted = movement->cameraTargetPosition;
    EXPECT_GT(Vector3::Distance(next, wanted), 1e-4f) << "then it eases again";
}
