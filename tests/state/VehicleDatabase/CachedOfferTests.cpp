/*
 * Checks the two cached body offers and the colour drawn for a chest, on a small loaded garage. An
 * offer is picked once and stored in vehicle; later calls return it whatever the cash, until it is
 * owned or the caller asks to leave it out.
 */
#include <gtest/gtest.h>

#include "state/support/GarageFixture.h"

namespace {

// Locked CASH bodies: car_02 1200, car_03 1300, car_04 900; cash 1000 judges against 1250.
class CachedOfferTest : public GarageFixture {
protected:
    void SetUp() override {
        GarageFixture::SetUp();
        Load();
    }
};

TEST_F(CachedOfferTest, AnEmptyCacheIsFilledAndThenKeptWhateverTheCash) {
    EXPECT_EQ(bodies->GetCacheBodyOffer1(1000, nullptr, nullptr), car3);
    EXPECT_EQ(vehicle->currentOffer1Body, car3);
    // With no cash the bar would be 250 and car_04 at 900 the nearest above it, so getting car_03
    // shows that the cached body was not judged again.
    EXPECT_EQ(bodies->GetCacheBodyOffer1(0, nullptr, nullptr), car3)
        << "the cache follows the balance only when cleared";
    EXPECT_EQ(bodies->GetCacheBodyOffer2(1100, nullptr), car3) << "nearest less when nothing is dearer than 1350";
    EXPECT_EQ(vehicle->currentOffer2Body, car3);
}

TEST_F(CachedOfferTest, AnOwnedCacheIsDropped) {
    vehicle->currentOffer1Body = car3;
    archive().UnlockBody("car_03");
    // With car_03 owned nothing locked costs more than 1250, so the pick falls back to the nearest
    // below, car_02 at 1200, and that replaces the cache.
    EXPECT_EQ(bodies->GetCacheBodyOffer1(1000, nullptr, nullptr), car2);
    EXPECT_EQ(vehicle->currentOffer1Body, car2);
}

TEST_F(CachedOfferTest, AnIgnoredCacheGetsAReplacementWhileTheCacheStays) {
    vehicle->currentOffer1Body = car3;
    EXPECT_EQ(bodies->GetCacheBodyOffer1(1000, nullptr, car3), car2);
    EXPECT_EQ(vehicle->currentOffer1Body, car3);
    vehicle->currentOffer2Body = car2;
    // The bar is 500 + 250 = 750. Without car_02 the nearest above is car_04 at 900, ahead of
    // car_03 at 1300. It is returned but not stored.
    EXPECT_EQ(bodies->GetCacheBodyOffer2(500, car2), car4);
    EXPECT_EQ(vehicle->currentOffer2Body, car2);
}

TEST_F(CachedOfferTest, TheChestPicksNoneWhenEveryPlainColourIsOwnedForTheBody) {
    const auto first = colors->GetRewardChest(car1);
    ASSERT_NE(first.item, nullptr);
    EXPECT_TRUE(first.item == c2 || first.item == c3) << "the highest plain rarity";
    EXPECT_TRUE(first.isFirstReward);
    archive().UnlockColor("c_2", car1, false);
    archive().UnlockColor("c_3", car1, false);
    const auto none = colors->GetRewardChest(car1);
    EXPECT_EQ(none.item, nullptr) << "the special colour is never a chest colour";
    EXPECT_FALSE(none.isFirstReward);
    EXPECT_NE(colors->GetRewardChest(car2).item, nullptr) << "owned per body";
}

}  // namespace
