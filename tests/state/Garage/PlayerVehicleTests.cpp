/*
 * Follows a vehicle choice from the open garage to the race and into the save. Opening the garage
 * starts a working selection, picks change it, and committing or closing moves only owned parts
 * across. The tests also cover the two cached offer bodies, which a cash debit or a change of race
 * body clears. Ownership comes from the archive, so the set-up loads the player before any test
 * touches the selection.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "services/KestrunTracking/GAME_PLAY.h"
#include "state/Seams/UpgradeOpenCounterHook.h"
#include "state/support/GarageFixture.h"

namespace {

using state::FinanceType;

class PlayerVehicleTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        Load();
    }
    // Fills both caches with arbitrary bodies, so a later null can only come from the action under
    // test.
    void CacheBothOffers() {
        vehicle->currentOffer1Body = car2;
        vehicle->currentOffer2Body = car3;
    }
};

// Stands in for the upgrade panel and counts how often it is told to start over.
struct UpgradeCounter : state::IUpgradeOpenCounter {
    void ResetCurrentOpenViewWithMaxOption() override { ++resets; }
    int resets = 0;
};

TEST_F(PlayerVehicleTest, TheGarageCommitsOnlyWhatIsOwned) {
    struct Case {
        const char* name;
        std::function<void()> pick;  // in the open garage
        state::VehicleBodyDataSO* body;
        state::VehicleWheelDataSO* wheel;
        state::VehicleColorDataSO* color;
    };
    // Each part is judged separately. In the first case the locked car_02 is refused and car_01
    // stays, yet the owned w_1 is still committed with it.
    const std::vector<Case> cases = {
        {"a locked body keeps the race body but an owned wheel is committed",
         [&] {
             archive().UnlockWheel("w_1");
             vehicle->SetGarageBody(car2, false);
             vehicle->SetGarageWheel(w1);
         },
         car1, w1, c1},
        {"a locked wheel is not committed", [&] { vehicle->SetGarageWheel(w1); }, car1, w0, c1},
        {"a colour owned only for another body keeps the race colour",
         [&] {
             // Ownership of a colour is tied to a body: c_3 belongs to car_02 only, so on car_01
             // the race keeps c_1.
             archive().UnlockColor("c_3", car2, false);
             vehicle->SetGarageColor(c3);
         },
         car1, w0, c1},
        {"an owned body brings its current colour when the race colour is not its own",
         [&] {
             // c_2 is owned for car_01 and raced there first. After the switch to car_02, which
             // does not own it, neither the pick nor the old race colour can be kept, and car_02's
             // own current colour c_1 is used.
             archive().UnlockColor("c_2", car1, false);
             archive().UnlockBody("car_02");
             vehicle->GarageOnActive();
             vehicle->SetGarageColor(c2);
             vehicle->SetCurrentGameplayVehicle();
             vehicle->GarageOnActive();
             vehicle->SetGarageBody(car2, false);
             vehicle->SetGarageColor(c2);
         },
         car2, w0, c1},
    };
    for (const Case& c : cases) {
        // Assets keep their unlock state between cases, so they are reset before the save is
        // deleted and loaded again; otherwise a wheel unlocked in one case would still be owned in
        // the next.
        for (engine::Object* asset : std::vector<engine::Object*>{c1, c2, c3, car1, car2, w0, w1, vehicle, gamePlay})
            static_cast<engine::DataAsset*>(asset)->OnEnable();
        platform::PlayerPrefs::DeleteKey(kPlayerKey);
        player->OnEnable();
        Load();
        vehicle->GarageOnActive();
        c.pick();
        const state::Vehicle& race = vehicle->OnGarageClose();
        EXPECT_EQ(race.body, c.body) << c.name;
        EXPECT_EQ(race.wheel, c.wheel) << c.name;
        EXPECT_EQ(race.color, c.color) << c.name;
    }
}

TEST_F(PlayerVehicleTest, AnUnownedGaragePickFallsBackAndSaysWhichPartChanged) {
    vehicle->GarageOnActive();
    vehicle->SetGarageWheel(w1);
    vehicle->SetGarageColor(c2);
    // Works on the garage selection itself and reports each replaced part; the LED was not
    // touched, so its flag stays false.
    const auto changes = vehicle->ResetWheelAndColorOnNoneUnlock();
    EXPECT_TRUE(changes.wheel);
    EXPECT_TRUE(changes.color);
    EXPECT_FALSE(changes.led);
    EXPECT_EQ(vehicle->GetGarageWheel(), w0);
    EXPECT_EQ(vehicle->GetGarageColor(), c1);
}

TEST_F(PlayerVehicleTest, TheTextFormIsEmptyBeforeTheArchiveHandsOverTheSelection) {
    EXPECT_EQ(vehicle->ToString(), "car_01");
    // A selection that was never loaded has no vehicle, so its text is empty and it offers nothing
    // to serialize.
    auto* fresh = engine::AssetDatabase::Create<state::PlayerVehicle>("Fresh");
    EXPECT_EQ(fresh->ToString(), "");
    EXPECT_FALSE(fresh->OnBeforeSerialize().has_value());
    EXPECT_EQ(Kestrun::Tracking::CarIdOf(Kestrun::Tracking::GAME_PLAY::PlayerVehicle()), "")
        << "the newest enabled selection is the analytics car";
}

TEST_F(PlayerVehicleTest, ACashDebitClearsBothOfferCachesNitroAndShieldDoNot) {
    finance->IncreaseFinance(FinanceType::Cash, 500, "test", "test");
    finance->IncreaseFinance(FinanceType::Nitro, 5, "test", "test");
    finance->IncreaseFinance(FinanceType::Shield, 5, "test", "test");
    // The caches are filled after the deposits, so only the debits below can clear them.
    CacheBothOffers();
    for (FinanceType type : {FinanceType::Nitro, FinanceType::Shield}) {
        ASSERT_TRUE(finance->DecreaseFinance(type, 1, "test", "test"));
        EXPECT_EQ(vehicle->currentOffer1Body, car2);
        EXPECT_EQ(vehicle->currentOffer2Body, car3);
    }
    // The balance is 500, so 501 is one too many; the refusal must leave the caches as they were.
    ASSERT_FALSE(finance->DecreaseFinance(FinanceType::Cash, 501, "test", "test"));
    EXPECT_EQ(vehicle->currentOffer1Body, car2) << "a refused debit spends nothing";
    ASSERT_TRUE(finance->DecreaseFinance(FinanceType::Cash, 100, "test", "test"));
    EXPECT_EQ(vehicle->currentOffer1Body, nullptr);
    EXPECT_EQ(vehicle->currentOffer2Body, nullptr);
}

TEST_F(PlayerVehicleTest, ARaceBodyChangeClearsTheCachesAndTheOfferCounters) {
    UpgradeCounter upgrades;
    state::UpgradeOpenCounterHook::Install(&upgrades);
    archive().UnlockBody("car_02");
    gameInfo->Data()->SetCountTriggerOffer2(4);
    CacheBothOffers();
    vehicle->GarageOnActive();
    // Commits the unchanged car_01. The reset depends on the body being different, not on a commit
    // taking place.
    vehicle->SetCurrentGameplayVehicle();
    EXPECT_EQ(vehicle->currentOffer1Body, car2) << "the same body changes nothing";
    EXPECT_EQ(upgrades.resets, 0);
    vehicle->SetGarageBody(car2, false);
    vehicle->SetCurrentGameplayVehicle();
    EXPECT_EQ(vehicle->GetGamePlayBody(), car2);
    EXPECT_EQ(vehicle->currentOffer1Body, nullptr);
    EXPECT_EQ(vehicle->currentOffer2Body, nullptr);
    EXPECT_EQ(gameInfo->Data()->CountTriggerOffer2(), 0);
    // The two commits together give one reset, from the one real change.
    EXPECT_EQ(upgrades.resets, 1);
    // Removed by the same pointer, both because the counter is local and because the next part
    // runs without a panel.
    state::UpgradeOpenCounterHook::Uninstall(&upgrades);

    gameInfo->Data()->SetCountTriggerOffer2(2);
    // With true the pick reaches the race at once; the calls with false above needed a separate
    // commit.
    vehicle->SetGarageBody(car1, true);
    EXPECT_EQ(vehicle->GetGamePlayBody(), car1) << "without the upgrade panel the rest still resets";
    EXPECT_EQ(gameInfo->Data()->CountTriggerOffer2(), 0);
}

TEST_F(PlayerVehicleTest, TheSavedSelectionFollowsTheRaceSelectionAndEachBodysWornColour) {
    archive().UnlockBody("car_02");
    archive().UnlockColor("c_2", car2, false);
    archive().UnlockWheel("w_1");
    vehicle->GarageOnActive();
    vehicle->SetGarageBody(car2, false);
    vehicle->SetGarageColor(c2);
    vehicle->SetGarageWheel(w1);
    vehicle->SetCurrentGameplayVehicle();
    player->SaveData();
    // The worn colour is stored twice: once for the race selection and once under the body that
    // wears it.
    const platform::Json stored = StoredJson(kPlayerKey)["GamePlayData"]["VehicleArchivedData"];
    EXPECT_EQ(stored["currentBody"], "car_02");
    EXPECT_EQ(stored["currentColor"], "c_2");
    EXPECT_EQ(stored["currentWheel"], "w_1");
    EXPECT_EQ(stored["unlockedColorPerBody"]["car_02"]["current"], "c_2");
    // Loading from the saved text must restore both places, the race colour and the body's own
    // current colour.
    Restart();
    EXPECT_EQ(vehicle->GetGamePlayBody(), car2);
    EXPECT_EQ(vehicle->GetCurrentGameplayVehicle().color, c2);
    EXPECT_EQ(car2->currentColor, c2);
}

}  // namespace
