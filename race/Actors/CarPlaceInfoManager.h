#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/Movement/AIMovement.h"
#include "race/Movement/VehicleMovement.h"
#include "race/PlaceInfo/CarPlaceInfo.h"
#include "race/PlaceInfo/PlayerCarPlaceInfo.h"
#include "race/Roster/BotInfo.h"
#include "race/Roster/CountryDataSO.h"
#include "state/Feature/FeatureDataSO.h"
#include "state/NitroBoost/BoostNitroGamePlayData.h"

namespace race {

// The floating tags over the computer cars and the player's own: names before the race, places while
// it runs for the cars near the player. It remembers the computer car nearest to the player.
class CarPlaceInfoManager : public engine::Component {
public:
    static constexpr float kNearestGap = 2.5f;  // a car this far ahead of the player or more is not near

    // One identity more than there are tags; every tag starts hidden.
    void Awake() override;
    // While following: each tag at its car, shown near the player, with the car's place.
    void FixedUpdate() override;

    // Draws an identity for every entry of the roster shown by the tags and the results.
    void FillAiInfo();
    // Three names on the cars nearest the player's start, and the player's tag.
    void LoadNormalLevel();
    // The knock-out boss, drawn and written to the knock-out record, and the player's tag.
    void Load1vs1Level();
    // The tournament's opponents, drawn once for the whole tournament, and the player's tag.
    void LoadNitroLevel(state::BoostNitroGamePlayData& nitro);
    // The player's tag only.
    void LoadStreetRacingLevel();
    // The player's tag shrinks away; then the computer tags switch to places and follow the cars.
    void StartRace();
    // Hides every tag and stops following.
    void ClearLevel();
    // The movement of the computer car nearest to the player at the last physics step, or null.
    AIMovement* NearestCar() const;

    // ------------------------------------------------------------------ set in the scene
    engine::Ref<VehicleMovement> playerVehicleMovement;  // the player's car
    engine::Ref<CountryDataSO> m_CountryData;            // the opponents' names and flags
    engine::Ref<CarActorManager> m_CarActorManager;      // the race's cars and their count
    float activeProgressThreshold = 50.0f;         // a tag hides when its car is further ahead of the player
    float minActiveProgressThreshold = 50.0f;      // a tag hides when its car's lead is below this
    std::vector<engine::Ref<CarActor>> carActors;  // the computer cars in tag order
    std::vector<engine::Ref<AIMovement>> vehicleMovements;    // their movements
    std::vector<engine::Ref<CarPlaceInfo>> carPlacesOffline;  // one tag per computer car
    engine::Ref<PlayerCarPlaceInfo> playerCarName;            // the player's tag
    engine::Ref<state::FeatureDataSO> featureData;            // the knock-out record

    // ------------------------------------------------------------------ state
    std::vector<bool> actives;     // a tag shows
    std::vector<int32_t> ranks;    // the place a tag showed last
    int32_t m_NearestIndex = -1;   // the computer car nearest to the player; -1 none
    std::vector<BotInfo> botInfo;  // the drawn identities, one more than there are tags
    bool m_HandlePos = false;      // the tags follow the cars

private:
    // The roster; logged when the scene gave none.
    const CountryDataSO* Roster() const;
    int32_t TagCount() const { return static_cast<int32_t>(carPlacesOffline.size()); }
    CarPlaceInfo* Tag(int32_t index) const;
    AIMovement* Movement(int32_t index) const;
    // Cars of the current race, the player's included.
    int32_t ActiveCars() const;
    // Shows a tag with a name, placed at a car.
    void ShowName(int32_t tag, const std::string& name, int32_t car);
    void SetShown(int32_t tag, bool shown);
    // Hides the tags from `first` to the last.
    void HideFrom(int32_t first);
    // The player's tag in its pre-race look at the player's car.
    void ShowPlayerTag();
    void Activate();
    void BeginFollowing();
};

}  // namespace race
