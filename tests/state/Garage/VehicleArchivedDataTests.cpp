/*
 * Covers the archive of owned and driven vehicle parts: its defaults, the repair of stored ids,
 * the move from an older colour list, unlocking, and progress through adverts. Loading passes
 * ownership on to the part assets, so tests compare the archive's id lists with the assets' flags.
 * Colours have two kinds of ownership, per body and for all cars, and only the first survives a
 * restart. The recorded save requests show which unlocks ask for the player to be stored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/support/GarageFixture.h"

namespace {

using Ids = std::vector<std::string>;

class VehicleArchivedDataTest : public GarageFixture {};

TEST_F(VehicleArchivedDataTest, ANewPlayerOwnsAndDrivesTheDefaultsWithoutAnUpgradeRecordUntilStatsAreAsked) {
    Load();
    const state::VehicleArchivedData& saved = archive();
    EXPECT_EQ(saved.unlockedBody(), Ids{"car_01"});
    EXPECT_EQ(saved.unlockedWheel(), Ids{"w_0"});
    EXPECT_EQ(saved.unlockedLed(), Ids{"led_0"});
    EXPECT_EQ(saved.currentBody(), "car_01");
    EXPECT_EQ(saved.currentWheel(), "w_0");
    EXPECT_EQ(saved.currentLed(), "led_0");
    EXPECT_EQ(saved.currentColor(), "c_1");
    // The default colour is worn without an ownership entry, so an empty map is normal for a new
    // player.
    EXPECT_TRUE(saved.unlockedColorPerBody()->empty());
    EXPECT_FALSE(saved.unlockedColor().has_value());
    EXPECT_TRUE(car1->isUnlock && w0->isUnlock && led0->isUnlock);
    EXPECT_FALSE(car2->isUnlock || w1->isUnlock || led1->isUnlock);
    EXPECT_TRUE(saved.upgradeDatas()->empty());

    const state::VehicleProperty stats = vehicle->GetCurrentGamePlayVehicleProperty();
    // The second request must find the record made by the first; otherwise the list would grow
    // with each query.
    vehicle->GetCurrentGamePlayVehicleProperty();
    ASSERT_EQ(saved.upgradeDatas()->size(), 1u);
    EXPECT_EQ(saved.upgradeDatas()->front()->id, "car_01");
    EXPECT_EQ(saved.upgradeDatas()->front()->bodyLevel, 1);
    EXPECT_EQ(stats.speed, 200);
    EXPECT_EQ(stats.upgradeData, car1->upgradeData);
}

TEST_F(VehicleArchivedDataTest, UnknownCurrentIdsFallBackToTheDefaultsWhileUnknownOwnedIdsAreKept) {
    // An id without an asset is treated in two ways: as a current part it is replaced by the
    // default, as an owned part it stays in the list, so loading and saving does not lose it.
    Store(kPlayerKey, R"({"GamePlayData": {"VehicleArchivedData": {
        "unlockedBody": ["car_gone", "car_02"], "unlockedWheel": ["w_1"],
        "currentBody": "car_gone", "currentColor": "c_gone", "currentWheel": "w_1", "currentLed": "led_gone"}}})");
    Load();
    EXPECT_EQ(archive().currentBody(), "car_01");
    EXPECT_EQ(archive().currentColor(), "c_1");
    EXPECT_EQ(archive().currentWheel(), "w_1");
    EXPECT_EQ(archive().currentLed(), "led_0");
    EXPECT_EQ(archive().unlockedBody(), (Ids{"car_gone", "car_02"}));
    EXPECT_TRUE(car2->isUnlock);
    EXPECT_FALSE(car1->isUnlock) << "the fallback body is driven, not owned";
    player->SaveData();
    const platform::Json stored = StoredJson(kPlayerKey)["GamePlayData"]["VehicleArchivedData"];
    // The fallback is what gets saved, so the unknown current id is gone from the stored text
    // after this.
    EXPECT_EQ(stored["currentBody"], "car_01");
    EXPECT_EQ(stored["currentLed"], "led_0");
}

TEST_F(VehicleArchivedDataTest, TheOldFlatColourListIsCopiedToEveryOwnedBodyWithItsDefaultColourWorn) {
    Store(kPlayerKey, R"({"GamePlayData": {"VehicleArchivedData": {
        "unlockedBody": ["car_01", "car_02", "car_gone"], "unlockedColor": ["c_2", "c_3"], "currentBody": "car_02"}}})");
    Load();
    const auto& map = *archive().unlockedColorPerBody();
    // Two entries for three owned ids: car_gone has no asset and gets no colours.
    ASSERT_EQ(map.size(), 2u);
    for (const char* body : {"car_01", "car_02"}) {
        ASSERT_TRUE(map.at(body).has_value()) << body;
        EXPECT_EQ(map.at(body)->unlock, (Ids{"c_2", "c_3"})) << body;
        EXPECT_EQ(map.at(body)->current, "c_1") << body;
    }
    EXPECT_TRUE(c3->IsUnlock(car2));
    // car_03 was not owned at the time of the copy, so the old list gives it nothing.
    EXPECT_FALSE(c2->IsUnlock(car3));
    EXPECT_EQ(archive().unlockedColor(), (Ids{"c_2", "c_3"})) << "kept as read";
}

TEST_F(VehicleArchivedDataTest, AnArchiveSavedAndLoadedAgainIsByteIdentical) {
    Load();
    // Fills each part of the archive that could be lost on the way: an owned body, a worn colour,
    // one of three adverts, and an upgrade record.
    archive().UnlockBody("car_02");
    archive().UnlockColor("c_2", car2, true);
    archive().UnlockVehicleByAds("car_ads", 3);
    vehicle->GetCurrentGamePlayVehicleProperty();
    player->SaveData();
    const std::string first = Stored(kPlayerKey);
    Restart();
    player->SaveData();
    const platform::Json a = *platform::JsonText::Parse(first).value;
    const platform::Json b = StoredJson(kPlayerKey);
    // Only the archive's subtree is compared, so differences elsewhere in the save do not matter
    // here.
    EXPECT_EQ(platform::JsonText::Write(a["GamePlayData"]["VehicleArchivedData"]),
              platform::JsonText::Write(b["GamePlayData"]["VehicleArchivedData"]));
}

TEST_F(VehicleArchivedDataTest, EachKindUnlocksOnceAndRequestsAPlayerSave) {
    Load();
    struct Case {
        const char* name;
        std::function<bool()> unlock;
        std::function<bool()> owned;
    };
    const std::vector<Case> cases = {
        {"body", [&] { return archive().UnlockBody("car_02"); }, [&] { return car2->isUnlock; }},
        {"wheel", [&] { return archive().UnlockWheel("w_1"); }, [&] { return w1->isUnlock; }},
        {"led", [&] { return archive().UnlockLed("led_1"); }, [&] { return led1->isUnlock; }},
        {"colour", [&] { return archive().UnlockColor("c_2", car1, true); }, [&] { return c2->IsUnlock(car1); }},
        {"all-cars colour", [&] { return archive().UnlockColorInAllCar("c_3"); }, [&] { return c3->isUnlock; }},
    };
    for (const Case& c : cases) {
        saves.clear();
        EXPECT_TRUE(c.unlock()) << c.name;
        EXPECT_TRUE(c.owned()) << c.name;
        // Exactly one request per new unlock; repeating it returns false and asks for nothing.
        EXPECT_EQ(saves, std::vector<int32_t>{1}) << c.name;
        saves.clear();
        EXPECT_FALSE(c.unlock()) << c.name << " again";
        EXPECT_TRUE(saves.empty()) << c.name << " again";
    }
    saves.clear();
    EXPECT_FALSE(archive().UnlockBody("car_gone"));
    EXPECT_FALSE(archive().UnlockColor("c_gone", car1, true));
    EXPECT_FALSE(archive().UnlockColor("c_2", nullptr, true));
    // A colour unlock succeeds without a save request when its last argument is false, which
    // leaves storing to the caller.
    EXPECT_TRUE(archive().UnlockColor("c_2", car2, false));
    EXPECT_TRUE(saves.empty()) << "refusals and an unforced colour save nothing";
}

TEST_F(VehicleArchivedDataTest, ABodyUnlockDressesTheRaceSelectionInItsDefaultColour) {
    Load();
    // The race car is first put into c_2, so the return to c_1 can only come from the unlock that
    // follows.
    archive().UnlockColor("c_2", car1, false);
    vehicle->GarageOnActive();
    vehicle->SetGarageColor(c2);
    vehicle->SetCurrentGameplayVehicle();
    ASSERT_EQ(vehicle->GetCurrentGameplayVehicle().color, c2);
    archive().UnlockBody("car_02");
    EXPECT_EQ(vehicle->GetCurrentGameplayVehicle().color, c1);
}

TEST_F(VehicleArchivedDataTest, AnAllCarsColourReachesOnlyTheBodiesOwnedThenAlsoAfterARestart) {
    Load();
    archive().UnlockBody("car_02");
    ASSERT_TRUE(archive().UnlockColorInAllCar("c_2"));
    // Bought after the all-cars unlock, so car_03 has no entry of its own and relies on the
    // general flag.
    archive().UnlockBody("car_03");
    EXPECT_TRUE(c2->IsUnlock(car3)) << "owned for all cars in this run";
    Restart();
    // The general flag is not restored. What was saved are the entries for car_01 and car_02, the
    // bodies owned at the unlock.
    EXPECT_FALSE(c2->isUnlock);
    EXPECT_TRUE(c2->IsUnlock(car1));
    EXPECT_TRUE(c2->IsUnlock(car2));
    EXPECT_FALSE(c2->IsUnlock(car3));
}

TEST_F(VehicleArchivedDataTest, AdvertsCountUpToTheCostAndTheEntryGoesWhenOwned) {
    Load();
    EXPECT_EQ(gamePlay->GetCurrentVehicleAdsCount("car_ads"), 0);
    // With a cost of 3 the first two adverts return false and leave counts of 1 and 2; the third
    // returns true and removes the entry, so the count reads 0 again.
    EXPECT_FALSE(gamePlay->UnlockVehicleByAds("car_ads", 3));
    EXPECT_EQ(gamePlay->GetCurrentVehicleAdsCount("car_ads"), 1);
    EXPECT_FALSE(gamePlay->UnlockVehicleByAds("car_ads", 3));
    EXPECT_EQ(gamePlay->GetCurrentVehicleAdsCount("car_ads"), 2);
    EXPECT_TRUE(gamePlay->UnlockVehicleByAds("car_ads", 3));
    EXPECT_TRUE(archive().unlockByAds()->empty());
    EXPECT_EQ(gamePlay->GetCurrentVehicleAdsCount("car_ads"), 0);

    // The same call accepts a wheel id, so adverts are not limited to bodies.
    EXPECT_TRUE(gamePlay->UnlockVehicleByAds("w_1", 1)) << "cost 1 unlocks at once";
    EXPECT_TRUE(archive().unlockByAds()->empty()) << "and stores nothing";
    // This includes the two completed unlocks: unlike a direct unlock, this path requests no save.
    EXPECT_TRUE(saves.empty()) << "counting saves nothing";
}

TEST_F(VehicleArchivedDataTest, TheFirstChestColourIsMarkedUntilABodyOwnsAPlainColour) {
    Load();
    EXPECT_TRUE(archive().IsFirstRewardColor());
    // The marker looks at what kind of colour is owned, so c_sp leaves it set and the plain c_3
    // ends it.
    archive().UnlockColor("c_sp", car1, false);
    EXPECT_TRUE(archive().IsFirstRewardColor()) << "a special colour does not count";
    archive().UnlockColor("c_3", car1, false);
    EXPECT_FALSE(archive().IsFirstRewardColor());
}

}  // namespace
