/*
 * Builds a small vehicle catalogue with its databases, the economy asset and a battle pass, and
 * links them to the player, finance and game-play assets of the base fixture. Entries are made
 * first, then the databases that list them, then the assets that point at those databases. SetUp
 * stops short of loading the player: a test may store a save first and then has to call Load.
 * Restart saves, enables the assets again and loads, so a test can compare state across two runs.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "state/BattlePass/BattlePassDataSO.h"
#include "state/Economic/EconomicDataSO.h"
#include "state/Garage/PlayerVehicle.h"
#include "state/Manager/GameManager.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "state/support/VehicleFixture.h"

// A small catalogue wired to the game-play asset as the start-up scene wires it, a three-level pass,
// and the save requests counted. The player is loaded by the test (Load), so saves can be set up first.
class GarageFixture : public VehicleFixture {
protected:
    // Calls StateFixture::SetUp directly and so passes over VehicleFixture::SetUp, which would
    // load the player before a test could store its own save.
    void SetUp() override {
        StateFixture::SetUp();  // the player is not loaded yet
        // Colours come before the bodies, because Body copies the c1 pointer into each car and
        // would otherwise store null. By rarity alone special wins with 9; with special colours
        // left out, c2 and c3 tie at 2.
        c1 = Color("c_1", 0);
        c2 = Color("c_2", 2);
        c3 = Color("c_3", 2);
        special = Color("c_sp", 9, true);
        car1 = Body("car_01", VehicleUnlockType::NONE, 0);
        car2 = Body("car_02", VehicleUnlockType::CASH, 1200);
        car3 = Body("car_03", VehicleUnlockType::CASH, 1300);
        car4 = Body("car_04", VehicleUnlockType::CASH, 900);
        adsCar = Body("car_ads", VehicleUnlockType::ADS, 3);
        w0 = Entry<state::VehicleWheelDataSO>("w_0");
        w1 = Entry<state::VehicleWheelDataSO>("w_1");
        led0 = Entry<state::VehicleLedDataSO>("led_0");
        led1 = Entry<state::VehicleLedDataSO>("led_1");

        vehicle = engine::AssetDatabase::Create<state::PlayerVehicle>("PlayerVehicle");
        vehicle->gameInfoData = gameInfo;
        bodies = engine::AssetDatabase::Create<state::VehicleBodyDatabase>("VehicleBodyDatabase");
        bodies->_default = car1;
        bodies->_database = {car1, car2, car3, car4, adsCar};
        bodies->m_GamePlayData = gamePlay;
        bodies->playerVehicle = vehicle;
        colors = engine::AssetDatabase::Create<state::VehicleColorDatabase>("VehicleColorDatabase");
        colors->_default = c1;
        colors->_database = {c1, c2, c3, special};
        colors->gamePlayData = gamePlay;
        wheels = engine::AssetDatabase::Create<state::VehicleWheelDatabase>("VehicleWheelDatabase");
        wheels->_default = w0;
        wheels->_database = {w0, w1};
        leds = engine::AssetDatabase::Create<state::VehicleLedDatabase>("VehicleLedDatabase");
        leds->defaultLed = led0;
        leds->database = {led0, led1};
        economy = engine::AssetDatabase::Create<state::EconomicDataSO>("EconomicDataSO");
        economy->bodyData = bodies;
        economy->colorData = colors;
        economy->wheelData = wheels;
        economy->ledData = leds;
        economy->vehicle = vehicle;
        pass = engine::AssetDatabase::Create<state::BattlePassDataSO>("BattlePassDataSO");
        pass->m_GamePlayData = gamePlay;
        // The three levels differ only in exp: 5, 10 and 3, or 18 for the whole pass. The uneven
        // steps make a mix-up of two levels visible in a total.
        pass->battlePassItems = {Item(5), Item(10), Item(3)};
        gamePlay->m_EconomicData = economy;
        gamePlay->_playerVehicle = vehicle;
        gamePlay->m_BattlePassData = pass;
        finance->playerVehicle = vehicle;
        // Subscribed before the test calls Load, so save requests raised while loading are
        // recorded too.
        state::GameManager::ForceSaveGameData().Add([this](int32_t type) { saves.push_back(type); });
    }

    void Load() { player->LoadData(); }
    // Writes the stored save as this run left it, then starts a new run on it (assets enabled again).
    void Restart() {
        // The save is written before any asset is enabled again, so that it holds the state of the
        // run that ends here.
        player->SaveData();
        // Enabling stands for the fresh start of a new process. The databases, economy and pass
        // are not in the list and keep the links made in SetUp. An entry that a test registers
        // itself is not enabled again either, so its state carries over unless the test handles
        // it.
        for (engine::Object* asset : std::vector<engine::Object*>{c1, c2, c3, special, car1, car2, car3, car4, adsCar,
                                                                  w0, w1, led0, led1, vehicle, finance, gamePlay,
                                                                  gameInfo, street, player})
            static_cast<engine::DataAsset*>(asset)->OnEnable();
        Load();
    }
    // Looks the record up on each call, so a call made after Restart reads what the game-play
    // asset holds then. The record must exist, as the pointer is dereferenced unchecked.
    state::VehicleArchivedData& archive() const { return *gamePlay->Vehicle(); }

    static state::BattlePassItem Item(int32_t exp) {
        return {core::ItemType::Cash, 100, core::ItemType::Nitro, 2, exp};
    }
    // Rarity and the special flag go through the configure callback, so they are set before the
    // asset database receives the colour.
    static state::VehicleColorDataSO* Color(std::string id, int32_t rarity, bool isSpecial = false) {
        return Entry<state::VehicleColorDataSO>(
            std::move(id), VehicleUnlockType::NONE, 0, [rarity, isSpecial](state::VehicleColorDataSO& color) {
                color.rarity = rarity;
                color.isSpecial = isSpecial;
            });
    }
    // Hides the static Body of VehicleFixture, so type and cost must be given here. It cannot be
    // static because the callback reads c1 from the fixture. All cars share the base values 200,
    // 80 and 40 and differ only in id, unlock type and cost.
    state::VehicleBodyDataSO* Body(std::string id, VehicleUnlockType type, int32_t cost) const {
        return Entry<state::VehicleBodyDataSO>(std::move(id), type, cost,
                                                               [this](state::VehicleBodyDataSO& body) {
                                                                   body.defaultColor = c1;
                                                                   body.baseSpeed = 200;
                                                                   body.baseAcceleration = 80;
                                                                   body.baseHandling = 40;
                                                               });
    }

    state::VehicleColorDataSO *c1 = nullptr, *c2 = nullptr, *c3 = nullptr, *special = nullptr;
    state::VehicleBodyDataSO *car1 = nullptr, *car2 = nullptr, *car3 = nullptr, *car4 = nullptr, *adsCar = nullptr;
    state::VehicleWheelDataSO *w0 = nullptr, *w1 = nullptr;
    state::VehicleLedDataSO *led0 = nullptr, *led1 = nullptr;
    state::PlayerVehicle* vehicle = nullptr;
    state::VehicleBodyDatabase* bodies = nullptr;
    state::VehicleColorDatabase* colors = nullptr;
    state::VehicleWheelDatabase* wheels = nullptr;
    state::VehicleLedDatabase* leds = nullptr;
    state::EconomicDataSO* economy = nullptr;
    state::BattlePassDataSO* pass = nullptr;
    std::vector<int32_t> saves;  // save types requested, in order
};
