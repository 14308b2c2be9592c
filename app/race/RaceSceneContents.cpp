#include "app/race/RaceSceneContents.h"

#include <memory>
#include <string>
#include <vector>

#include "app/race/GameModeAssets.h"
#include "app/race/PauseCanvasTemplate.h"
#include "app/state/GameStateAssets.h"
#include "core/AudioSystem/AudioManager.h"
#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MotionBlur.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Pause/PauseCanvasController.h"
#include "race/PlaceInfo/CarPlaceInfoTemplates.h"
#include "race/PlaceInfo/PlaceInfoSettings.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Roster/CountryDataSO.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"

namespace app {
namespace {

using engine::GameObject;

template <class T>
T* FindOrCreate(const std::string& name) {
    if (T* asset = engine::AssetDatabase::Find<T>(name)) return asset;
    return engine::AssetDatabase::Create<T>(name);
}

race::CountryDataSO* Roster() {
    if (auto* roster = engine::AssetDatabase::FindFirst<race::CountryDataSO>()) return roster;
    std::unique_ptr<race::CountryDataSO> roster =
        race::CountryDataSO::Read(race::CountryDataSO::DefaultFile());
    race::CountryDataSO* raw = roster.get();
    engine::AssetDatabase::Add(std::move(roster));
    return raw;
}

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
    for (int32_t i = 0; i < settings.aiTagCount; ++i) {
        GameObject* tag = engine::Instantiate(race::CarPlaceInfoTemplates::AiTag(), tags->transform());
        tag->SetActive(false);
        tags->carPlacesOffline.emplace_back(tag->GetComponent<race::CarPlaceInfo>());
    }
    GameObject* own =
        engine::Instantiate(race::CarPlaceInfoTemplates::PlayerTag(gameInfo), tags->transform());
    own->SetActive(false);
    tags->playerCarName = own->GetComponent<race::PlayerCarPlaceInfo>();
    return tags;
}

// The music follows the race from the first race start on.
void StartRaceMusic() {
    auto* music = engine::AssetDatabase::Find<race::BackgroundMusicControl>(GameModeAssets::kMusicControl);
    if (music) music->Initialization(GameObject::FindObjectOfType<core::AudioManager>());
}

}  // namespace

void RaceSceneContents::Add(engine::Camera& raceCamera) {
    race::GamePlayModeManagerSO& registry = GameModeAssets::Register();
    PauseCanvasTemplate::Register();
    const GameStateAssets assets = MakeGameStateAssets();
    auto* gameInfo = engine::AssetDatabase::FindFirst<state::GameInfoDataSO>();
    StartRaceMusic();

    auto* actors = GameObject::Create("CarActorManager")->AddComponent<race::CarActorManager>();
    auto* progress = GameObject::Create("GameProgressManager")->AddComponent<race::GameProgressManager>();
    progress->_modeManager = &registry;
    progress->m_CarActorManager = actors;
    progress->m_RemindNitroChannel = FindOrCreate<core::BoolEventChannelSO>(kRemindNitroChannel);
    race::CarPlaceInfoManager* tags = AddPlaceTags(*actors, gameInfo, assets.feature);
    auto* builder = GameObject::Create("VehicleConstructor")->AddComponent<race::VehicleConstructor>();
    raceCamera.gameObject()->AddComponent<engine::MotionBlur>();
    GameObject* overlay = engine::Instantiate(PauseCanvasTemplate::Build());

    auto* director = GameObject::Create("GamePlayManager")->AddComponent<race::GamePlayManager>();
    director->m_CarActorManager = actors;
    director->progressManager = progress;
    director->m_GamePlayData = engine::AssetDatabase::FindFirst<state::GamePlayDataSO>();
    director->featureData = assets.feature;
    director->m_GameInfoData = gameInfo;
    director->m_GameRemoteData = assets.remote;
    director->_gamePlayMode = &registry;
    director->gamePlayManagerEventChannel =
        FindOrCreate<race::GamePlayManagerEventChannelSO>(kDirectorChannel);
    director->_playerVehicle = engine::AssetDatabase::FindFirst<state::PlayerVehicle>();
    director->m_MainCamera = &raceCamera;
    director->vehicleConstructor = builder;
    director->carPlaceInfoManager = tags;
    director->_pauseCanvas = overlay->GetComponent<race::PauseCanvasController>();
    director->m_HideObject = {engine::Ref<GameObject>(actors->gameObject()),
                              engine::Ref<GameObject>(tags->gameObject())};
}

}  // namespace app
