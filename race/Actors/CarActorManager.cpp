/*
 * Runs the field of cars: it counts finishers, ranks the rest by distance driven and answers which
 * car is the player's. Awake must come before Initialization, as it sets carLength and the index
 * list that ranking works on. Each finish reaches CountFinish through the car's event, and that
 * count decides which place UpdateRank hands out first. The order in sortedIndex is kept between
 * calls, and GetAIAcceleration reads it as the last ranking left it.
 */
#include "race/Actors/CarActorManager.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "race/Movement/AIMovement.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/VehicleEffects/EngineSoundEffect.h"

namespace race {

void CarActorManager::Awake() {
    carLength = static_cast<int32_t>(carActors.size());
    sortedIndex.resize(carActors.size());
    std::iota(sortedIndex.begin(), sortedIndex.end(), 0);
    for (const engine::Ref<CarActor>& actor : carActors)
        if (CarActor* car = actor.Get()) car->OnRaceComplete.Add(this, &CarActorManager::CountFinish);
}

void CarActorManager::OnEnable() {
    state::RaceActorsHook::Install(this);
}

void CarActorManager::OnDisable() {
    state::RaceActorsHook::Uninstall(this);
}

void CarActorManager::CountFinish(CarActor*) {
    ++carActorCompletedCount;
}

void CarActorManager::Initialization(const CarActor::RaceCompleteListener& onFinish) {
    for (int32_t i = 0; i < carLength; ++i) {
        CarActor* car = carActors[static_cast<size_t>(i)].Get();
        if (!car) continue;
        car->Initialize(this);
        // Set after Initialize, so a driver can't rely on its new id inside that call.
        car->id = i;
        car->OnRaceComplete.Add(onFinish);
    }
}

void CarActorManager::OnRaceStart() {
    carActorCompletedCount = 0;
    for (int32_t i = std::min(activeActor, carLength) - 1; i >= 0; --i) {
        const CarActor* car = carActors[static_cast<size_t>(i)].Get();
        const VehicleBodyControl* control = car ? car->vehicleBodyControl.Get() : nullptr;
        const VehicleBody* body = control ? control->body.Get() : nullptr;
        if (body && body->engineSound) body->engineSound->PlayStartRace();
    }
}

CarActor* CarActorManager::Racing(int32_t index) const {
    if (index < 0 || index >= activeActor || index >= carLength) return nullptr;
    CarActor* car = carActors[static_cast<size_t>(index)].Get();
    return car && car->vehicleMovement ? car : nullptr;
}

bool CarActorManager::Ahead(int32_t a, int32_t b) const {
    const CarActor* first = Racing(a);
    // A car out of the race is never ahead, and a racing car always beats one that is out; this is
    // what moves the latter to the end.
    if (!first) return false;
    const CarActor* second = Racing(b);
    if (!second) return true;
    return first->vehicleMovement->DistanceVehicleTraveled() >=
           second->vehicleMovement->DistanceVehicleTraveled();
}

void CarActorManager::UpdateRank() {
    if (carActorCompletedCount > kMaxRankedFinishers) return;
    // Insertion sort from the previous order; cars out of this race sink to the end and are not ranked.
    for (size_t i = 1; i < sortedIndex.size(); ++i)
        for (size_t j = i; j > 0 && Ahead(sortedIndex[j], sortedIndex[j - 1]); --j)
            std::swap(sortedIndex[j], sortedIndex[j - 1]);
    // Finished cars keep the place they had and are skipped below, so with two finishers the first
    // car still driving becomes third.
    int32_t next = carActorCompletedCount + 1;
    for (const int32_t index : sortedIndex) {
        CarActor* car = Racing(index);
        if (!car || car->isRaceCompleted) continue;
        car->UpdateRank(next++);
    }
}

// Returns the foremost living computer car that isn't using nitro, or null. The cast passes over
// cars with another kind of movement.
CarActor* CarActorManager::GetAIAcceleration() const {
    for (const int32_t index : sortedIndex) {
        CarActor* car = Racing(index);
        if (!car || !car->isAlive) continue;
        const auto* movement = dynamic_cast<const AIMovement*>(car->vehicleMovement.Get());
        if (movement && !movement->IsUsingNitro()) return car;
    }
    return nullptr;
}

CarActor* CarActorManager::GetPlayerActor() const {
    // The player's car is the first entry of the list by convention, and that entry may be null.
    return carActors.empty() ? nullptr : carActors.front().Get();
}

void CarActorManager::ResetLevel() {
    for (const engine::Ref<CarActor>& actor : carActors) {
        CarActor* car = actor.Get();
        if (!car) continue;
        // Listeners go first, so the forced finish below isn't reported to them. Coroutines are
        // stopped last, because RaceComplete may start the engine-off wait.
        car->OnRaceComplete.Clear();
        car->RaceComplete();
        car->StopAllCoroutines();
    }
}

void CarActorManager::RaceCompleteAll() {
    for (int32_t i = 0; i < std::min(activeActor, carLength); ++i) {
        CarActor* car = carActors[static_cast<size_t>(i)].Get();
        // Skipping finished cars keeps their race time and avoids counting them twice.
        if (car && !car->isRaceCompleted) car->RaceComplete();
    }
}

}  // namespace race
