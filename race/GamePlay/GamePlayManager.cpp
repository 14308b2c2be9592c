/*
 * Carries a race from scene activation through to the next level. OnActive resolves the scene's
 * objects and starts a routine that loads the first level and then brings up the main menu.
 * LoadLevel asks for the mode's logic, the logic builds the level and reports back through
 * LoadLevelDone or OnLevelLoadFailed, and m_IsLoadingLevel stays true until the load ends. After
 * the player's finish, HandleCompleted walks the logic's steps, with m_CurrentLevelCompletedStep
 * holding the place between calls, and finally clears the level and loads another.
 */
#include "race/GamePlay/GamePlayManager.h"

#include <algorithm>
#include <string>

#include "ads/InAppAdvertising/IAAController.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MotionBlur.h"
#include "flow/ElementScripts/GamePlayElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupGiftElement.h"
#include "flow/ElementScripts/PopupRewardChestElement.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/ProgressLoading.h"
#include "flow/Runtime/Observer/FlowObservable.h"
#include "platform/prefs/PlayerPrefs.h"
#include "race/AI/AICarController.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/GameMode/BackgroundMusicControl.h"
#include "race/GameMode/BaseGamePlayLogic.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManagerEventChannelSO.h"
#include "race/Movement/VehicleMovement.h"
#include "race/Pause/PauseCanvasController.h"
#include "race/Player/PlayerCarController.h"
#include "race/Progress/GameProgressManager.h"
#include "race/Seams/MainMenuFlowAnimationHook.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/Vehicle/VehicleBodyControl.h"
#include "race/Vehicle/VehicleConstructor.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "services/KestrunTracking/LOADING_SCREEN.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Loading/QualityManager.h"
#include "state/Manager/GameManager.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/StarterPack/PackUtilities.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/Vehicle/VehicleWheelDataSO.h"

