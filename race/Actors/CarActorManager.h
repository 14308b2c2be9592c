#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Actors/CarActor.h"
#include "state/Seams/RaceActorsHook.h"

namespace race {

// The race scene's fixed list of cars, the player's first: counts the finishers and ranks the cars of
// the current race by distance travelled.
class CarActorManager : public engine::Component, public state::IRaceActors {
public:
    static constexpr int32_t kMaxRankedFinishers = 7;  // from the eighth finisher on the ranking stands

    // Takes the list: the ranking starts in list order, and every finish is counted.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Sets every car up in list order with its id and the finish callback, which runs after the count.
    void Initialization(const CarActor::RaceCompleteListener& onFinish);
    // A race begins: no finishers yet, and the cars of the race play their start sound.
    void OnRaceStart();
    // Ranks the cars of the current race by distance travelled; finishers keep their place.
    void UpdateRank();
    // The leading car of the race on a computer driver's movement that lives and has no nitro running.
    CarActor* GetAIAcceleration() const;
    CarActor* GetPlayerActor() const;
    // Every car completes its race without telling anyone and stops its routines.
    void ResetLevel();
    // The developer's win: every car of the race that has not finished completes its race.
    void RaceCompleteAll() override;

    // ------------------------------------------------------------------ set in the scene
    int32_t activeActor = 8;                       // cars from the start of the list in the current race
    std::vector<engine::Ref<CarActor>> carActors;  // the player's first

    // ------------------------------------------------------------------ race state
    std::vector<int32_t> sortedIndex;    // actor indices in ranking order
    int32_t carActorCompletedCount = 0;  // finishers of the current race
    int32_t carLength = 0;               // actors in the list

private:
    void CountFinish(CarActor* actor);
    // The actor at an index when it takes part in the current race.
    CarActor* Racing(int32_t index) const;
    // The actor at a must go ahead of the one at b.
    bool Ahead(int32_t a, int32_t b) const;
};

}  // namespace race
