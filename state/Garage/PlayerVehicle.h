#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameUtilities/ResidentDataAsset.h"
#include "services/KestrunTracking/IPlayerVehicleText.h"
#include "state/Garage/Vehicle.h"

namespace state {

class GameInfoDataSO;

// The race selection's ids as saved.
struct VehicleSelectionIds {
    std::string body;
    std::string wheel;
    std::string color;
    std::string led;
};

// The player's two car selections: the race selection, saved through the ownership archive, and the
// garage selection, edited freely while the garage is open and committed to the race selection as far
// as it is owned. Also holds the two cached offer cars and creates a body's upgrade record the first
// time its stats are asked for.
class PlayerVehicle : public core::ResidentDataAsset, public Kestrun::Tracking::IPlayerVehicleText {
public:
    using AddUpgradeData = std::function<void(std::shared_ptr<UpgradeData>)>;

    // Which garage parts fell back to the race selection.
    struct ResetChanges {
        bool wheel = false;
        bool color = false;
        bool led = false;
    };

    // Clears both caches, is not initialised, and becomes the car id of the race analytics.
    void OnObjectEnabled() override;
    // The race body's id; empty before initialisation.
    std::string ToString() const override;

    // Called by the ownership archive after loading.
    void Initialization(VehicleBodyDataSO* body, VehicleWheelDataSO* wheel, VehicleColorDataSO* color,
                        VehicleLedDataSO* led, AddUpgradeData addRecord);

    const Vehicle& GetCurrentGameplayVehicle() const { return gameplay; }
    VehicleBodyDataSO* GetGamePlayBody() const { return gameplay.body; }
    // The race body's stats, its upgrade record created first when missing.
    VehicleProperty GetCurrentGamePlayVehicleProperty();
    // The garage body's stats and record, the record created first when missing.
    VehicleProperty GetCurrentGarageVehicleProperty();
    // A body without a record gets {id, body level 1, no steps}, handed to the archive.
    void GenerateUpgradeDataIfNull(VehicleBodyDataSO* body);

    // The garage opens on the race selection.
    void GarageOnActive();
    VehicleBodyDataSO* GetGarageBody() const { return garage.body; }
    VehicleWheelDataSO* GetGarageWheel() const { return garage.wheel; }
    VehicleColorDataSO* GetGarageColor() const { return garage.color; }
    VehicleLedDataSO* GetGarageLed() const { return garage.led; }
    // With setGamePlayBody the race body changes first; the garage then wears the body's current colour.
    void SetGarageBody(VehicleBodyDataSO* body, bool setGamePlayBody);
    void SetGarageWheel(VehicleWheelDataSO* wheel) { garage.wheel = wheel; }
    void SetGarageLed(VehicleLedDataSO* led) { garage.led = led; }
    // An owned colour also becomes the garage body's current colour.
    void SetGarageColor(VehicleColorDataSO* color);
    // Garage parts the player does not own fall back to the race selection's.
    ResetChanges ResetWheelAndColorOnNoneUnlock();
    // Commits the owned part of the garage selection to the race selection.
    void SetCurrentGameplayVehicle();
    // Commits, then answers the race selection.
    const Vehicle& OnGarageClose();

    // A body became owned: the race colour becomes its default colour.
    void UnlockBody(VehicleBodyDataSO* body);
    // The race body changed: the offer counters and both caches start again.
    void OnBodyChange();
    void ResetCacheOffer1Body() { currentOffer1Body = nullptr; }
    void ResetCacheOffer2Body() { currentOffer2Body = nullptr; }
    // The race selection's ids; none before initialisation.
    std::optional<VehicleSelectionIds> OnBeforeSerialize() const;

    // ------------------------------------------------------------------ set in the asset
    GameInfoDataSO* gameInfoData = nullptr;  // whose offer counter a body change resets

    // ------------------------------------------------------------------ run time
    VehicleBodyDataSO* currentOffer1Body = nullptr;  // the upgrade panel's cached offer
    VehicleBodyDataSO* currentOffer2Body = nullptr;  // the home screen's cached offer

private:
    VehicleProperty PropertyOf(VehicleBodyDataSO* body);

    Vehicle gameplay;               // the race selection
    Vehicle garage;                 // the garage selection
    bool isInitialization = false;  // the archive has handed over the race selection
    AddUpgradeData addUpgradeData;  // appends a new record to the saved list
};

}  // namespace state
