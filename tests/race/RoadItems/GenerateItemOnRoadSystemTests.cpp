/*
 * Feeds a car's progress to the road-item window and checks which items hold a pooled object.
 * Items lie 10 m apart and the window reaches from 50 m behind the car to 300 m ahead; objects
 * that leave it go back to the pool and are reused in front. A test fills the pool, sets the
 * progress, calls Generate() once and then moves the car with DriveTo(), which runs one frame so
 * the window can update.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "race/Physics/IVehicleRoadIndex.h"
#include "race/RoadItems/GenerateItemOnRoadData.h"
#include "race/RoadItems/GenerateItemOnRoadSystem.h"
#include "support/EngineFixture.h"

namespace {

using race::ItemOnRoad;

class PooledItem final : public engine::Component, public race::ISetActiveAndTransform {
public:
    void SetPositionAndRotation(engine::Vector3 position, engine::Quaternion rotation) override {
        transform()->SetPositionAndRotation(position, rotation);
    }
    void SetSceneObjectActive(bool active) override { gameObject()->SetActive(active); }
};

// Items every 10 m from 0 to 990 m, one pool of a fixed number of objects.
class TenMetreItems final : public race::GenerateItemOnRoadData {
public:
    using GenerateItemOnRoadData::GenerateItemOnRoadData;

    std::vector<ItemOnRoad> GenerateItemOnRoads(std::span<const race::RoadPoint>,
                                                std::span<const race::RoadLateral>) override {
        // The road spans are ignored, which lets the tests pass empty ones.
        std::vector<ItemOnRoad> items(100);
        for (size_t i = 0; i < items.size(); ++i) {
            items[i].progress = 10.0f * static_cast<float>(i);
            items[i].position = {0.0f, 0.0f, items[i].progress};
        }
        return items;
    }
    race::ISetActiveAndTransform* GetItemFromPool(int32_t) override {
        // Null tells the window that the pool is empty; the item then stays without an object.
        if (pool.empty()) return nullptr;
        race::ISetActiveAndTransform* item = pool.front();
        pool.pop_front();
        return item;
    }
    void ReturnItemIntoPool(race::ISetActiveAndTransform* item, int32_t) override {
        // The cast holds because FillPool() puts nothing but PooledItem objects in.
        pool.push_back(static_cast<PooledItem*>(item));
    }

    std::deque<PooledItem*> pool;
};

class FollowedCar final : public engine::Component, public race::IVehicleRoadIndex {
public:
    int32_t GetCurrentIndex() const override { return 0; }
    float GetRoadPointProgress() const override { return progress; }
    float GetDistanceDrive() const override { return progress / 1000.0f; }
    float progress = 0.0f;
};

class RoadItemWindowTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        data = engine::AssetDatabase::Create<TenMetreItems>("Items");
        window = engine::GameObject::Create("Window")->AddComponent<race::GenerateItemOnRoadSystem>();
        window->generateData = data;
        car = engine::GameObject::Create("Car")->AddComponent<FollowedCar>();
    }
    void FillPool(int count) {
        for (int i = 0; i < count; ++i) {
            auto* item = engine::GameObject::Create("Item", window->transform())->AddComponent<PooledItem>();
            // Pooled objects start hidden; the window activates them when it places them.
            item->gameObject()->SetActive(false);
            data->pool.push_back(item);
        }
    }
    void DriveTo(float progress) {
        car->progress = progress;
        Frame();
    }
    // Progress of the items holding an object, each shown at its item's place.
    std::vector<float> Shown() const {
        std::vector<float> shown;
        for (const ItemOnRoad& item : window->ItemOnRoads()) {
            // An item inside the window can be bare when the pool ran out, so it is skipped.
            if (!item.hasInstance) continue;
            auto* object = dynamic_cast<PooledItem*>(item.currentInstance.Get());
            EXPECT_TRUE(object && object->gameObject()->activeSelf());
            if (object) {
                EXPECT_FLOAT_EQ(object->transform()->position().z, item.progress);
            }
            shown.push_back(item.progress);
        }
        return shown;
    }
    static std::vector<float> Range(float from, float to) {
        std::vector<float> values;
        // Multiples of 10 are exact in a float here, so the last value is included.
        for (float p = from; p <= to; p += 10.0f) values.push_back(p);
        return values;
    }

    TenMetreItems* data = nullptr;
    race::GenerateItemOnRoadSystem* window = nullptr;
    FollowedCar* car = nullptr;
};

}  // namespace

TEST_F(RoadItemWindowTest, OnlyTheItemsInsideTheWindowHoldObjects) {
    FillPool(40);
    car->progress = 100.0f;
    window->Generate({}, {}, car);
    EXPECT_EQ(Shown(), Range(50.0f, 400.0f));

    DriveTo(235.0f);
    // 185 to 535 m holds the items from 190 to 530, 35 in all, so 5 of the 40 objects stay pooled.
    // The cache index 19 is the first item in the window, 190 / 10.
    EXPECT_EQ(Shown(), Range(190.0f, 530.0f));
    EXPECT_EQ(window->CurrentCacheIndex(), 19u);
    EXPECT_EQ(data->pool.size(), 40u - 35u);

    // A move below a millimetre leaves the window alone.
    DriveTo(235.0005f);
    EXPECT_EQ(window->CurrentCacheIndex(), 19u);
    DriveTo(985.0f);
    // The road's last item, at 990 m, ends the range early.
    EXPECT_EQ(Shown(), Range(940.0f, 990.0f));
}

TEST_F(RoadItemWindowTest, AnExhaustedPoolLeavesItemsBareUntilALaterUpdate) {
    FillPool(32);
    car->progress = 50.0f;
    window->Generate({}, {}, car);
    EXPECT_EQ(Shown(), Range(0.0f, 310.0f));  // 32 objects for the 36 items of [0, 350]

    DriveTo(80.0f);  // 0, 10 and 20 leave the window; their objects go to 320, 330 and 340
    EXPECT_EQ(Shown(), Range(30.0f, 340.0f));
    EXPECT_TRUE(data->pool.empty());

    // The 12 items from 30 to 140 give up their objects, which go to 350 through 460; 470 to 500
    // stay bare.
    DriveTo(200.0f);
    EXPECT_EQ(Shown(), Range(150.0f, 460.0f));
}

TEST_F(RoadItemWindowTest, AMoveBackwardsRestartsTheScan) {
    FillPool(80);
    car->progress = 500.0f;
    window->Generate({}, {}, car);
    ASSERT_EQ(Shown(), Range(450.0f, 800.0f));

    DriveTo(100.0f);  // a respawn far behind
    EXPECT_EQ(Shown(), Range(50.0f, 400.0f));
    // A scan that only moved forward from item 45 would miss item 5, so going back starts it over.
    // The 36 items from 50 to 400 leave 44 objects.
    EXPECT_EQ(window->CurrentCacheIndex(), 5u);
    EXPECT_EQ(data->pool.size(), 80u - 36u);
}

TEST_F(RoadItemWindowTest, TheRaceEndReturnsEveryObjectAndStopsFollowing) {
    FillPool(40);
    car->progress = 100.0f;
    window->Generate({}, {}, car);
    window->OnRaceCompleted();
    EXPECT_EQ(data->pool.size(), 40u);
    for (const PooledItem* item : data->pool) EXPECT_FALSE(item->gameObject()->activeSelf());

    // A move after the end takes no object from the pool.
    DriveTo(300.0f);
    EXPECT_EQ(data->pool.size(), 40u);
}
