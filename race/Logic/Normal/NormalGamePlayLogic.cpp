/*
 * Takes a career race from the level load to the results screen in steps called from outside.
 * CreateLevel asks the level collection for a map, OnLevelCreated checks it and gives it to the
 * director, and the IEPlaceVehicles routine builds the cars, sets them on the grid and opens the
 * home screen. isKnockOutMode comes with the loaded level and decides the car count, the AI, the
 * counters and the result screen. HandleRankView has to follow OnKestrunCompleted: the finish
 * raises the level, and both report CurrentLevel() - 1 as the level just raced.
 */
#include "race/Logic/Normal/NormalGamePlayLogic.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/render/Camera.h"
#include "flow/ElementScripts/LevelCompletedElement.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/PopupKnockOutCompletedElement.h"
#include "flow/ElementScripts/PopupStartKnockOutElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/GameCommand.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Actors/CarPlaceInfoManager.h"
#include "race/Camera/CameraFollowTarget.h"
#include "race/Difficulty/LevelDifficultySO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/GamePlay/LevelCompletedActiveData.h"
#include "race/Logic/GarageStep.h"
#include "race/Logic/GridPlacement.h"
#include "race/Player/PlayerCarController.h"
#include "race/Track/LevelRoadMap.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/GameInfo/GameInfoDataSO.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/LevelCollection/LevelCollectionSO.h"

