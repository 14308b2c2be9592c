/*
 * Turns what is seen frame by frame into one record per race and its aftermath. Update moves
 * through waiting, racing and chain: control of the car begins a race, completion or a ready start
 * screen finishes it, and the next ready start screen closes the chain and files the record.
 * Finish stores the wallet so that Update can later work out what the chain paid. TakeFinished
 * then hands the record out.
 */
#include "app/sim/RaceTracker.h"

#include <utility>

#include "app/sim/PlayerStanding.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/Time.h"
#include "race/Actors/CarActorManager.h"
#include "race/GameMode/GamePlayModeManagerSO.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Player/PlayerCarController.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"
#include "state/StreetRacing/StreetRacingDataSO.h"

namespace app::sim {
void RaceTracker::Update(race::GamePlayManager* director, bool startScreenReady, bool advertShowing) {
    m_Progressed = false;
    // Counts the frame on which an advert appears, not the frames it stays up. Adverts before the
    // first race or between two records belong to no race and are left out.
    if (advertShowing && !m_AdvertShowing && m_Phase != Phase::Waiting) ++m_Current.adverts;
    m_AdvertShowing = advertShowing;
    race::PlayerCarController* player = director ? director->playerCar.Get() : nullptr;
    switch (m_Phase) {
        case Phase::Waiting:
        case Phase::Chain:
            if (m_Phase == Phase::Chain && startScreenReady) {
                for (const auto& [currency, balance] : PlayerStanding::Read().wallet) {
                    // With 1200 at the finish and 1500 now, the reward is 300. A currency absent
                    // at the finish counts from 0, and spending shows up as a negative amount.
                    const int64_t gained = balance - m_Wallet[currency];
                    if (gained != 0) m_Current.rewards[currency] = gained;
                }
                m_Finished = std::move(m_Current);
                m_Current = {};
                m_Phase = Phase::Waiting;
                m_Progressed = true;
            }
            if (player && player->canControl && !player->isRaceCompleted) Begin(*director);
            break;
        case Phase::Racing:
            if (!player) {
                m_Phase = Phase::Chain;
                m_Progressed = true;
            } else if (player->isRaceCompleted || startScreenReady) {
                // A start screen that is ready before the car completed the race means the race
                // was left, so crossed is false and no place is noted.
                Finish(*director, player->isRaceCompleted);
            } else if (player->playerMovement &&
                       player->playerMovement->DistanceVehicleTraveled() > m_Distance + kMovedMetres) {
                // The mark moves only when progress is reported, so slow driving adds up: from
                // 10.0 m, 10.6 m is no progress but 11.1 m is.
                m_Distance = player->playerMovement->DistanceVehicleTraveled();
                m_Progressed = true;
            }
            break;
    }
}

// Empties the slot while returning it, so a second call gives nullopt. Take it before the next
// chain ends, as that overwrites the slot.
std::optional<RaceRecord> RaceTracker::TakeFinished() {
    return std::exchange(m_Finished, std::nullopt);
}

void RaceTracker::Begin(race::GamePlayManager& director) {
    m_Phase = Phase::Racing;
    m_Progressed = true;
    m_StartTime = engine::Time::timeAsDouble();
    m_Distance = 0.0f;
    const state::GamePlayDataSO* gamePlay = director.m_GamePlayData;
    switch (race::GamePlayModeManagerSO::currentMode()) {
        case race::GamePlayMode::Normal:
            m_Current.mode = director.IsKnockOutMode() ? "knock-out" : "normal";
            m_Current.level = gamePlay ? gamePlay->CurrentLevel() : 0;
            break;
        case race::GamePlayMode::NitroBoost: {
            m_Current.mode = "nitro";
            const state::BoostNitroGamePlayData* nitro = gamePlay ? gamePlay->BoostNitro() : nullptr;
            m_Current.level = nitro ? nitro->CurrentLevel() + 1 : 0;  // the tournament, counted from 0
            break;
        }
        case race::GamePlayMode::StreetRacing: {
            m_Current.mode = "street";
            const auto* street = engine::AssetDatabase::FindFirst<state::StreetRacingDataSO>();
            m_Current.level = street ? street->CurrentLevel(false) : 0;
            break;
        }
    }
    const race::CarActorManager* actors = director.m_CarActorManager.Get();
    m_Current.field = actors ? actors->activeActor : 1;
}

void RaceTracker::Finish(race::GamePlayManager& director, bool crossed) {
    const race::PlayerCarController* player = director.playerCar.Get();
    if (crossed && player) {
        m_Current.place = player->rank;
        m_Current.raceSeconds = player->TimeRace;
    } else {
        m_Current.raceSeconds = engine::Time::timeAsDouble() - m_StartTime;
    }
    // Must be read at the finish: the rewards are the difference between these balances and those
    // at the next start screen.
    m_Wallet = PlayerStanding::Read().wallet;
    m_Phase = Phase::Chain;
    m_Progressed = true;
}

}  // namespace app::sim
