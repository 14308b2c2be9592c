/*
 * Builds the race scene's managers, cars, camera rig and pause overlay in code and wires their
 * references by hand. Add creates the managers first, hands them to helpers that build the tags,
 * the player's car and the computer cars, and ends with the director, which receives pointers to
 * the parts made before it. Parts that need the same event channel or data asset look it up in
 * AssetDatabase instead of being passed it. The order of calls matters: the blur and the tags must
 * exist before the player's car, and that car must join the actor list before the computer cars.
 */
#include "app/race/RaceSceneContents.h"

#include <memory>
#include <string>
#include <vector>

#include "app/race/BoostDisplays.h"
#include "app/race/GameModeAssets.h"
#include "app/race/PauseCanvasTemplate.h"
#include "app/race/VehicleTemplates.h"
#include "app/state/GameStateAssets.h"
#include "core/AudioSystem/AudioCueEventChannelSO.h"
#include "core/AudioSystem/AudioCueSingleSO.h"
#include "core/AudioSystem/AudioManager.h"
#include "core/EventChannels/Channels.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "race/AI/AICarController.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Modules/NitroModule.h"
#include "race/Modules/ShieldModule.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/PlayerMovement.h"
#include "race/Pause/PauseCanvasController.h"
#include "race/PlaceInfo/CarPlaceInfoTemplates.h"
#include "race/PlaceInfo/PlaceInfoSettings.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Roster/CountryDataSO.h"
#include "race/Triggers/MotionBlurWinCue.h"
#include "race/Triggers/TrackTriggerTypes.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "state/Finance/FinanceDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"

