/*
 * Gives tests short helpers that build catalogue entries, upgrade records and a player level on
 * top of the wired state assets. The typed helpers go through Entry, which fills an entry, hands
 * it to the asset database and returns a plain pointer for the test to use. SetUp loads the player
 * after the base fixture has wired the assets that loading fills.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/AssetDatabase.h"
#include "state/Vehicle/VehicleBodyDataSO.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "state/Vehicle/VehicleLedDataSO.h"
#include "state/Vehicle/VehicleWheelDataSO.h"
#include "state/support/StateFixture.h"

// Catalogue entries built in code and registered as the loader registers them (fields first, then the
// asset database enables them), with the player data loaded so the player's level can be set.
class VehicleFixture : public StateFixture {
protected:
    using VehicleUnlockType = state::VehicleUnlockType;

    void SetUp() override {
        StateFixture::SetUp();
        player->LoadData();
    }

    template <class T>
    static T* Entry(std::string id, VehicleUnlockType unlockType = VehicleUnlockType::NONE,
                    int32_t unlockCost = 0, const std::function<void(T&)>& configure = {}) {
        auto entry = std::make_unique<T>();
        entry->id = id;
        entry->unlockType = unlockType;
        entry->unlockCost = unlockCost;
        // An empty std::function throws when called, so the default argument has to be tested. The
        // callback runs before Add, so enabling already sees its values.
        if (configure) configure(*entry);
        entry->SetName(std::move(id));
        // Taken before the move, which leaves entry null; from then on the asset database is the
        // owner.
        T* raw = entry.get();
        engine::AssetDatabase::Add(std::move(entry));
        return raw;
    }
    static state::VehicleBodyDataSO* Body(std::string id,
                                          VehicleUnlockType unlockType = VehicleUnlockType::NONE,
                                          int32_t unlockCost = 0) {
        return Entry<state::VehicleBodyDataSO>(std::move(id), unlockType, unlockCost);
    }
    // The cost stays 0 with type CASH, so bodies made here differ only in id and levelUnlock.
    static state::VehicleBodyDataSO* BodyWithLevel(std::string id, int32_t levelUnlock) {
        return Entry<state::VehicleBodyDataSO>(
            std::move(id), VehicleUnlockType::CASH, 0,
            [levelUnlock](state::VehicleBodyDataSO& body) { body.levelUnlock = levelUnlock; });
    }
    static std::shared_ptr<state::UpgradeData> Record(std::string id, int32_t bodyLevel = 1,
                                                      int32_t speed = 0, int32_t acceleration = 0,
                                                      int32_t handling = 0) {
        return std::make_shared<state::UpgradeData>(
            state::UpgradeData{std::move(id), bodyLevel, speed, acceleration, handling});
    }
    void SetPlayerLevel(int32_t level) { gamePlay->Data()->SetLevel(level); }
};
