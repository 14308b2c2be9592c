/*
 * Starts the whole game and checks in one long test how the race scene is wired, going from its
 * director to the camera, the player's car, the boost modules and the computer cars. The order of
 * the stages matters: the checks for hidden or disabled objects run while the first level is still
 * loading. After that the test uses a nitro, lets the level finish, and expects the cars on the
 * grid and the home screen open. References are mostly compared by address, since parts that hold
 * different objects would not act on each other.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "app/Scenes.h"
#include "app/race/RaceSceneContents.h"
#include "app/support/GameFixture.h"
#include "core/EventChannels/Channels.h"
#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/Renderer.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "race/AI/AICarController.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Modules/NitroModule.h"
#include "race/Modules/ShieldModule.h"
#include "race/Movement/AIMovement.h"
#include "race/Pause/PauseCanvasController.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Triggers/MotionBlurWinCue.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/Seams/GamePlayManagerHook.h"

namespace {

// The game run on the platform fakes into the race scene.
class RaceSceneContentsTest : public GameFixture {
protected:
    // Looks before it steps, so it returns in the first frame in which the race scene is active.
    // After 1000 frames it gives up and returns false.
    static bool ReachRaceScene() {
        Start();
        for (int i = 0; i < 1000; ++i) {
            if (engine::SceneManager::GetActiveScene().name() == app::kRaceScene) return true;
            Frame();
        }
        return false;
    }
};

TEST_F(RaceSceneContentsTest, TheRaceSceneRunsItsDirectorOverTheWiredScene) {
    // Capturing begins before the game starts, so the last check covers the log of the whole
    // start-up.
    engine::ScopedLogCapture log;
    ASSERT_TRUE(ReachRaceScene());
    // A few frames let the new objects start, but not enough for the first level to finish
    // loading, which the checks for hidden and disabled parts below rely on.
    Frames(5);

    auto* director = engine::GameObject::FindObjectOfType<race::GamePlayManager>();
    ASSERT_NE(director, nullptr);
    auto* channel = engine::AssetDatabase::Find<race::GamePlayManagerEventChannelSO>(
        app::RaceSceneContents::kDirectorChannel);
    ASSERT_NE(channel, nullptr);
    // Raising this channel is a question with an answer: it returns the director. The hook on the
    // next line is a second way to the same object.
    EXPECT_EQ(channel->RaiseEvent(), director);
    EXPECT_EQ(state::GamePlayManagerHook::Get(), director);

    engine::Camera* camera = director->MainCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(director->MotionBlurEffect(), camera->gameObject()->GetComponent<engine::MotionBlur>());
    EXPECT_FALSE(director->MotionBlurEffect()->enabled()) << "off while the first level loads";
    auto* winCue = camera->gameObject()->GetComponent<race::MotionBlurWinCue>();
    ASSERT_NE(winCue, nullptr) << "the finish shot's cue sits beside the blur";
    EXPECT_NE(winCue->m_WinCue.m_AudioCue, nullptr);
    EXPECT_NE(winCue->m_WinCue.m_AudioCueEventChannel, nullptr);
    EXPECT_NE(director->carPlaceInfoManager.Get(), nullptr);
    EXPECT_NE(director->_pauseCanvas.Get(), nullptr);
    // The progress manager is present but switched off at this stage.
    EXPECT_FALSE(director->progressManager->enabled()) << "until a race starts";

    // The player's car is the first actor, with its movement, modules and the rig on the race camera.
    race::PlayerCarController* player = director->playerCar.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(director->m_CarActorManager->GetPlayerActor(), player);
    EXPECT_TRUE(player->isPlayer);
    race::PlayerMovement* movement = player->playerMovement.Get();
    ASSERT_NE(movement, nullptr);
    // Both fields refer to one component, once as the player's movement and once as the general
    // vehicle movement. Two different objects would split the car's state.
    EXPECT_EQ(player->vehicleMovement.Get(), movement);
    EXPECT_EQ(player->vehicleBodyControl.Get(),
              player->gameObject()->GetComponent<race::VehicleBodyControl>());
    EXPECT_EQ(movement->vehicleBodyControl.Get(), player->vehicleBodyControl.Get());
    EXPECT_NE(player->m_Nitro.Get(), nullptr);
    EXPECT_NE(player->m_Shield.Get(), nullptr);
    // The car and the director must share the same mode and data assets, or a change made through
    // one would not be seen by the other.
    EXPECT_EQ(player->_gameMode.Get(), director->_gamePlayMode);
    EXPECT_EQ(player->m_GamePlayData.Get(), director->m_GamePlayData);
    EXPECT_EQ(player->m_GameRemoteData.Get(), director->m_GameRemoteData);
    EXPECT_NE(player->m_FinanceData.Get(), nullptr);
    EXPECT_EQ(player->m_TimeScaleChange_Channel, engine::AssetDatabase::Find<core::FloatEventChannelSO>(
                                                     app::RaceSceneContents::kTimeScaleChannel));
    EXPECT_EQ(movement->m_FastMotionBlur.Get(), director->MotionBlurEffect());
    EXPECT_EQ(movement->m_CarPlace.Get(), director->carPlaceInfoManager.Get());
    EXPECT_NE(movement->m_WarningInfo, nullptr);
    race::CameraFollowTarget* rig = player->cameraFollowTarget.Get();
    ASSERT_NE(rig, nullptr);
    EXPECT_EQ(rig->mainCamera.Get(), camera);
    EXPECT_EQ(camera->transform()->parent(), rig->transform()) << "the rig carries the race camera";
    EXPECT_EQ(movement->m_CameraFlowTarget.Get(), rig) << "handed over when the actors were initialised";

    // The boost modules sit on their hidden displays under the car, linked to the car, wallet and race.
    race::NitroModule* nitro = player->m_Nitro.Get();
    race::ShieldModule* shield = player->m_Shield.Get();
    ASSERT_NE(nitro, nullptr);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(nitro->transform()->parent(), player->transform());
    EXPECT_EQ(shield->transform()->parent(), player->transform());
    EXPECT_FALSE(nitro->gameObject()->activeSelf());
    EXPECT_FALSE(shield->gameObject()->activeSelf());
    // The module and the car use one wallet, so a nitro added through the car below is there for
    // the module to spend.
    EXPECT_EQ(nitro->m_FinanceData.Get(), player->m_FinanceData.Get());
    EXPECT_EQ(nitro->m_VehicleBodyControl.Get(), player->vehicleBodyControl.Get());
    EXPECT_EQ(nitro->m_VehicleMovement.Get(), movement);
    EXPECT_EQ(nitro->m_CameraFollowTarget.Get(), rig);
    EXPECT_NE(nitro->m_LevelDifficulty.Get(), nullptr);
    ASSERT_NE(nitro->m_Progress.Get(), nullptr);
    EXPECT_NE(nitro->m_Progress->sharedMaterial(), nullptr);
    EXPECT_NE(nitro->m_TxtProgress.Get(), nullptr);
    EXPECT_NE(nitro->m_AudioUseNitro.m_AudioCue, nullptr);
    EXPECT_EQ(shield->m_FinanceData.Get(), player->m_FinanceData.Get());
    EXPECT_EQ(shield->m_VehicleBodyControl.Get(), player->vehicleBodyControl.Get());
    EXPECT_EQ(shield->m_LevelDifficulty.Get(), nitro->m_LevelDifficulty.Get());
    EXPECT_EQ(shield->gameMode.Get(), director->_gamePlayMode);
    EXPECT_NE(shield->m_ShieldImpactEffect.Get(), nullptr);
    EXPECT_NE(shield->m_ShieldAmount.Get(), nullptr);
    EXPECT_NE(shield->m_UsingAudio.m_AudioCue, nullptr);

    // Seven computer drivers follow the player, hidden until a mode logic places them, each with its flame.
    race::CarActorManager* actors = director->m_CarActorManager.Get();
    // One player and seven computer cars. This stops the test before the loop and the later uses
    // of the first computer car could run on a shorter list.
    ASSERT_EQ(actors->carActors.size(), 8u);
    std::vector<race::AIMovement*> aiMovements;
    for (size_t k = 1; k < actors->carActors.size(); ++k) {
        // The list holds general actors, so the cast proves that the slot has a computer driver. A
        // null result ends the test before it is used.
        auto* ai = dynamic_cast<race::AICarController*>(actors->carActors[k].Get());
        ASSERT_NE(ai, nullptr) << k;
        // The id equals the slot in the list, with slot 0 left to the player.
        EXPECT_EQ(ai->id, static_cast<int32_t>(k));
        EXPECT_FALSE(ai->isPlayer);
        EXPECT_FALSE(ai->gameObject()->activeSelf());
        auto* aiMovement = dynamic_cast<race::AIMovement*>(ai->vehicleMovement.Get());
        ASSERT_NE(aiMovement, nullptr) << k;
        EXPECT_EQ(aiMovement->vehicleBodyControl.Get(), ai->vehicleBodyControl.Get());
        EXPECT_EQ(ai->vehicleBodyControl.Get(), ai->gameObject()->GetComponent<race::VehicleBodyControl>());
        // The car and the progress manager must hold the same channel, or a reminder raised on one
        // side would not reach the other.
        EXPECT_EQ(aiMovement->m_RemindNitroChannel, director->progressManager->m_RemindNitroChannel);
        ASSERT_NE(aiMovement->m_NitroAIEffect.Get(), nullptr) << k;
        EXPECT_FALSE(aiMovement->m_NitroAIEffect->gameObject()->activeSelf());
        aiMovements.push_back(aiMovement);
    }

    // The player's nitro ends the nitro the race progress gave a computer car.
    race::AIMovement* leader = aiMovements.front();
    // Starts the computer car's nitro by hand. The progress manager is then told that this is the
    // car it gave nitro to, which is the link the player's nitro follows to end it.
    leader->UsingNitro([] { return 0.0f; }, true);
    director->progressManager->AICarMovement = leader;
    // Puts one nitro into the wallet first, so that the player has something to use.
    player->m_FinanceData->IncreaseFinance(state::FinanceType::Nitro, 1, "", "");
    player->UsingNitro();
    EXPECT_TRUE(nitro->IsUsingNitro);
    EXPECT_FALSE(leader->IsUsingNitro());

    // The level race logic builds the first level and places the cars; then the home screen opens.
    for (int i = 0; i < 100 && director->m_IsLoadingLevel; ++i) Frame();
    // The wait above ends after 100 frames at the latest, so a level that does not finish loading
    // fails here.
    EXPECT_FALSE(director->m_IsLoadingLevel);
    EXPECT_TRUE(director->IsVehicleReady());
    EXPECT_NE(director->currentRoadMap.Get(), nullptr);
    // The same cars were checked as hidden before the level was built, so this shows that building
    // it switched them on.
    for (size_t k = 1; k < actors->carActors.size(); ++k)
        EXPECT_TRUE(actors->carActors[k]->gameObject()->activeSelf()) << "on the grid: " << k;
    // The home screen may have no element yet, or an element without an instance, so each step
    // allows for null and counts it as not open. The screen's parents must be active too.
    const auto homeOpen = [] {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        const auto* element =
            elements ? elements->GetElement(&Travion::ElementType::Of<Travion::MainMenuElement>()) : nullptr;
        const engine::GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy();
    };
    for (int i = 0; i < 20 && !homeOpen(); ++i) Frame();
    EXPECT_TRUE(homeOpen());
    // Opening the home screen asks for it by key, so this message would show that its asset was
    // not registered when it was needed.
    EXPECT_FALSE(log->Contains(engine::LogType::Error, "Invalid key 'Flow/MainMenuElement': no such keyed asset."));
}

}  // namespace