namespace race {
namespace {

using engine::Quaternion;
using engine::Vector3;
using state::VehicleUpgradeUtility;

constexpr const char* kMotionBlurKey = "motion_blur";
constexpr const char* kStartAppPlacement = "start_app";
constexpr int kFadeOverlay = 2;
constexpr float kUpgradeFadeSeconds = 0.3f;
// Applied to the player's boost force alone; computer cars get the plain AccToBoost value.
constexpr float kPlayerBoostFactor = 1.1f;
constexpr float kSnapRayHeight = 8.0f;
// The ray starts 8 above the pose, so with this length it finds road down to 27 below it.
constexpr float kSnapRayLength = 35.0f;
constexpr int32_t kFirstChestLevel = 6;  // chests after this level and every third one beyond
constexpr int32_t kChestLevelStep = 3;

// The actors of the current race: the first activeActor of the list.
size_t RacingCount(const CarActorManager& actors) {
    // The clamp to zero must come before the cast: an activeActor of -1 would turn into a huge
    // size_t, and min would then pick the whole list.
    return std::min(static_cast<size_t>(std::max(actors.activeActor, 0)), actors.carActors.size());
}

engine::Prefab TemplateOf(const std::string& key) {
    const engine::AssetEntry* entry = engine::Addressables::Catalog().Find(key);
    if (!entry || entry->kind != engine::AssetKind::Template) {
        engine::Debug::LogError("No car part template under \"" + key + "\".");
        return {};
    }
    return entry->prefab;
}

}  // namespace

void GamePlayManager::OnEnable() {
    if (gamePlayManagerEventChannel)
        m_ProviderToken = gamePlayManagerEventChannel->OnEventRaised.Add(
            [self = engine::Ref<GamePlayManager>(this)]() -> GamePlayManager* {
                return self ? self->GetCurrent() : nullptr;
            });
    // Bound to the raw this, so OnDisable has to remove it with the same pair.
    Travion::FlowObservable::Event<Travion::GamePlayElement>()->OnActiveWithData.Add(
        this, &GamePlayManager::OnActive);
    state::GamePlayManagerHook::Install(this);
}

void GamePlayManager::OnDisable() {
    if (gamePlayManagerEventChannel) gamePlayManagerEventChannel->OnEventRaised.Remove(m_ProviderToken);
    m_ProviderToken = {};
    Travion::FlowObservable::Event<Travion::GamePlayElement>()->OnActiveWithData.Remove(
        this, &GamePlayManager::OnActive);
    state::GamePlayManagerHook::Uninstall(this);
}

// ---------------------------------------------------------------------- activation and start-up

void GamePlayManager::OnActive(const std::any& data) {
    // The pointer form of any_cast gives null instead of throwing when the payload holds another
    // type; OnLoadCompleted then searches for a bar.
    const auto* bar = std::any_cast<Travion::ProgressLoading*>(&data);
    m_LoadingProgress = bar ? *bar : nullptr;
    Initialization();
    if (PauseCanvasController* pause = _pauseCanvas.Get()) pause->Initialization();
    StartCoroutine(IEStartUp());
}

void GamePlayManager::Initialization() {
    engine::Camera* camera = m_MainCamera.Get();
    m_MotionBlur = camera ? camera->gameObject()->GetComponent<engine::MotionBlur>() : nullptr;
    CarActorManager* actors = m_CarActorManager.Get();
    playerCar = actors ? dynamic_cast<PlayerCarController*>(actors->GetPlayerActor()) : nullptr;
    if (actors)
        actors->Initialization(
            CarActor::RaceCompleteListener::Bind(this, &GamePlayManager::OnKestrunCompleted));
    if (_playerVehicle) {
        const state::Vehicle& race = _playerVehicle->GetCurrentGameplayVehicle();
        _playerBodyData = race.body;
        _playerWheelData = race.wheel;
        _playerColorData = race.color;
        playerLedData = race.led;
    }
}

// Checks once a frame until the level load has ended, with or without a level, and only then asks
// for the opening ad and goes on to the menu. Without an ads controller the same continuation is
// called at once.
engine::Routine GamePlayManager::IEStartUp() {
    if (CarPlaceInfoManager* tags = carPlaceInfoManager.Get()) tags->ClearLevel();
    LoadLevel(false);
    while (m_IsLoadingLevel) co_await engine::NextFrame();
    auto onLoadCompleted = [self = engine::Ref<GamePlayManager>(this)] {
        if (self) self->OnLoadCompleted();
    };
    if (Kestrun::IAAController* ads = Kestrun::IAAController::Instance())
        ads->ShowOpenAds(onLoadCompleted, kStartAppPlacement);
    else
        onLoadCompleted();
}

void GamePlayManager::OnLoadCompleted() {
    if (!m_LoadingProgress)
        m_LoadingProgress = engine::GameObject::FindObjectOfType<Travion::ProgressLoading>();
    if (Travion::ProgressLoading* bar = m_LoadingProgress.Get()) {
        bar->OnCompleted([] {
            if (IMainMenuFlowAnimation* menu = MainMenuFlowAnimationHook::Get())
                menu->SetEnableMainMenuShow(true);
            state::GameManager::SetIsStartGame(true);
            Kestrun::Tracking::LOADING_SCREEN::_END();
        });
    }
    if (IMainMenuFlowAnimation* menu = MainMenuFlowAnimationHook::Get()) menu->SetEnableMainMenuShow(false);
    Travion::GameCommand::Add<Travion::MainMenuElement>()
        .ActiveData(this)
        .OnCompleted([self = engine::Ref<GamePlayManager>(this)](engine::GameObject*) {
            if (self) self->OnMainMenuLoadResult();
        })
        .Build();
}

void GamePlayManager::OnMainMenuLoadResult() {
    if (Travion::ProgressLoading* bar = m_LoadingProgress.Get()) bar->UpdateProgress(1.0f);
    m_LoadingProgress = nullptr;
}

// ---------------------------------------------------------------------- levels

void GamePlayManager::LoadLevel(bool fadeOff) {
    // State is set before the logic is requested, because an answer given within the call would
    // otherwise have its result overwritten.
    _loadFadeOff = fadeOff;
    m_IsLoadingLevel = true;
    vehicleReady = false;
    SetMotionBlur(false);
    if (!_gamePlayMode) {
        engine::Debug::LogError("The race director has no mode registry: no level to load.", this);
        EndLoadingWithoutLevel();
        return;
    }
    _gamePlayMode->LoadLogic(
        [self = engine::Ref<GamePlayManager>(this)](BaseGamePlayLogic* logic, bool isCreate) {
            if (self) self->OnLoadLogicCompleted(logic, isCreate);
        });
}

// Second half of LoadLevel. A logic kept from an earlier load arrives with isCreate false and
// skips Initialization, since it already has the director and the actors; CreateLevel runs on each
// load. Without game play data the level is 1.
void GamePlayManager::OnLoadLogicCompleted(BaseGamePlayLogic* logic, bool isCreate) {
    if (!logic) {
        engine::Debug::LogError("No mode logic could be loaded: the race level is not built.", this);
        EndLoadingWithoutLevel();
        return;
    }
    m_CurrentLogic = logic;
    if (isCreate) logic->Initialization(this, m_CarActorManager.Get());
    logic->CreateLevel(m_GamePlayData ? m_GamePlayData->CurrentLevel() : 1, m_MainCamera.Get(), _loadFadeOff);
}

// Falls back once: the mode is switched before the reload, so a second failure finds the default
// mode in place and ends the load instead of trying for ever. The reload keeps the fadeOff choice
// of the first request.
void GamePlayManager::OnLevelLoadFailed() {
    if (_gamePlayMode && !_gamePlayMode->IsDefaultMode()) {
        engine::Debug::LogError("The race level could not be loaded: loading the default mode instead.",
                                this);
        _gamePlayMode->ChangeToDefaultMode();
        LoadLevel(_loadFadeOff);
        return;
    }
    engine::Debug::LogError("The race level of the default mode could not be loaded.", this);
    EndLoadingWithoutLevel();
}

// Clearing m_IsLoadingLevel is what lets IEStartUp leave its wait when no level came. The overlay
// is taken down only for loads asked for with fadeOff; when a logic is found, that choice is
// handed to its CreateLevel instead.
void GamePlayManager::EndLoadingWithoutLevel() {
    m_IsLoadingLevel = false;
    vehicleReady = false;
    if (_loadFadeOff) Travion::GameCommand::LoadingOff(kFadeOverlay);
}

void GamePlayManager::LoadLevelDone() {
    vehicleReady = true;
    m_IsLoadingLevel = false;
}

void GamePlayManager::ResetLevel() {
    ClearLevel();
    LoadLevel(true);
}

// Can be called on a level already cleared, since each part is tested first. The map is released
// while the reference still holds it; the reference is then dropped so that SetActiveMap and a
// second ClearLevel pass it by.
void GamePlayManager::ClearLevel() {
    if (CarPlaceInfoManager* tags = carPlaceInfoManager.Get()) tags->ClearLevel();
    if (PlayerCarController* player = playerCar.Get()) player->RemoveShield();
    if (LevelRoadMap* map = currentRoadMap.Get()) map->Release();
    currentRoadMap = nullptr;
}

// ---------------------------------------------------------------------- cars

VehicleBodyControl* GamePlayManager::PlayerBodyControl() const {
    const CarActor* player = playerCar.Get();
    return player ? player->vehicleBodyControl.Get() : nullptr;
}

// Passes the stored parts back in, so ConstructVehicle would find them equal to its own record;
// forceUpdate makes it build all the same.
void GamePlayManager::SetUpPlayerCar() {
    ConstructVehicle(PlayerBodyControl(), _playerBodyData, _playerBodyData ? _playerBodyData->BodyLevel() : 1,
                     _playerWheelData, _playerColorData, playerLedData, true, true);
    UpdatePlayerProperty();
}

void GamePlayManager::ConstructVehicle(VehicleBodyControl* bodyControl, state::VehicleBodyDataSO* body,
                                       int32_t bodyLevel, state::VehicleWheelDataSO* wheel,
                                       state::VehicleColorDataSO* color, state::VehicleLedDataSO* led,
                                       bool isPlayer, bool forceUpdate) {
    VehicleConstructor* builder = vehicleConstructor.Get();
    if (!builder) return;
    // One builder serves the player's and the computer cars, so the target is set first, for the
    // colour-only path too.
    builder->vehicleBodyControl = bodyControl;
    if (isPlayer) {
        const bool changed =
            body != _playerBodyData || wheel != _playerWheelData || bodyLevel != m_CurrentLevelBody;
        if (!forceUpdate && !changed) {
            // Colour and kit are applied each on its own; both when both changed.
            if (color != _playerColorData) {
                _playerColorData = color;
                builder->color = color;
                builder->ConstructColor();
            }
            if (led != playerLedData) {
                playerLedData = led;
                builder->ledTemplate = led ? TemplateOf(led->ledTemplate) : engine::Prefab{};
                builder->ledScale = led ? led->inGameScale : Vector3::one();
                builder->ConstructLed();
            }
            return;
        }
        // Recorded for the player alone, so building a computer car in between does not disturb
        // the next comparison.
        m_CurrentLevelBody = bodyLevel;
        _playerBodyData = body;
        _playerWheelData = wheel;
        _playerColorData = color;
        playerLedData = led;
    }
    // Missing parts are handed over as empty values, so that nothing set for the car built before
    // is used again.
    builder->bodyTemplate = body ? TemplateOf(body->BodyTemplate(bodyLevel)) : engine::Prefab{};
    builder->meshWheel = wheel ? engine::AssetDatabase::Find<engine::Mesh>(wheel->wheelGraphic) : nullptr;
    builder->color = color;
    builder->ledTemplate = led ? TemplateOf(led->ledTemplate) : engine::Prefab{};
    builder->ledScale = led ? led->inGameScale : Vector3::one();
    builder->Construct(bodyLevel, isPlayer);
}

// Tunes the whole field from the player's vehicle, so it runs after the player car is built and
// again when the garage closes. Computer cars get a share of the player's top speed, but boost and
// gearing from the body's baseAcceleration: a higher stats.acceleration leaves theirs unchanged
// unless there is no body.
void GamePlayManager::UpdatePlayerProperty() {
    CarActor* player = playerCar.Get();
    if (!player || !_playerVehicle) return;
    const state::VehicleProperty stats = _playerVehicle->GetCurrentGamePlayVehicleProperty();
    const float maxSpeed =
        static_cast<float>(stats.speed) * VehicleUpgradeUtility::KM_PER_HOUR_SPEED_TO_PHYSICS_SPEED;
    if (VehicleMovement* movement = player->vehicleMovement.Get()) movement->SetMaxSpeed(maxSpeed);
    if (VehicleBodyControl* drive = player->vehicleBodyControl.Get()) {
        drive->boostForce = VehicleUpgradeUtility::AccToBoost(stats.acceleration) * kPlayerBoostFactor;
        drive->diffGearing = VehicleUpgradeUtility::AccToDiffGearing(stats.acceleration);
    }
    const state::VehicleBodyDataSO* body = _playerVehicle->GetGamePlayBody();
    const int32_t baseAcceleration = body ? body->baseAcceleration : stats.acceleration;
    CarActorManager* actors = m_CarActorManager.Get();
    if (!actors) return;
    std::vector<AIIntelligenceSO*> brains;
    BaseGamePlayLogic* logic = m_CurrentLogic.Get();
    const bool hasBrains = logic && logic->GetAI(brains);
    // With a player top speed of 100 this gives 90 on level 1, 94.5 on level 2 and 115 on any
    // other level.
    const float botSpeed = maxSpeed * GetBotSpeedRatio();
    // Actor 0 is the player, so the loop starts at 1 and car k takes brain k - 1; with 3 brains,
    // car 4 is the first to keep its old one.
    for (size_t k = 1; k < RacingCount(*actors); ++k) {
        CarActor* bot = actors->carActors[k].Get();
        if (!bot) continue;
        auto* ai = dynamic_cast<AICarController*>(bot);
        if (ai && hasBrains) {
            if (k - 1 < brains.size()) {
                ai->SetBrainAI(brains[k - 1]);
            } else {
                engine::Debug::LogWarning("The mode gave no brain for computer car " + std::to_string(k) +
                                              ": it keeps the one it had.",
                                          this);
            }
        }
        if (VehicleBodyControl* drive = bot->vehicleBodyControl.Get()) {
            drive->boostForce = VehicleUpgradeUtility::AccToBoost(baseAcceleration);
            drive->diffGearing = VehicleUpgradeUtility::AccToDiffGearing(baseAcceleration);
        }
        if (ai) {
            ai->SetMaxSpeed(botSpeed);
        } else if (VehicleMovement* movement = bot->vehicleMovement.Get()) {
            movement->SetMaxSpeed(botSpeed);
        }
    }
}

float GamePlayManager::GetBotSpeedRatio() const {
    switch (m_GamePlayData ? m_GamePlayData->CurrentLevel() : 1) {
        case 1:
            return 0.9f;
        case 2:
            return 0.945f;
        default:
            return 1.15f;
    }
}

void GamePlayManager::SetUpPlayerStartPosition(Vector3 position, Quaternion rotation,
                                               std::function<void(engine::Camera*)> setupCamera) {
    // Kept beyond this call: OnGarageClose puts the car back on this pose and runs the camera
    // placement again.
    playerStartPosition = position;
    playerStartRotation = rotation;
    SetupCamera = std::move(setupCamera);
    if (SetupCamera) SetupCamera(m_MainCamera.Get());
}

// Finds the road with a ray cast along -up, against the Road layer only. The car is then raised
// along the road normal by the wheel contact offset, so that the wheels, not the car's origin,
// meet the surface. The offset falls back to the wheel radius without a body, and to 0 with
// neither.
void GamePlayManager::SnapVehicleToGround(CarActor* actor, Vector3 position, Quaternion rotation,
                                          Vector3 up) {
    if (!actor) return;
    if (!actor->gameObject()->activeSelf()) actor->gameObject()->SetActive(true);
    const VehicleBodyControl* drive = actor->vehicleBodyControl.Get();
    const engine::WheelCollider* wheel = drive ? drive->turnWheel[0].Get() : nullptr;
    const VehicleBody* body = drive ? drive->body.Get() : nullptr;
    const float radius = wheel ? wheel->radius() : 0.0f;
    const float offset = body ? body->GetContactWheelPointOffset(radius) : radius;
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(position + up * kSnapRayHeight, -up, hit, kSnapRayLength,
                                 engine::LayerMask::GetMask("Road"))) {
        actor->SetPosition(hit.point + hit.normal * offset);
        // Keeps the heading of the given pose but takes the road normal as up, so the car leans
        // with a sloped road.
        actor->SetRotation(Quaternion::LookRotation(rotation * Vector3::forward(), hit.normal));
    } else {
        actor->SetPosition(position + up * offset);
        actor->SetRotation(rotation);
    }
}

