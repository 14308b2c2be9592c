/*
 * Loads vehicle catalogues from folders of JSON files and checks the databases that come out,
 * along with the messages logged on the way. One load uses the shipped data and holds it to the
 * rules the game relies on, one uses a folder of deliberately bad entries, and one a folder that
 * does not exist. A bad entry or file costs a log line and a skip or fallback, while the rest of
 * the catalogue still loads. Log captures are opened before the load they observe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/render/Texture2D.h"
#include "state/Vehicle/VehicleUpgradeUtility.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleColorDatabase.h"
#include "state/VehicleDatabase/VehicleLedDatabase.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "state/support/VehicleFixture.h"

namespace {

using engine::LogType;
using state::UpgradeType;
using state::VehicleBodyDataSO;
using state::VehicleCatalogue;
using state::VehicleCatalogueLoader;
using state::VehicleColorDataSO;
using state::VehicleUnlockType;
using state::VehicleUpgradeUtility;

using VehicleCatalogueLoaderTest = VehicleFixture;

// Counts bodies by unlock type whether or not they are owned, since it looks at the type alone.
int32_t CountOf(const VehicleCatalogue& catalogue, VehicleUnlockType type) {
    const auto bodies = catalogue.body->GetDataBase();
    return static_cast<int32_t>(std::count_if(
        bodies.begin(), bodies.end(), [type](const VehicleBodyDataSO* b) { return b->unlockType == type; }));
}

TEST_F(VehicleCatalogueLoaderTest, TheShippedCatalogueLoadsCleanlyWithThePartsTheGameNames) {
    engine::ScopedLogCapture log;
    const VehicleCatalogue catalogue = VehicleCatalogueLoader::Load(VehicleCatalogueLoader::DefaultFolder());
    // Warnings count as well as errors, so a shipped entry that loads with a fallback fails here
    // even if the catalogue is usable.
    EXPECT_EQ(log->Count(LogType::Error) + log->Count(LogType::Warning), 0u);

    EXPECT_GT(catalogue.body->GetDataBase().size(), 8u) << "seven computer cars and the player";
    EXPECT_GT(catalogue.color->GetDataBase().size(), 8u);
    EXPECT_GE(catalogue.wheel->GetDataBase().size(), 4u);
    EXPECT_GE(catalogue.led->GetDataBase().size(), 4u);
    EXPECT_EQ(catalogue.body->GetDefault()->unlockType, VehicleUnlockType::NONE);
    EXPECT_GE(CountOf(catalogue, VehicleUnlockType::CASH), 3);
    EXPECT_EQ(CountOf(catalogue, VehicleUnlockType::VIP), 2);
    for (VehicleUnlockType type :
         {VehicleUnlockType::ADS, VehicleUnlockType::D3_GIFT, VehicleUnlockType::D7_GIFT,
          VehicleUnlockType::SS_PASS_1, VehicleUnlockType::SS_PASS_2})
        EXPECT_EQ(CountOf(catalogue, type), 1) << static_cast<int>(type);
    // The cost of the ADS body is pinned to 3 exactly, unlike the CASH costs below, which merely
    // have to differ from each other.
    EXPECT_EQ(catalogue.body->GetAdsBody()->unlockCost, 3);
    for (const char* id : {"c_2", "c_4", "c_6"})
        EXPECT_NE(catalogue.color->GetColor(id, false), nullptr) << id;
    EXPECT_NE(catalogue.wheel->GetWheel("w_1", false), nullptr);

    // The set drops duplicates, so comparing its size with the number of CASH bodies after the
    // loop shows whether two of them share a cost.
    std::set<int32_t> cashCosts;
    for (VehicleBodyDataSO* body : catalogue.body->GetDataBase()) {
        if (body->unlockType == VehicleUnlockType::CASH) cashCosts.insert(body->unlockCost);
        EXPECT_FALSE(body->bodyName.empty()) << body->id;
        EXPECT_NE(body->defaultColor, nullptr) << body->id;
        // Nothing has chosen a colour yet, so a freshly loaded body must already wear its default
        // one.
        EXPECT_EQ(body->currentColor, body->defaultColor) << body->id;
        // This one stops the test at the first body without an icon, while the other checks in the
        // loop report and carry on.
        ASSERT_NE(body->graphic, nullptr) << body->id;
        for (const std::string& key : body->body) EXPECT_FALSE(key.empty()) << body->id;
        // The loader must also register each body under its id in the asset database, and it has
        // to be the same object, not a second copy.
        EXPECT_EQ(engine::AssetDatabase::Find<VehicleBodyDataSO>(body->id), body);

        // The default car gains more per step, so the flag must be set before the stats are read
        // or its highest values would come out too low.
        body->isDefault = body == catalogue.body->GetDefault();
        // One step is recorded for each table entry, which puts the body at its full upgrade. The
        // three stats must stay strictly below their maximum even then, so raising a base value or
        // lengthening a table in the data can fail here.
        body->SetUpUpgradeLevel(Record(body->id, 3, static_cast<int32_t>(body->upgradeSpeedCost.size()),
                                       static_cast<int32_t>(body->upgradeAccCost.size()),
                                       static_cast<int32_t>(body->upgradeHandlingCost.size())));
        EXPECT_LT(body->Speed(), VehicleUpgradeUtility::MAX_SPEED) << body->id;
        EXPECT_LT(body->Acceleration(), VehicleUpgradeUtility::MAX_ACCELERATION) << body->id;
        EXPECT_LT(body->Handling(), VehicleUpgradeUtility::MAX_HANDLING) << body->id;
        for (UpgradeType type : {UpgradeType::Speed, UpgradeType::Acceleration, UpgradeType::Handling}) {
            const std::vector<int32_t>& table = body->GetUpgradeCost(type);
            EXPECT_GE(table.size(), 3u) << body->id;
            EXPECT_LE(table.size(), 10u) << body->id;
            // The comparison looks at the required level alone, so costs may go up or down.
            // Entries 501, 1001, 1502 have levels 1, 1, 2 and pass; 502 followed by 1001 would
            // fail, as the first step would ask for level 2 and block the level 1 step after it.
            EXPECT_TRUE(std::is_sorted(table.begin(), table.end(),
                                       [](int32_t a, int32_t b) {
                                           return VehicleUpgradeUtility::UpgradeEntryRequiredLevel(a) <
                                                  VehicleUpgradeUtility::UpgradeEntryRequiredLevel(b);
                                       }))
                << body->id << " asks level 1 steps before level 2 ones";
            // Required levels are limited to 1 and 2 because a body's upgrade level does not go
            // beyond 2; a step asking for 3 could never be bought. A positive cost also rules out
            // entries below 100, whose cost part is 0.
            for (int32_t entry : table) {
                EXPECT_GE(VehicleUpgradeUtility::UpgradeEntryRequiredLevel(entry), 1) << body->id;
                EXPECT_LE(VehicleUpgradeUtility::UpgradeEntryRequiredLevel(entry), 2) << body->id;
                EXPECT_GT(VehicleUpgradeUtility::UpgradeEntryCost(entry), 0) << body->id;
            }
        }
    }
    EXPECT_EQ(cashCosts.size(), static_cast<size_t>(CountOf(catalogue, VehicleUnlockType::CASH)))
        << "cash bodies at spread costs";

    // Both totals just have to be above zero: the shipped data needs at least one special colour
    // and one with a decal, but how many is left to the data.
    int32_t special = 0;
    int32_t decorated = 0;
    for (VehicleColorDataSO* color : catalogue.color->GetDataBase()) {
        special += color->isSpecial ? 1 : 0;
        decorated += color->colorSetting.decal ? 1 : 0;
    }
    EXPECT_GT(special, 0);
    EXPECT_GT(decorated, 0);
    EXPECT_FALSE(catalogue.color->GetDefault()->isSpecial);
    // The databases themselves can be found by name too, and the lookup must give the object that
    // the catalogue holds.
    EXPECT_EQ(engine::AssetDatabase::Find<state::VehicleBodyDatabase>("VehicleBodyDatabase"), catalogue.body);
    EXPECT_EQ(engine::AssetDatabase::Find<state::VehicleLedDatabase>("VehicleLedDatabase"), catalogue.led);
}

TEST_F(VehicleCatalogueLoaderTest, IconsAndDecalsAreNamedStandInsUntilArtExists) {
    auto* art = engine::AssetDatabase::Create<engine::Sprite>("icon_car_02");
    const VehicleCatalogue catalogue = VehicleCatalogueLoader::Load(VehicleCatalogueLoader::DefaultFolder());
    EXPECT_EQ(catalogue.body->GetBody("car_02", false)->graphic, art) << "existing art is used";
    const engine::Sprite* standIn = catalogue.body->GetBody("car_03", false)->graphic;
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->name(), "icon_car_03");
    EXPECT_EQ(standIn->textureName(), "icon_car_03") << "no such texture: drawn as a labelled quad";
    const VehicleColorDataSO* striped = catalogue.color->GetColor("c_9", false);
    ASSERT_NE(striped->colorSetting.decal.Get(), nullptr);
    EXPECT_EQ(striped->colorSetting.decal->name(), "decal_stripes");
}

TEST_F(VehicleCatalogueLoaderTest, AMalformedCatalogueLogsAndSkipsExactlyItsBadEntries) {
    const std::filesystem::path folder = RACER_SOURCE_DIR "/tests/data/state/vehicles_malformed";
    // Error lines start with the database name and the full file path, so the prefix is built from
    // the same folder that is loaded.
    const std::string bodies =
        "VehicleBodyDatabase: " + (folder / "VehicleBodyDatabase.json").string() + ": ";
    const std::string colors =
        "VehicleColorDatabase: " + (folder / "VehicleColorDatabase.json").string() + ": ";
    engine::ScopedLogCapture log;
    const VehicleCatalogue catalogue = VehicleCatalogueLoader::Load(folder);

    // Entry numbers count from 0: entry 2 repeats car_a, and entry 1 has no id, so the first car_a
    // is entry 0. Of the bodies, entries 1 to 8 are dropped. Entry 9 stays although three of its
    // colours are unknown, because a missing colour has a fallback and a broken field does not.
    const std::vector<std::string> expected = {
        colors + "entry 2 has an unusable \"rimColor\": \"not a colour\" is no colour, skipped",
        bodies + "entry 1 has no id, skipped",
        bodies + "entry 2 repeats the id \"car_a\", skipped",
        bodies + "entry 3 has the unknown unlock type \"GOLD\", skipped",
        bodies + "entry 4 has a negative \"unlockCost\", skipped",
        bodies + "entry 5 has a negative entry in \"upgradeAccCost\", skipped",
        bodies + "entry 7 is no object, skipped",
        bodies + "entry 8 has an unusable \"body\": needs one template key per body level, skipped",
        bodies + "entry 9 names the unknown colour \"c_9\" as \"defaultColor\", the default colour is taken",
        bodies + "entry 9 names the unknown colour \"c_7\" as \"specialColor1\", it has none",
        bodies + "entry 9 names the unknown colour \"c_3\" as \"specialColor2\", it has none",
        bodies + "has no entry for the default \"car_missing\", the first entry is taken",
        "VehicleWheelDatabase: cannot read " + (folder / "VehicleWheelDatabase.json").string() +
            ", using defaults",
    };
    for (const std::string& line : expected) EXPECT_TRUE(log->Contains(LogType::Error, line)) << line;
    // These three messages are matched by their beginning or middle, and the rest of their text is
    // left open.
    EXPECT_TRUE(log->ContainsText(bodies + "entry 6 has an unusable \"baseSpeed\": "));
    EXPECT_TRUE(log->ContainsText(colors + "entry 4 has an unusable \"graphic\": "));
    EXPECT_TRUE(log->ContainsText("VehicleLedDatabase: " + (folder / "VehicleLedDatabase.json").string() +
                                  " is not a JSON object"));
    // The 13 full lines and the 3 partial matches make 16 errors. The exact count is what catches
    // an extra message, such as one entry being reported twice.
    EXPECT_EQ(log->Count(LogType::Error), expected.size() + 3);
    EXPECT_EQ(log->Count(LogType::Warning), 0u);

    std::vector<std::string> ids;
    for (const VehicleBodyDataSO* body : catalogue.body->GetDataBase()) ids.push_back(body->id);
    // The order is that of the file, with the skipped entries leaving no gaps or nulls behind.
    EXPECT_EQ(ids, (std::vector<std::string>{"car_a", "car_h"}));
    const VehicleBodyDataSO* first = catalogue.body->GetBody("car_a", false);
    // The named default car_missing does not exist, so the first entry that loaded takes its
    // place.
    EXPECT_EQ(catalogue.body->GetDefault(), first);
    EXPECT_EQ(first->body[0], "a1") << "the first of two entries with one id stays";
    EXPECT_EQ(first->unlockCost, 1200);
    EXPECT_EQ(first->upgradeSpeedCost, (std::vector<int32_t>{501, 1002}));
    EXPECT_EQ(first->defaultColor->id, "c_2");
    const VehicleBodyDataSO* vip = catalogue.body->GetBody("car_h", false);
    // An unknown default colour is replaced by the colour database's default, while unknown
    // special colours stay null. Code that reads a special colour has to allow for that.
    EXPECT_EQ(vip->defaultColor, catalogue.color->GetDefault());
    EXPECT_EQ(vip->specialColor1, nullptr);
    EXPECT_EQ(vip->specialColor2, nullptr);
    EXPECT_EQ(catalogue.color->GetDataBase().size(), 3u);
    EXPECT_EQ(catalogue.color->GetColor("c_2", false)->colorSetting.decal->name(), "decal_test_stripes");
    EXPECT_FLOAT_EQ(catalogue.color->GetColor("c_4", false)->colorSetting.rimPower, 2.0f);
}

TEST_F(VehicleCatalogueLoaderTest, AnEmptyDatabaseAnswersNoneToEveryPick) {
    engine::ScopedLogCapture log;
    const VehicleCatalogue catalogue =
        VehicleCatalogueLoader::Load(RACER_SOURCE_DIR "/tests/data/state/no-such-folder");
    // Four files are expected in a folder, and each missing one is reported once. Load still
    // returns four databases, which is why the calls below can go through them without a null
    // check.
    EXPECT_EQ(log->Count(LogType::Error), 4u) << "one line per unreadable file";
    EXPECT_EQ(catalogue.body->GetDefault(), nullptr);
    // Asking for the default on a miss does not guarantee a result: an empty database has no
    // default to give, so callers can still get null.
    EXPECT_EQ(catalogue.body->GetBody("car_01", true), nullptr);
    EXPECT_EQ(catalogue.body->GetNearestMoreBody(0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(catalogue.body->GetNearestLessBody(0, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(catalogue.body->GetHightestCostBody(nullptr, nullptr), nullptr);
    EXPECT_EQ(catalogue.body->GetAdsBody(), nullptr);
    EXPECT_EQ(catalogue.body->GetVipCar().vip1, nullptr);
    EXPECT_EQ(catalogue.color->GetColor("c_1", true), nullptr);
    EXPECT_EQ(catalogue.wheel->GetGiftReward().item, nullptr);
    // A random pick has to handle zero entries before it draws an index.
    EXPECT_EQ(catalogue.wheel->GetRandomWheel(), nullptr);
    EXPECT_EQ(catalogue.led->GetRewardLed().item, nullptr);
    EXPECT_EQ(catalogue.led->GetRandomLed(), nullptr);
}

}  // namespace