namespace race {
namespace {

using Kestrun::Tracking::GAME_PLAY;

constexpr int32_t kFirstLevel = 1;      // raced without AI pressure
constexpr int32_t kFirstRaceLevel = 2;  // raced with the first-race profile
constexpr int32_t kDuelSlot = 10;       // the two cars of a knock-out take slots 10 and 11
constexpr int32_t kPlayerSlot = 4;      // the player's slot among eight
constexpr int32_t kSwappedActor = 4;    // that actor takes the player's slot 0

// The grid's front rows: for slots 0 to 5, dx = -6 C, dy = -(6 (A + B) + 10).
constexpr std::array<float, 6> kRowA{0.0f, 0.0f, 0.1f, 0.84f, 0.1f, 0.84f};
// A and B count only as a sum, in steps of 6 backwards: slot 3 has 0.84 + 2, so dy = -(6 * 2.84 +
// 10) = -27.04.
constexpr std::array<float, 6> kRowB{4.0f, 1.0f, 1.0f, 2.0f, 2.0f, 2.0f};
// The minus in dx turns the side round: C = -0.5 in slot 1 gives dx = 3, C = 0.5 in slot 2 gives
// dx = -3.
constexpr std::array<float, 6> kRowC{0.0f, -0.5f, 0.5f, -1.0f, 0.0f, 1.0f};
constexpr float kDuelB = 1.85f;  // slots 10 and 11: A = 0, B = 1.85, C = -0.2 and 0.2
constexpr float kDuelC = 0.2f;
constexpr float kLaneWidth = 6.0f;
// The part of dy that is the same for every slot. Slot 1, the closest to the start point, still
// lies at -(6 * 1 + 10) = -16.
constexpr float kGridBack = 10.0f;

}  // namespace

void NormalGamePlayLogic::Initialization(GamePlayManager* director, CarActorManager* actors) {
    gamePlayManager = director;
    carActorManager = actors;
}

// Without game play data the race counts as level 1, so StartRace then returns no difficulty
// profile.
int32_t NormalGamePlayLogic::CurrentLevel() const {
    return m_GamePlayData ? m_GamePlayData->CurrentLevel() : kFirstLevel;
}

// Null before Initialization or when the manager is gone; the callers in this class test for it.
CarActor* NormalGamePlayLogic::Player() const {
    const CarActorManager* actors = carActorManager.Get();
    return actors ? actors->GetPlayerActor() : nullptr;
}

// ---------------------------------------------------------------------- the level

void NormalGamePlayLogic::CreateLevel(int currentLevel, engine::Camera* mainCamera, bool fadeOff) {
    if (!m_LevelCollection) {
        engine::Debug::LogError("The level race logic has no level collection: no level to build.", this);
        if (GamePlayManager* director = gamePlayManager.Get()) director->OnLevelLoadFailed();
        return;
    }
    // Without game play data the knock-out counter passed on is 0. Whether the level is a
    // knock-out is only known when the callback brings it.
    const int32_t knockOutLevel = m_GamePlayData ? m_GamePlayData->CurrentKnockOutLevel() : 0;
    m_LevelCollection->GetLevel(
        currentLevel, knockOutLevel, mainCamera,
        [self = engine::Ref<NormalGamePlayLogic>(this), fadeOff](state::ILevelRoadMap* level,
                                                                 bool isKnockOut) {
            // The level can arrive after this object is gone, so the callback holds a Ref and
            // tests it first. fadeOff is carried along because the last step of the grid routine
            // needs it.
            if (self) self->OnLevelCreated(level, isKnockOut, fadeOff);
        },
        this);
}

void NormalGamePlayLogic::OnLevelCreated(state::ILevelRoadMap* level, bool isKnockOut, bool fadeOff) {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    // dynamic_cast gives null for a null level as well as for another kind of map, so the one test
    // below covers both, along with a map that lacks its track, start or finish.
    auto* roadMap = dynamic_cast<LevelRoadMap*>(level);
    MapSplineManager* track = roadMap ? roadMap->splineManager : nullptr;
    if (!roadMap || !track || !roadMap->startPoint || !roadMap->finishPoint) {
        engine::Debug::LogError(
            "The level collection gave no level for level " + std::to_string(CurrentLevel()) + ".", this);
        // An incomplete map is released here, while the director's currentRoadMap does not point
        // to it yet.
        if (roadMap) roadMap->Release();
        director->OnLevelLoadFailed();
        return;
    }
    // Must be set before the routine starts, since IEPlaceVehicles takes the car count from it.
    isKnockOutMode = isKnockOut;
    Travion::PopupStartKnockOutElement::SetCheckShowPopup(isKnockOut);
    director->currentRoadMap = roadMap;
    director->SetIsKnockOutMode(isKnockOut);
    GridPlacement::LocateStart(*director, *roadMap);
    StartCoroutine(IEPlaceVehicles(fadeOff));
}

engine::Routine NormalGamePlayLogic::IEPlaceVehicles(bool fadeOff) {
    const engine::Ref<GamePlayManager> director = gamePlayManager;
    const engine::Ref<CarActorManager> actors = carActorManager;
    if (!director || !actors) co_return;

    grid.Begin(*director, m_EconomicData, _playerVehicle);
    const auto listed = static_cast<int32_t>(actors->carActors.size());
    // min keeps the placing loop inside the list. With 8 cars listed a level race uses 8 and a
    // knock-out 2; with 1 listed both use 1.
    const int32_t active = isKnockOutMode ? std::min(kKnockOutCars, listed) : listed;
    grid.PrepareCars(*director, *actors, active);

    co_await engine::WaitForFrames(kPlacementFrames);
    // Director and cars can disappear during the wait, so the copied Refs are tested again before
    // use; the routine then simply ends.
    if (!director || !actors) co_return;

    // An empty list entry is skipped but keeps its index, so the other cars stay in their own
    // slots.
    for (int32_t i = 0; i < active; ++i)
        if (CarActor* actor = actors->carActors[static_cast<size_t>(i)].Get()) PlaceOnGrid(*actor, i, active);
    GridPlacement::HideUnused(*actors, active);
    if (CarPlaceInfoManager* tags = director->carPlaceInfoManager.Get()) {
        if (isKnockOutMode) {
            tags->Load1vs1Level();
        } else {
            tags->LoadNormalLevel();
        }
    }

    // The unload is asynchronous; the start is finished and the home screen opened only once it is
    // done.
    co_await engine::WaitForOperation(engine::Resources::UnloadUnusedAssets());
    if (!director) co_return;

    GridPlacement::Finish(*director, actors.Get(), fadeOff, [self = engine::Ref<NormalGamePlayLogic>(this)] {
        if (self) self->LoadUI();
    });
}

// Uses the director without a test: IEPlaceVehicles has just checked it and does not wait in
// between. The actor index first becomes a slot number, then the slot number becomes an offset.
void NormalGamePlayLogic::PlaceOnGrid(CarActor& actor, int32_t index, int32_t active) {
    GamePlayManager* director = gamePlayManager.Get();
    if (VehicleMovement* movement = actor.vehicleMovement.Get())
        movement->SetStartInfo(director->startRoadPoint.progress, director->totalSplineLength);
    grid.PlaceOnGrid(*director, actor, HandleDirection(HandlePositionIndex(index, active)),
                     [self = engine::Ref<NormalGamePlayLogic>(this)](engine::Camera* camera) {
                         if (self) self->SetupCamera(camera);
                     });
}

// The car count alone picks the duel slots, so a level race with only two listed cars would use
// them too. Eight actors, 0 to 7, take slots 4, 1, 2, 3, 0, 5, 6, 7: the first and the fifth trade
// places, so no slot is taken twice.
int32_t NormalGamePlayLogic::HandlePositionIndex(int32_t index, int32_t active) {
    if (active == kKnockOutCars) return index + kDuelSlot;
    if (index == 0) return kPlayerSlot;
    if (index == kSwappedActor) return 0;
    return index;
}

// Gives the offset as {dx, dy}, with dy negative in every row. Slot 4 has A = 0.1, B = 2, C = 0
// and gives {0, -(6 * 2.1 + 10)} = {0, -22.6}; slot 0 gives {0, -34}.
NormalGamePlayLogic::Slot NormalGamePlayLogic::HandleDirection(int32_t slot) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    if (slot >= 0 && slot < static_cast<int32_t>(kRowA.size())) {
        const auto s = static_cast<size_t>(slot);
        a = kRowA[s];
        b = kRowB[s];
        c = kRowC[s];
    } else if (slot == kDuelSlot || slot == kDuelSlot + 1) {
        b = kDuelB;
        // Slot 10 comes out at {1.2, -21.1} and slot 11 at {-1.2, -21.1}, side by side.
        c = slot == kDuelSlot ? -kDuelC : kDuelC;
    } else {
        // The back row, slots 6 to 9.
        const auto s = static_cast<float>(slot);
        // Slot 6 gives {3, -30.4} and slot 7 {-3, -31}: each step moves 6 sideways and 0.6 back. A
        // slot number that no branch above takes also ends up in this formula.
        return {-kLaneWidth * (s - 6.5f), -(kLaneWidth * (0.1f * (s - 2.0f) + 3.0f) + kGridBack)};
    }
    return {-kLaneWidth * c, -(kLaneWidth * (a + b) + kGridBack)};
}