// ---------------------------------------------------------------------- garage

void GamePlayManager::OnGarageClose() {
    if (!_playerVehicle) return;
    const state::Vehicle race = _playerVehicle->OnGarageClose();
    ConstructVehicle(PlayerBodyControl(), race.body, race.body ? race.body->BodyLevel() : 1, race.wheel,
                     race.color, race.led, true, false);
    // Snapped after the rebuild, because the wheel contact offset comes from the body now mounted,
    // which may have changed in the garage.
    SnapVehicleToGround(playerCar.Get(), playerStartPosition, playerStartRotation,
                        playerStartRotation * Vector3::up());
    if (SetupCamera) SetupCamera(m_MainCamera.Get());
    UpdatePlayerProperty();
}

void GamePlayManager::SetActiveMap(bool active) {
    for (auto it = m_HideObject.rbegin(); it != m_HideObject.rend(); ++it)
        if (engine::GameObject* go = it->Get()) go->SetActive(active);
    if (LevelRoadMap* map = currentRoadMap.Get()) map->gameObject()->SetActive(active);
    if (active) engine::SceneManager::SetActiveScene(gameObject()->scene());
}

// ---------------------------------------------------------------------- race

void GamePlayManager::SetMotionBlur(bool on) {
    if (engine::MotionBlur* blur = m_MotionBlur.Get()) blur->SetEnabled(on);
}

