/*
 * Checks how the store's product list is read from JSON and looked up by number and by store name.
 * The fixture makes an empty database for each test, and ReadText pushes literal JSON through the
 * same ReadFile that loads the shipped list, so parsing, skipping and lookup are exercised
 * together. The last test reads the shipped file instead and compares it with the local store's
 * price list. Lookups return a base config, so the tests cast to the single or multiple reward
 * type before reading rewards.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "engine/log/Debug.h"
#include "platform/store/LocalStorePurchases.h"
#include "state/Economic/StoreConfigDatabase.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

namespace {

using core::ItemType;
using state::MultiRewardStoreConfig;
using state::RewardStoreConfig;
using state::StoreConfigDatabase;

class StoreConfigDatabaseTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Made anew for each test, after the engine fixture is up, so no products carry over from
        // one test to the next.
        products = engine::AssetDatabase::Create<StoreConfigDatabase>("StoreConfigDatabase");
    }
    // Writes the text to a temporary file, reads it into the database and removes the file again.
    // The answer is ReadFile's own, so a test can also expect a refusal.
    bool ReadText(const std::string& text) const {
        const std::filesystem::path file = ProcessTempPath("store_configs.json");
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadFile opens it.
        std::ofstream(file) << text;
        const bool read = products->ReadFile(file);
        std::filesystem::remove(file);
        return read;
    }
    StoreConfigDatabase* products = nullptr;
};

TEST_F(StoreConfigDatabaseTest, ProductsAreFoundByIdAndStoreIdTheLaterDuplicateWinning) {
    ASSERT_TRUE(ReadText(R"({"totalConfig": [
        {"id": 1, "store_id": "cash_pack", "discount": 0.25, "itemType": "Cash", "count": 500},
        {"id": 2, "store_id": "bundle", "itemType": ["Nitro", "Shield"], "count": [3, 4]},
        {"id": 1, "store_id": "cash_pack", "itemType": "Cash", "count": 900}]})"));
    // Both products with id 1 stay in the list; the duplicate is settled in the lookups, not by
    // dropping an entry.
    ASSERT_EQ(products->totalConfig.size(), 3u);
    const auto* byId = dynamic_cast<const RewardStoreConfig*>(products->GetConfig(1));
    const auto* byStoreId = dynamic_cast<const RewardStoreConfig*>(products->GetConfig("cash_pack"));
    ASSERT_TRUE(byId && byStoreId);
    // The same address shows that both lookups lead to one object, here the third entry with count
    // 900.
    EXPECT_EQ(byId, byStoreId);
    EXPECT_EQ(byId->count, 900);
    // The first entry is still reachable by position with its own discount. 0.25 has an exact
    // float form, so plain equality holds.
    EXPECT_EQ(dynamic_cast<const RewardStoreConfig*>(products->totalConfig[0].get())->discount, 0.25f);

    const auto* bundle = dynamic_cast<const MultiRewardStoreConfig*>(products->GetConfig("bundle"));
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->itemType, (std::vector<ItemType>{ItemType::Nitro, ItemType::Shield}));
    EXPECT_EQ(bundle->count, (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(products->GetConfig(3), nullptr);
    EXPECT_EQ(products->GetConfig("gold_pack"), nullptr);
}

TEST_F(StoreConfigDatabaseTest, UnusableProductsAreLoggedAndSkipped) {
    // The capture is shared with the engine's sink list, so its count can still be read after the
    // sink is removed.
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::AddSink(log);
    ASSERT_TRUE(ReadText(R"({"totalConfig": [
        {"id": 1, "store_id": "unknown_item", "itemType": "Gold", "count": 1},
        {"id": 2, "store_id": "short_bundle", "itemType": ["Cash", "Nitro"], "count": [1]},
        {"id": 3, "itemType": "Cash", "count": 1},
        {"id": 4, "store_id": "no_count", "itemType": "Cash"},
        {"id": 6, "store_id": "negative", "itemType": ["Cash"], "count": [-5]},
        {"id": 5, "store_id": "good", "itemType": "Shield", "count": 2}]})"));
    engine::Debug::RemoveSink(log);
    ASSERT_EQ(products->totalConfig.size(), 1u);
    EXPECT_EQ(products->totalConfig[0]->store_id, "good");
    // One error for each of ids 1, 2, 3, 4 and 6: an unknown item type, two types against one
    // count, no store_id, no count, and a negative count. Id 5 alone is kept, and the read as a
    // whole still succeeds.
    EXPECT_EQ(log->Count(engine::LogType::Error), 5u);

    // Valid JSON, but an array where an object with totalConfig is needed. The read answers false,
    // and the product from the earlier read stays.
    EXPECT_FALSE(ReadText("[1, 2]"));
    EXPECT_EQ(products->totalConfig.size(), 1u) << "an unreadable file leaves the list";
}

TEST_F(StoreConfigDatabaseTest, TheShippedProductsAreUniqueAndAllSoldByTheLocalStore) {
    ASSERT_TRUE(products->ReadFile(StoreConfigDatabase::DefaultFile()));
    const auto prices =
        platform::LocalStorePurchases::ReadProducts(platform::LocalStorePurchases::DefaultProductsFile());
    std::set<int32_t> ids;
    std::set<std::string> storeIds;
    for (const auto& config : products->totalConfig) {
        // insert answers false in second when the value was already there, so a repeated id fails
        // here and is printed.
        EXPECT_TRUE(ids.insert(config->id).second) << config->id;
        EXPECT_TRUE(storeIds.insert(config->store_id).second) << config->store_id;
        // The count is tested first because at() throws for a missing key; a product without a
        // price entry then fails the check instead of ending the test.
        EXPECT_FALSE(prices.count(config->store_id) == 0 || prices.at(config->store_id).empty())
            << config->store_id;
    }
    // Gives null both for an unknown store id and for a product with several rewards, so a
    // non-null answer also proves the product's kind.
    const auto single = [&](const char* storeId) {
        return dynamic_cast<const RewardStoreConfig*>(products->GetConfig(storeId));
    };
    int cashPacks = 0;
    for (const auto& config : products->totalConfig)
        if (const auto* one = dynamic_cast<const RewardStoreConfig*>(config.get());
            one && one->itemType == ItemType::Cash)
            ++cashPacks;
    EXPECT_GE(cashPacks, 2);
    for (const auto& [storeId, type] :
         std::vector<std::pair<const char*, ItemType>>{{"nitro_pack", ItemType::Nitro},
                                                       {"shield_pack", ItemType::Shield},
                                                       {"remove_ads", ItemType::RemoveAds},
                                                       {"vip_battlepass", ItemType::BattlePass},
                                                       {"unlock_all_cars", ItemType::UnlockVipCar}}) {
        ASSERT_TRUE(single(storeId)) << storeId;
        EXPECT_EQ(single(storeId)->itemType, type) << storeId;
    }
    for (const char* storeId : {"starter_pack_1", "starter_pack_2"}) {
        const auto* pack = dynamic_cast<const MultiRewardStoreConfig*>(products->GetConfig(storeId));
        ASSERT_TRUE(pack) << storeId;
        // Vector equality includes order, so the pack must list cash, nitro, shield in just this
        // sequence.
        EXPECT_EQ(pack->itemType, (std::vector<ItemType>{ItemType::Cash, ItemType::Nitro, ItemType::Shield}));
        EXPECT_GT(pack->discount, 0.0f);
    }
}

}  // namespace