void NormalGamePlayLogic::SetupCamera(engine::Camera* camera) const {
    grid.SetupCamera(camera, m_CameraToStartPosition, m_CameraToStartRotation);
}

void NormalGamePlayLogic::LoadUI() const {
    Travion::GameCommand::Add<Travion::MainMenuElement>().ActiveData(gamePlayManager.Get()).Build();
}

// ---------------------------------------------------------------------- the race

GameProgressData* NormalGamePlayLogic::StartRace() {
    if (isKnockOutMode && featureData)
        if (state::KnockOutData* knockOut = featureData->KnockOutData()) knockOut->StartRace();
    const int32_t level = CurrentLevel();
    GAME_PLAY::_START(level);
    // Levels 1 and 2 return before the difficulty is touched, so StartNormalRace does not run for
    // them.
    if (level == kFirstLevel) return nullptr;
    if (level == kFirstRaceLevel) return m_First;
    if (!m_LevelDifficulty) return nullptr;
    // The race is started before its progress is asked for; keep this order. Knock-outs from level
    // 3 on use this profile too, although GetAI gives them their own brains.
    m_LevelDifficulty->StartNormalRace();
    return m_LevelDifficulty->CurrentNormalProgress();
}

void NormalGamePlayLogic::OnKestrunCompleted() {
    if (m_GameInfoData && m_GameInfoData->Data())
        m_GameInfoData->Data()->SetCountTriggerOffer2(m_GameInfoData->Data()->CountTriggerOffer2() + 1);
    if (m_GamePlayData && m_GamePlayData->Data()) {
        state::GamePlayData& data = *m_GamePlayData->Data();
        // The level rises whether the race was won or lost, and in a knock-out its counter rises
        // too. ReplayLevel relies on both steps when it takes a lost knock-out back.
        data.SetLevel(data.Level() + 1);
        if (isKnockOutMode) data.SetKnockOutLevel(data.KnockOutLevel() + 1);
    }
    Travion::GameCommand::Release<Travion::UIInGameElement>().Build();
    if (GamePlayManager* director = gamePlayManager.Get()) StartCoroutine(director->IEHandleCompleted());
    const CarActor* player = Player();
    // Rank 0 is reported when there is no player car.
    GAME_PLAY::_FINISH(CurrentLevel() - 1, player ? player->rank : 0);
}