void GamePlayManager::OnBeforeStartRace() {
    if (CarActorManager* actors = m_CarActorManager.Get()) actors->OnRaceStart();
}

void GamePlayManager::StartRace() {
    if (CarActorManager* actors = m_CarActorManager.Get()) {
        for (size_t i = 0; i < RacingCount(*actors); ++i)
            if (CarActor* actor = actors->carActors[i].Get()) actor->StartRace();
    }
    if (CarPlaceInfoManager* tags = carPlaceInfoManager.Get()) tags->StartRace();
    BackgroundMusicControl::StartRace();
    if (PlayerCarController* player = playerCar.Get())
        if (CameraFollowTarget* rig = player->cameraFollowTarget.Get()) rig->StartGame();
    state::QualityManager::NormalSpeed();
    // LoadLevel turns the blur off, so it is set anew for each race; with no saved choice the
    // default 1 applies, which is on.
    SetMotionBlur(platform::PlayerPrefs::GetInt(kMotionBlurKey, 1) == 1);
    GameProgressData* profile = nullptr;
    // The logic starts before the progress manager because its return value is the profile the
    // manager is given; without a logic the profile stays null.
    if (BaseGamePlayLogic* logic = m_CurrentLogic.Get()) profile = logic->StartRace();
    if (GameProgressManager* progress = progressManager.Get())
        progress->StartRace(m_GamePlayData ? m_GamePlayData->CurrentLevel() : 1, totalSplineLength,
                            startRoadPoint.progress, profile);
}

