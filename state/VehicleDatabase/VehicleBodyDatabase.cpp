/*
 * Finds car bodies by id, puts the player's saved ownership and upgrades onto them, and chooses
 * which locked cars to offer. VerifyData applies the saved state and ends by moving
 * nextLevelUnlockCar on. The offer methods filter the list through LockedCashBodies, so a body
 * that gets unlocked drops out of the next search. Two offers are remembered in the player vehicle
 * rather than here, which is why const methods can still change them.
 */
#include "state/VehicleDatabase/VehicleBodyDatabase.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/log/Debug.h"
#include "state/GamePlay/GamePlayDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/VehicleDatabase/VehicleEntryLookup.h"

namespace state {
namespace {

constexpr int64_t kOfferCashMargin = 250;  // offers are judged against cash plus this

}  // namespace

// Clears the level kept from earlier use; otherwise the next search would pass over the bodies of
// that level.
void VehicleBodyDatabase::OnObjectEnabled() {
    SpreadsheetsDatabase::OnObjectEnabled();
    nextLevelUnlockCar = 0;
}

VehicleBodyDataSO* VehicleBodyDatabase::GetBody(std::string_view id, bool isNotNull) const {
    VehicleBodyDataSO* found = FindById(GetDataBase(), id);
    // The condition groups as (found || !isNotNull), so a missing id gives null or _default. Even
    // with isNotNull the result is null while _default is unset.
    return found || !isNotNull ? found : _default;
}

void VehicleBodyDatabase::VerifyData(std::span<const std::string> ownedIds,
                                     std::span<const std::shared_ptr<UpgradeData>> records) {
    if (_default) _default->isDefault = true;
    // The keys are views into the bodies' own id strings, so no id may change while the map is in
    // use. With duplicate ids the later body replaces the earlier one, the same choice FindById
    // makes.
    std::unordered_map<std::string_view, VehicleBodyDataSO*> byId;
    for (VehicleBodyDataSO* body : _database)
        if (body) byId[body->id] = body;
    // Saved ids and records that match no body are passed over without a log line.
    for (const std::string& id : ownedIds)
        if (auto found = byId.find(id); found != byId.end()) found->second->Unlock();
    for (const std::shared_ptr<UpgradeData>& record : records)
        if (record)
            if (auto found = byId.find(record->id); found != byId.end())
                found->second->SetUpUpgradeLevel(record);
    // This search depends on the value it found last time, so calling VerifyData again can change
    // nextLevelUnlockCar even when the saved data is the same.
    GetNextLevelUnlockCar();
}

int32_t VehicleBodyDatabase::PlayerLevel() const {
    // Both the asset and its data must be there before the level is read; otherwise the error is
    // logged and level 1 stands in.
    if (!m_GamePlayData || !m_GamePlayData->Data()) {
        engine::Debug::LogError("VehicleBodyDatabase: no game-play data to read the player's level from",
                                this);
        return 1;
    }
    return m_GamePlayData->CurrentLevel();
}

// The previous result is left out so that a repeated call moves on. With bodies at levels 1, 3 and
// 5 and a player at level 3, a start value of 0 gives 3, and the next call at the same level gives
// 5.
void VehicleBodyDatabase::GetNextLevelUnlockCar() {
    const int32_t previous = nextLevelUnlockCar;
    const int32_t level = PlayerLevel();
    nextLevelUnlockCar = std::numeric_limits<int32_t>::max();
    for (const VehicleBodyDataSO* body : _database)
        if (body && body->levelUnlock >= level && body->levelUnlock != previous)
            nextLevelUnlockCar = std::min(nextLevelUnlockCar, body->levelUnlock);
}

std::vector<VehicleBodyDataSO*> VehicleBodyDatabase::LockedCashBodies(
    std::initializer_list<const VehicleBodyDataSO*> ignored) const {
    std::vector<VehicleBodyDataSO*> found;
    // Null list entries are rejected before the ignore check, so a null passed as an ignored body
    // excludes nothing and callers can use it for an unused slot.
    for (VehicleBodyDataSO* body : _database)
        if (body && !body->isUnlock && body->unlockType == VehicleUnlockType::CASH &&
            std::find(ignored.begin(), ignored.end(), body) == ignored.end())
            found.push_back(body);
    return found;
}

VehicleBodyDataSO* VehicleBodyDatabase::GetNearestMoreBody(int32_t cash, const VehicleBodyDataSO* ignore1,
                                                           const VehicleBodyDataSO* ignore2,
                                                           const VehicleBodyDataSO* ignore3) const {
    // The sum is made in 64 bits because cash close to the int32_t maximum would overflow once the
    // margin is added. With cash 1000 the threshold is 1250: among costs 1200, 1250, 1400 and 2000
    // this method picks 1400 and GetNearestLessBody picks 1250.
    const int64_t threshold = int64_t{cash} + kOfferCashMargin;
    VehicleBodyDataSO* nearest = nullptr;
    for (VehicleBodyDataSO* body : LockedCashBodies({ignore1, ignore2, ignore3}))
        if (body->unlockCost > threshold && (!nearest || body->unlockCost < nearest->unlockCost))
            nearest = body;
    return nearest;
}

VehicleBodyDataSO* VehicleBodyDatabase::GetNearestLessBody(int32_t cash, const VehicleBodyDataSO* ignore1,
                                                           const VehicleBodyDataSO* ignore2,
                                                           const VehicleBodyDataSO* ignore3) const {
    const int64_t threshold = int64_t{cash} + kOfferCashMargin;
    VehicleBodyDataSO* nearest = nullptr;
    for (VehicleBodyDataSO* body : LockedCashBodies({ignore1, ignore2, ignore3}))
        if (body->unlockCost <= threshold && (!nearest || body->unlockCost > nearest->unlockCost))
            nearest = body;
    return nearest;
}

VehicleBodyDataSO* VehicleBodyDatabase::NearestOffer(int32_t cash, const VehicleBodyDataSO* ignore1,
                                                    const VehicleBodyDataSO* ignore2,
                                                    const VehicleBodyDataSO* ignore3) const {
    // The two searches split the candidates at the same threshold without a gap, so null comes
    // back only when no locked CASH body is left besides the ignored ones.
    VehicleBodyDataSO* more = GetNearestMoreBody(cash, ignore1, ignore2, ignore3);
    return more ? more : GetNearestLessBody(cash, ignore1, ignore2, ignore3);
}

// The cache parameter refers to the player vehicle's own field, so assigning to it changes the
// stored offer. Once filled, the offer no longer follows cash: a car picked at cash 1000 is still
// returned at cash 5000 until it is unlocked.
VehicleBodyDataSO* VehicleBodyDatabase::GetCacheBodyOffer(VehicleBodyDataSO*& cache, int32_t cash,
                                                          const VehicleBodyDataSO* ignore1,
                                                          const VehicleBodyDataSO* ignore2) const {
    if (cache && cache->isUnlock) cache = nullptr;
    if (!cache) {
        // The search may find nothing; the field then stays null and the next call searches again.
        cache = NearestOffer(cash, ignore1, ignore2, nullptr);
        return cache;
    }
    // The replacement is returned without being stored, so the cached car comes back as soon as
    // the caller stops ignoring it.
    if (cache == ignore1 || cache == ignore2) return NearestOffer(cash, ignore1, ignore2, cache);
    return cache;
}

VehicleBodyDataSO* VehicleBodyDatabase::GetCacheBodyOffer1(int32_t cash, const VehicleBodyDataSO* ignore1,
                                                           const VehicleBodyDataSO* ignore2) const {
    if (!playerVehicle) return NearestOffer(cash, ignore1, ignore2, nullptr);
    return GetCacheBodyOffer(playerVehicle->currentOffer1Body, cash, ignore1, ignore2);
}

VehicleBodyDataSO* VehicleBodyDatabase::GetCacheBodyOffer2(int32_t cash, const VehicleBodyDataSO* ignore1) const {
    // Without a player vehicle the offer is worked out afresh on each call and so follows cash.
    if (!playerVehicle) return NearestOffer(cash, ignore1, nullptr, nullptr);
    return GetCacheBodyOffer(playerVehicle->currentOffer2Body, cash, ignore1, nullptr);
}

VehicleBodyDataSO* VehicleBodyDatabase::GetHightestCostBody(const VehicleBodyDataSO* ignore1,
                                                            const VehicleBodyDataSO* ignore2) const {
    VehicleBodyDataSO* highest = nullptr;
    // Cash plays no part here, so the result can be far beyond what the player can pay.
    for (VehicleBodyDataSO* body : LockedCashBodies({ignore1, ignore2}))
        if (!highest || body->unlockCost > highest->unlockCost) highest = body;
    return highest;
}

VehicleBodyDataSO* VehicleBodyDatabase::GetAdsBody() const {
    for (VehicleBodyDataSO* body : _database)
        if (body && !body->isUnlock && body->unlockType == VehicleUnlockType::ADS) return body;
    return nullptr;
}

VehicleBodyDatabase::VipCars VehicleBodyDatabase::GetVipCar() const {
    VipCars cars;
    // The reverse walk makes the later entry vip1. For a list of VIP A, CASH B, VIP C and VIP D it
    // gives vip1 = D and vip2 = C, and the break keeps A from replacing C.
    for (auto body = _database.rbegin(); body != _database.rend(); ++body) {
        if (!*body || (*body)->unlockType != VehicleUnlockType::VIP) continue;
        if (!cars.vip1) {
            cars.vip1 = *body;
        } else {
            cars.vip2 = *body;
            break;
        }
    }
    return cars;
}

}  // namespace state