namespace app {
namespace {

using engine::GameObject;

// Reuses a country asset that is already in the database, so the default file is read only when
// none has been added yet.
race::CountryDataSO* Roster() {
    if (auto* roster = engine::AssetDatabase::FindFirst<race::CountryDataSO>()) return roster;
    std::unique_ptr<race::CountryDataSO> roster =
        race::CountryDataSO::Read(race::CountryDataSO::DefaultFile());
    // The plain pointer is taken before the move, because the unique_ptr is empty once the
    // database owns the asset.
    race::CountryDataSO* raw = roster.get();
    engine::AssetDatabase::Add(std::move(roster));
    return raw;
}

// Builds the manager together with its pool of tags. The limits and the pool size come from the
// place info settings file, while the roster, actors and feature data are the shared objects of
// this scene.
race::CarPlaceInfoManager* AddPlaceTags(race::CarActorManager& actors, state::GameInfoDataSO* gameInfo,
                                        state::FeatureDataSO* feature) {
    const race::PlaceInfoSettings settings =
        race::PlaceInfoSettings::Read(race::PlaceInfoSettings::DefaultFile());
    auto* tags = GameObject::Create("CarPlaceInfoManager")->AddComponent<race::CarPlaceInfoManager>();
    tags->m_CountryData = Roster();
    tags->m_CarActorManager = &actors;
    tags->featureData = feature;
    tags->activeProgressThreshold = settings.activeProgressThreshold;
    tags->minActiveProgressThreshold = settings.minActiveProgressThreshold;
    // Tags for the computer cars are made up front and parked inactive under the manager. A count
    // of zero or less leaves the pool empty.
    for (int32_t i = 0; i < settings.aiTagCount; ++i) {
        GameObject* tag = engine::Instantiate(race::CarPlaceInfoTemplates::AiTag(), tags->transform());
        tag->SetActive(false);
        tags->carPlacesOffline.emplace_back(tag->GetComponent<race::CarPlaceInfo>());
    }
    // The player's tag comes from its own template, which needs the game info, and is kept apart
    // from the pool, so aiTagCount does not include it.
    GameObject* own =
        engine::Instantiate(race::CarPlaceInfoTemplates::PlayerTag(gameInfo), tags->transform());
    own->SetActive(false);
    tags->playerCarName = own->GetComponent<race::PlayerCarPlaceInfo>();
    return tags;
}

// The rig carries the race camera; it notes the camera's normal field of view when it wakes.
race::CameraFollowTarget* AddCameraRig(engine::Camera& raceCamera) {
    // The build bracket keeps the rig from waking before mainCamera is set. Without it the rig
    // could look for the camera's field of view while the pointer is still null.
    engine::Engine::BeginBuild();
    auto* rig = GameObject::Create("CameraRig")->AddComponent<race::CameraFollowTarget>();
    // Passing false keeps the camera's local position and rotation, so its old local pose now
    // counts from the rig instead of the camera staying put in the world.
    raceCamera.transform()->SetParent(rig->transform(), false);
    rig->mainCamera = &raceCamera;
    engine::Engine::EndBuild();
    return rig;
}

// The player's car on the race-car template: its movement, driver and the boost modules on their displays,
// first of the actors. A nitro start also ends a computer car's nitro.
void AddPlayerCar(race::CarActorManager& actors, race::CameraFollowTarget& rig,
                  race::CarPlaceInfoManager& tags, race::GamePlayModeManagerSO& registry,
                  race::GameProgressManager& progress, const GameStateAssets& assets) {
    // The whole car is assembled inside one build bracket, because its components point at each
    // other and should find those fields filled when they wake.
    engine::Engine::BeginBuild();
    GameObject* car = engine::Instantiate(VehicleTemplates::RaceCar());
    car->SetName("PlayerCar");
    auto* movement = car->AddComponent<race::PlayerMovement>();
    movement->vehicleBodyControl = car->GetComponent<race::VehicleBodyControl>();
    movement->targetBody = car->GetComponent<engine::Rigidbody>();
    // The blur is fetched from the race camera rather than created here, so the caller must have
    // attached it already.
    movement->m_FastMotionBlur = rig.mainCamera->gameObject()->GetComponent<engine::MotionBlur>();
    movement->m_CarPlace = &tags;
    movement->m_WarningInfo =
        &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(RaceSceneContents::kWarningChannel);
    auto* player = car->AddComponent<race::PlayerCarController>();
    // The same movement object fills both fields: one typed for the player's own movement, the
    // other shared with the computer cars' controllers, which set vehicleMovement too.
    player->playerMovement = movement;
    player->vehicleMovement = movement;
    player->vehicleBodyControl = movement->vehicleBodyControl;
    player->cameraFollowTarget = &rig;
    player->_gameMode = &registry;
    player->m_GameRemoteData = assets.remote;
    player->m_GamePlayData = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    player->m_FinanceData = engine::AssetDatabase::FindFirst<state::FinanceDataSO>();
    player->m_TimeScaleChange_Channel =
        &engine::AssetDatabase::FindOrCreate<core::FloatEventChannelSO>(RaceSceneContents::kTimeScaleChannel);
    auto* difficulty = engine::AssetDatabase::FindFirst<race::LevelDifficultySO>();
    race::NitroModule* nitro = BoostDisplays::AddNitroDisplay(*car);
    nitro->m_FinanceData = player->m_FinanceData;
    nitro->m_VehicleBodyControl = player->vehicleBodyControl;
    nitro->m_VehicleMovement = movement;
    nitro->m_CameraFollowTarget = &rig;
    nitro->m_LevelDifficulty = difficulty;
    // The handler holds an engine Ref instead of a plain pointer and checks it on each call, so a
    // nitro used after the progress manager is gone does nothing.
    nitro->OnUsingNitro.Add([progress = engine::Ref<race::GameProgressManager>(&progress)] {
        if (race::GameProgressManager* manager = progress.Get()) manager->OnUserNitro();
    });
    race::ShieldModule* shield = BoostDisplays::AddShieldDisplay(*car);
    shield->m_FinanceData = player->m_FinanceData;
    shield->m_VehicleBodyControl = player->vehicleBodyControl;
    shield->m_LevelDifficulty = difficulty;
    shield->gameMode = &registry;
    // The driver gets both boosts only after their data, body and difficulty references are set,
    // and still before the build bracket closes.
    player->m_Nitro = nitro;
    player->m_Shield = shield;
    // This must be the first entry in the list: the player is actor 0, and AddAICars appends the
    // others behind it.
    actors.carActors.emplace_back(player);
    engine::Engine::EndBuild();
    nitro->gameObject()->SetActive(false);  // the displays show only while their boost runs
    shield->gameObject()->SetActive(false);
}

// The computer cars on the race-car template, actors 1 to 7, each with its nitro flame; hidden until a
// mode logic places them.
void AddAICars(race::CarActorManager& actors) {
    // One reminder channel serves all the computer cars. Add gives the progress manager the asset
    // of the same name, so both sides meet on it without knowing each other.
    auto* remindNitro =
        &engine::AssetDatabase::FindOrCreate<core::BoolEventChannelSO>(RaceSceneContents::kRemindNitroChannel);
    engine::Engine::BeginBuild();
    std::vector<GameObject*> built;
    // Counting starts at 1 because actor 0 is the player. With kAICars at 7 this gives AICar1 to
    // AICar7, and each car's number also picks its flame, so AICar3 gets flame 3.
    for (int k = 1; k <= RaceSceneContents::kAICars; ++k) {
        GameObject* car = engine::Instantiate(VehicleTemplates::RaceCar());
        car->SetName("AICar" + std::to_string(k));
        auto* movement = car->AddComponent<race::AIMovement>();
        movement->vehicleBodyControl = car->GetComponent<race::VehicleBodyControl>();
        movement->targetBody = car->GetComponent<engine::Rigidbody>();
        movement->m_RemindNitroChannel = remindNitro;
        movement->m_NitroAIEffect = BoostDisplays::AddFlame(k);
        auto* ai = car->AddComponent<race::AICarController>();
        ai->vehicleMovement = movement;
        ai->vehicleBodyControl = movement->vehicleBodyControl;
        actors.carActors.emplace_back(ai);
        // The cars are remembered here because hiding them waits until the build bracket has
        // closed.
        built.push_back(car);
    }
    engine::Engine::EndBuild();
    for (GameObject* car : built) {
        car->SetActive(false);
        // The flame was made from the car's number alone, without the car as a parent, so it is
        // switched off separately.
        car->GetComponent<race::AIMovement>()->m_NitroAIEffect->gameObject()->SetActive(false);
    }
}

// Starts the music once the race scene is live: an emitter woken while the scene is still being built
// cannot play yet.
class RaceMusicStart final : public engine::Component {
public:
    // The control is looked up when the scene starts, not when it is built. If none is registered,
    // the race simply runs without music.
    void Start() override {
        auto* music = engine::AssetDatabase::Find<race::BackgroundMusicControl>(GameModeAssets::kMusicControl);
        if (music) music->Initialization(GameObject::FindObjectOfType<core::AudioManager>());
    }
};

constexpr const char* kWinCue = "RaceWin";  // the finish shot's cue

// The finish shot's win cue, kept on the camera beside its motion blur.
void AddWinCue(engine::Camera& camera) {
    auto& cue = engine::AssetDatabase::FindOrCreate<core::AudioCueSingleSO>(kWinCue);
    // The cue asset outlives one scene build and is found again by name, so the tone RaceWinClip
    // is created only while the cue has no clip.
    if (!cue.m_AudioClip)
        cue.m_AudioClip = engine::AudioClip::CreateTone(std::string(kWinCue) + "Clip", 660.0f, 0.6f);
    auto* win = camera.gameObject()->AddComponent<race::MotionBlurWinCue>();
    win->m_WinCue.m_AudioCue = &cue;
    win->m_WinCue.m_AudioCueEventChannel = &engine::AssetDatabase::FindOrCreate<core::AudioCueEventChannelSO>(
        race::TrackTriggerTypes::kCueChannel);
}

}  // namespace

void RaceSceneContents::Add(engine::Camera& raceCamera) {
    // The registry returned here is the one handed to the progress manager, the player, the shield
    // and the director, so they all see the same current mode.
    race::GamePlayModeManagerSO& registry = GameModeAssets::Register();
    PauseCanvasTemplate::Register();
    const GameStateAssets assets = MakeGameStateAssets();
    auto* gameInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    GameObject::Create("RaceMusic")->AddComponent<RaceMusicStart>();

    // The actor list starts empty. The managers below may already hold its pointer, since cars are
    // added to the same object later.
    auto* actors = GameObject::Create("CarActorManager")->AddComponent<race::CarActorManager>();
    auto* progress = GameObject::Create("GameProgressManager")->AddComponent<race::GameProgressManager>();
    progress->_modeManager = &registry;
    progress->m_CarActorManager = actors;
    progress->m_RemindNitroChannel =
        &engine::AssetDatabase::FindOrCreate<core::BoolEventChannelSO>(kRemindNitroChannel);
    race::CarPlaceInfoManager* tags = AddPlaceTags(*actors, gameInfo, assets.feature);
    auto* builder = GameObject::Create("VehicleConstructor")->AddComponent<race::VehicleConstructor>();
    // This has to come before AddPlayerCar, which fetches the blur from this camera for the
    // player's movement.
    raceCamera.gameObject()->AddComponent<engine::MotionBlur>();
    AddWinCue(raceCamera);
    // The rig is built while the arguments are evaluated, so its build bracket has closed before
    // AddPlayerCar opens its own.
    AddPlayerCar(*actors, *AddCameraRig(raceCamera), *tags, registry, *progress, assets);
    AddAICars(*actors);
    // The overlay is instantiated straight from the template's Build, not through the key
    // registered above. Its root must carry the PauseCanvasController that the director takes
    // below.
    GameObject* overlay = engine::Instantiate(PauseCanvasTemplate::Build());

    auto* director = GameObject::Create("GamePlayManager")->AddComponent<race::GamePlayManager>();
    director->m_CarActorManager = actors;
    director->progressManager = progress;
    director->m_GamePlayData = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    director->featureData = assets.feature;
    director->m_GameInfoData = gameInfo;
    director->m_GameRemoteData = assets.remote;
    director->_gamePlayMode = &registry;
    // The channel is shared by name, so code outside the scene can reach the director by asking
    // the database for kDirectorChannel.
    director->gamePlayManagerEventChannel =
        &engine::AssetDatabase::FindOrCreate<race::GamePlayManagerEventChannelSO>(kDirectorChannel);
    director->_playerVehicle = engine::AssetDatabase::FindFirst<state::PlayerVehicle>();
    director->m_MainCamera = &raceCamera;
    director->vehicleConstructor = builder;
    director->carPlaceInfoManager = tags;
    director->_pauseCanvas = overlay->GetComponent<race::PauseCanvasController>();
    // The place tags are children of the second object and go with it when it is hidden. The cars
    // were instantiated without a parent, so they do not hang below the first.
    director->m_HideObject = {engine::Ref<GameObject>(actors->gameObject()),
                              engine::Ref<GameObject>(tags->gameObject())};
}

}  // namespace app