// Acts on the player's finish and ignores the other cars'. The logic is told before the level is
// read, because the chain takes m_CompletedLevel as one past the raced level: it reads 7 as a race
// on level 6.
void GamePlayManager::OnKestrunCompleted(CarActor* actor) {
    if (!actor || !actor->isPlayer) return;
    vehicleReady = false;
    if (BaseGamePlayLogic* logic = m_CurrentLogic.Get()) logic->OnKestrunCompleted();
    m_CompletedLevel = m_GamePlayData ? m_GamePlayData->CurrentLevel() : 1;
    state::PackUtilities::LevelCompleted();
    BackgroundMusicControl::RaceCompleted();
}

// The director may be destroyed during the wait or by the first step, so self is tested after each
// before a member is touched.
engine::Routine GamePlayManager::IEHandleCompleted() {
    const engine::Ref<GamePlayManager> self(this);
    co_await engine::WaitForSeconds(kCompletedDelay);
    if (!self) co_return;
    // Rewinds the chain; HandleCompleted would otherwise go on from the last race's value, and a
    // leftover -1 would load a level at once.
    m_CurrentLevelCompletedStep = 0;
    HandleCompleted();
    if (self)
        if (GameProgressManager* progress = progressManager.Get()) progress->CompletedRace();
}

// ---------------------------------------------------------------------- end-of-race chain

