/*
 * A small JSON file is written, read through ReadProducts and deleted, and a second read then
 * meets the missing path; a capture sink records what both reads log.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/log/Debug.h"
#include "platform/store/LocalStorePurchases.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using platform::LocalStorePurchases;

TEST_F(EngineFixture, TheLocalStoreReadsItsProductsAndSkipsPricesThatAreNoText) {
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::AddSink(log);
    const std::filesystem::path file = ProcessTempPath("products.json");
    std::ofstream(file) << R"({"products": {"remove_ads": "$2.99", "broken": 3, "cash_pack_1": "$0.99"}})";
    const auto products = LocalStorePurchases::ReadProducts(file);
    // Removed before the checks, because the second read needs the path to be absent.
    std::filesystem::remove(file);
    EXPECT_EQ(products,
              (std::map<std::string, std::string>{{"cash_pack_1", "$0.99"}, {"remove_ads", "$2.99"}}));
    EXPECT_TRUE(log->ContainsText("broken"));

    EXPECT_TRUE(LocalStorePurchases::ReadProducts(file).empty()) << "no file: nothing to sell";
    // Both reads add up here: one error for the number 3 under "broken", one for the missing file.
    EXPECT_EQ(log->Count(engine::LogType::Error), 2u);
    engine::Debug::RemoveSink(log);
}
