/*
 * A store with one priced product is driven through a fake confirm step that keeps the answer
 * callback instead of calling it. The test then answers by hand, which lets it check the results
 * before an answer, after a yes, after a repeated yes and after a no. Last comes a product the
 * store does not list.
 */
#include <gtest/gtest.h>

#include "engine/core/MainThread.h"
#include "platform/store/LocalStorePurchases.h"

using namespace platform;

TEST(LocalStorePurchases, GrantsOnlyWhatTheConfirmStepAccepts) {
    std::function<void(bool)> pendingAnswer;
    std::string askedPrice;
    LocalStorePurchases store({{"remove_ads", "$2.99"}},
                              [&](std::string_view, std::string_view price, auto answer) {
                                  // Copied into a string, as the view may not outlive the call.
                                  askedPrice = price;
                                  pendingAnswer = std::move(answer);
                              });
    EXPECT_EQ(store.PriceText("remove_ads"), "$2.99");
    EXPECT_EQ(store.PriceText("unknown"), "");

    std::vector<PurchaseResult> results;
    store.Buy("remove_ads", [&](const PurchaseResult& r) { results.push_back(r); });
    EXPECT_EQ(askedPrice, "$2.99");
    EXPECT_TRUE(results.empty());  // nothing before the player answers
    pendingAnswer(true);
    pendingAnswer(true);  // a second answer grants nothing more
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].success);

    store.Buy("remove_ads", [&](const PurchaseResult& r) { results.push_back(r); });
    pendingAnswer(false);
    EXPECT_FALSE(results.back().success);

    store.Buy("unknown", [&](const PurchaseResult& r) { results.push_back(r); });
    // Runs the work queued for the main thread, so a refusal delivered that way is in results
    // before the checks.
    engine::MainThread::Drain();
    EXPECT_FALSE(results.back().success);
    EXPECT_EQ(results.back().error, "unknown product");
    EXPECT_EQ(results.size(), 3u);
}