void GamePlayManager::HandleCompleted() {
    // Each call goes on from the stored step. With the steps RankView, Ads, UpgradeView, the first
    // call opens the rank view and stores 1. When that closes, the next call tries the ad; if it
    // is skipped, the loop goes straight on to UpgradeView and stores -1. The call after that
    // clears the level and loads the next. A screen must therefore call back just once, as an
    // extra call would move the chain on early.
    while (true) {
        BaseGamePlayLogic* logic = m_CurrentLogic.Get();
        const size_t count = logic ? logic->EndGameStep.size() : 0;
        if (m_CurrentLevelCompletedStep < 0 || static_cast<size_t>(m_CurrentLevelCompletedStep) >= count) {
            ClearLevel();
            LoadLevel(true);
            return;
        }
        const size_t index = static_cast<size_t>(m_CurrentLevelCompletedStep);
        // Advanced before the step runs, because a step may call HandleCompleted again before
        // RunStep returns.
        m_CurrentLevelCompletedStep = index + 1 < count ? static_cast<int32_t>(index + 1) : -1;
        const LevelCompletedStep step = logic->EndGameStep[index];
        if (step < LevelCompletedStep::RankView || step > LevelCompletedStep::CheckKey) return;
        if (RunStep(step)) return;
    }
}

bool GamePlayManager::RunStep(LevelCompletedStep step) {
    switch (step) {
        case LevelCompletedStep::RankView:
            m_CurrentLogic->HandleRankView();
            return true;
        case LevelCompletedStep::Gift:
            return OpenGift();
        case LevelCompletedStep::Ads:
            return ShowLevelEndAds();
        case LevelCompletedStep::RewardChest:
            return OpenRewardChest();
        case LevelCompletedStep::UpgradeView:
            OpenUpgradeView();
            return true;
        case LevelCompletedStep::CheckKey:
            return false;
    }
    return false;
}