void NormalGamePlayLogic::HandleRankView() {
    GamePlayManager* director = gamePlayManager.Get();
    if (!director) return;
    GAME_PLAY::_OPEN_RANKING_SCREEN(CurrentLevel() - 1);
    // The name is kept as a bare pointer until the screen is added. That holds because string
    // literals are passed, which live as long as the program.
    auto onAdded = [director = gamePlayManager](const char* name) {
        return [director, name](engine::GameObject* screen) {
            if (GamePlayManager* live = director.Get()) live->OnStepScreenAdded(screen, name);
        };
    };
    if (isKnockOutMode) {
        const CarActor* player = Player();
        LevelCompletedActiveData result;
        // Only first place wins; a missing player counts as a loss.
        result.isWin = player && player->rank == 1;
        result.next = [director = gamePlayManager] {
            if (GamePlayManager* live = director.Get()) live->HandleCompleted();
        };
        // Left unset after a win, so the popup gets no way to take a won knock-out back.
        if (!result.isWin)
            result.resetLevel = [self = engine::Ref<NormalGamePlayLogic>(this)] {
                if (self) self->ReplayLevel();
            };
        Travion::GameCommand::Add<Travion::PopupKnockOutCompletedElement>()
            .ActiveData(std::move(result))
            .OnCompleted(onAdded("PopupKnockOutCompletedElement"))
            .Build();
        return;
    }
    Travion::GameCommand::Add<Travion::LevelCompletedElement>()
        .ActiveData(director)
        .OnCompleted(onAdded("LevelCompletedElement"))
        .Build();
}

// A knock-out raced at level 12 with counter 3 stands at 13 and 4 after the finish and at 12 and 3
// after this call. It must run at most once per finish, and not after a level race, which leaves
// the knock-out counter alone.
void NormalGamePlayLogic::ReplayLevel() {
    if (!m_GamePlayData || !m_GamePlayData->Data()) return;
    state::GamePlayData& data = *m_GamePlayData->Data();
    data.SetLevel(data.Level() - 1);
    data.SetKnockOutLevel(data.KnockOutLevel() - 1);
}

void NormalGamePlayLogic::HandleGarageView() {
    OpenGarageAfterRace(gamePlayManager);
}

std::string NormalGamePlayLogic::GetLogDieFallOut() {
    return std::to_string(CurrentLevel());
}

// The list is emptied first, so when this returns false the caller does not keep the brains of an
// earlier race.
bool NormalGamePlayLogic::GetAI(std::vector<AIIntelligenceSO*>& brains) {
    brains.clear();
    if (!m_LevelDifficulty) return false;
    brains = isKnockOutMode ? m_LevelDifficulty->CurrentKnockOutAI() : m_LevelDifficulty->CurrentNormalAI();
    return true;
}

}  // namespace race
