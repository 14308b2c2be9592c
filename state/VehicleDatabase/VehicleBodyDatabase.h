#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/Spreadsheets/SpreadsheetsDatabase.h"
#include "state/Vehicle/UpgradeData.h"
#include "state/Vehicle/VehicleBodyDataSO.h"

namespace state {

class GamePlayDataSO;
class PlayerVehicle;

// The car bodies in catalogue order, with the default car; picks the cars that offers show.
class VehicleBodyDatabase : public SpreadsheetsDatabase {
public:
    // The two VIP bodies nearest the end of the list.
    struct VipCars {
        VehicleBodyDataSO* vip1 = nullptr;  // the last VIP body, or none
        VehicleBodyDataSO* vip2 = nullptr;  // the one before it, or none
    };

    void OnObjectEnabled() override;

    VehicleBodyDataSO* GetDefault() const { return _default; }
    std::span<VehicleBodyDataSO* const> GetDataBase() const { return _database; }
    // The body with the id; when there is none, the default if isNotNull, else none.
    VehicleBodyDataSO* GetBody(std::string_view id, bool isNotNull) const;
    // Marks the default car, unlocks the owned bodies, attaches the saved upgrade records, then finds
    // the next unlock level.
    void VerifyData(std::span<const std::string> ownedIds,
                    std::span<const std::shared_ptr<UpgradeData>> records);
    // nextLevelUnlockCar = the smallest unlock level at or above the player's level other than the
    // previous value; int max when there is none.
    void GetNextLevelUnlockCar();

    // Locked CASH bodies other than the ignored ones, against cash + 250: the cheapest above it, or the
    // dearest at or below it. The first in list order wins a tie.
    VehicleBodyDataSO* GetNearestMoreBody(int32_t cash, const VehicleBodyDataSO* ignore1,
                                          const VehicleBodyDataSO* ignore2,
                                          const VehicleBodyDataSO* ignore3) const;
    VehicleBodyDataSO* GetNearestLessBody(int32_t cash, const VehicleBodyDataSO* ignore1,
                                          const VehicleBodyDataSO* ignore2,
                                          const VehicleBodyDataSO* ignore3) const;
    // The offer cars cached in the player vehicle, the upgrade panel's and the home screen's: an owned
    // cache is dropped, an empty one filled (nearest more, else nearest less), and an ignored cache
    // answered by a replacement while it stays cached. Without a player vehicle nothing is cached.
    VehicleBodyDataSO* GetCacheBodyOffer1(int32_t cash, const VehicleBodyDataSO* ignore1,
                                          const VehicleBodyDataSO* ignore2) const;
    VehicleBodyDataSO* GetCacheBodyOffer2(int32_t cash, const VehicleBodyDataSO* ignore1) const;
    // The dearest locked CASH body other than the two; the first wins a tie.
    VehicleBodyDataSO* GetHightestCostBody(const VehicleBodyDataSO* ignore1,
                                           const VehicleBodyDataSO* ignore2) const;
    // The first locked ADS body.
    VehicleBodyDataSO* GetAdsBody() const;
    // Walking from the end: the first VIP body and the next one, owned or not.
    VipCars GetVipCar() const;

    int32_t nextLevelUnlockCar = 0;             // run time: the next level that unlocks a car
    GamePlayDataSO* m_GamePlayData = nullptr;   // the player's level
    PlayerVehicle* playerVehicle = nullptr;     // holds the two cached offer cars
    VehicleBodyDataSO* _default = nullptr;      // the default car
    std::vector<VehicleBodyDataSO*> _database;  // catalogue order

private:
    // Locked CASH bodies other than the ignored ones, in list order.
    std::vector<VehicleBodyDataSO*> LockedCashBodies(
        std::initializer_list<const VehicleBodyDataSO*> ignored) const;
    int32_t PlayerLevel() const;
    // Nearest more, else nearest less.
    VehicleBodyDataSO* NearestOffer(int32_t cash, const VehicleBodyDataSO* ignore1, const VehicleBodyDataSO* ignore2,
                                    const VehicleBodyDataSO* ignore3) const;
    VehicleBodyDataSO* GetCacheBodyOffer(VehicleBodyDataSO*& cache, int32_t cash, const VehicleBodyDataSO* ignore1,
                                         const VehicleBodyDataSO* ignore2) const;
};

}  // namespace state