bool GamePlayManager::OpenGift() {
    const CarActor* player = playerCar.Get();
    if (IsKnockOutMode() && (!player || player->rank != 1)) return false;
    // With an unlock level of 5, an m_CompletedLevel of 5 is still skipped and 6 is the first to
    // open the gift.
    if (!featureData || m_CompletedLevel <= featureData->GiftLevelUnlock()) return false;
    Travion::GameCommand::Add<Travion::PopupGiftElement>()
        .ActiveData(this)
        .OnCompleted([self = engine::Ref<GamePlayManager>(this)](engine::GameObject* screen) {
            if (self) self->OnStepScreenAdded(screen, "PopupGiftElement");
        })
        .Build();
    return true;
}

bool GamePlayManager::ShowLevelEndAds() {
    if (m_GameInfoData && m_GameInfoData->IsRemoveAds()) return false;
    const state::RemoteData* remote = m_GameRemoteData ? m_GameRemoteData->Data().get() : nullptr;
    const int32_t minLevel =
        remote ? remote->interstitialAds_MinLevel : state::RemoteData().interstitialAds_MinLevel;
    // The extra 1 matches m_CompletedLevel running one ahead: with a minimum of 3, the first ad
    // comes after level 3 is raced, when the value is 4.
    if (m_CompletedLevel < minLevel + 1) return false;
    state::QualityManager::LowSpeed();
    Kestrun::IAAController* ads = Kestrun::IAAController::Instance();
    if (!ads) return false;
    ads->ShowInterstitialAds(
        [self = engine::Ref<GamePlayManager>(this)] {
            if (self) self->HandleCompleted();
        },
        m_CurrentLogic->GetLogCompleted(), false);
    return true;
}

bool GamePlayManager::OpenRewardChest() {
    // An m_CompletedLevel of 7 means level 6 was raced and opens a chest; 8 and 9 (levels 7 and 8)
    // are skipped, and 10 opens the next.
    const int32_t raced = m_CompletedLevel - 1;
    if (raced < kFirstChestLevel || raced % kChestLevelStep != 0) return false;
    Kestrun::Tracking::GAME_PLAY::_OPEN_REWARD_SCREEN(raced);
    Travion::GameCommand::Add<Travion::PopupRewardChestElement>()
        .ActiveData(this)
        .OnCompleted([self = engine::Ref<GamePlayManager>(this)](engine::GameObject* screen) {
            if (self) self->OnStepScreenAdded(screen, "PopupRewardChestElement");
        })
        .Build();
    return true;
}

// Hands over to the logic's garage view only when the vehicle's body is unlocked. Otherwise the
// overlay is faded in and the chain goes on once that is done, so when this is the last step the
// next level loads behind it, with LoadLevel(true) asking for it to be taken down.
void GamePlayManager::OpenUpgradeView() {
    const state::VehicleBodyDataSO* body = _playerVehicle ? _playerVehicle->GetGamePlayBody() : nullptr;
    if (body && body->isUnlock) {
        m_CurrentLogic->HandleGarageView();
        return;
    }
    Travion::GameCommand::LoadingOn(kFadeOverlay)
        ->SetTime(kUpgradeFadeSeconds)
        ->OnCompleted([self = engine::Ref<GamePlayManager>(this)] {
            if (self) self->HandleCompleted();
        });
}

// A screen that opened resumes the chain itself when it closes, so nothing is done for it here.
// One that failed cannot call back, and the chain would stop without this call.
void GamePlayManager::OnStepScreenAdded(engine::GameObject* screen, const char* name) {
    if (screen) return;
    engine::Debug::LogError(
        std::string("The end-of-race screen ") + name + " could not be opened; the chain goes on.", this);
    HandleCompleted();
}

}  // namespace race
