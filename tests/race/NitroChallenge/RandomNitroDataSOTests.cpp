/*
 * Generates nitro pickup sites on a straight road and checks their lanes, kinds and spacing, then
 * the pools that serve the pickups. Place stores one layout in the asset, readies it with
 * BeforeGenerate and returns the generated items; Sites and LanesAt split that flat list back into
 * progress values and sideways offsets. BeforeGenerate has to come first, because it picks the
 * layout by index and hands over the pools and the parent that later calls work with. Ranges with
 * equal ends and chances of 0 or 1 take the luck out of the draws, so the expected lists can be
 * exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "race/NitroChallenge/NitroCollect.h"
#include "race/NitroChallenge/RandomNitroDataSO.h"
#include "race/support/FixtureTrack.h"
#include "support/EngineFixture.h"

using engine::Vector2;
using race::ItemOnRoad;
using race::NitroData;
using race::RandomNitroDataSO;

namespace {

// 21 road points 2 m apart along +z on a road of half width 5, every point open to items.
class NitroPlacementTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fixed seed makes the draws repeat from run to run.
        engine::Random::InitState(7);
        points = fixture_track::RoadThrough(fixture_track::Straight(21), fixture_track::OnFirstLateral);
        for (race::RoadPoint& point : points) point.canGenerateKey = true;
        asset = engine::AssetDatabase::Create<RandomNitroDataSO>("RandomNitroData");
        asset->nitroNormalTemplate = Template("Normal");
        asset->nitroFullTemplate = Template("Full");
        parent = engine::GameObject::Create("Pickups")->transform();
    }
    // The name ends up on the created object, which lets the pool test tell a full pickup from a
    // normal one.
    static engine::Prefab Template(const char* name) {
        return engine::Prefab{name,
                              [](engine::GameObject& root) { root.AddComponent<race::NitroCollect>(); }};
    }
    // A site every 10 m, no sideways shift, normal pickups only, unless the test changes it.
    static NitroData Layout(Vector2 amount, Vector2 pos = {0.0f, 0.0f}) {
        // The fields are filled by position, so their order matters: after amount and pos come the
        // rate of normal pickups, the gap and the sideways shift.
        return {amount, pos, {1.0f, 1.0f}, {10.0f, 10.0f}, {0.0f, 0.0f}};
    }
    std::vector<ItemOnRoad> Place(const NitroData& layout) {
        asset->m_NitroData = {layout};
        // The zeros ask for no pooled pickups, since the placement tests look at item data and not
        // at instances.
        asset->BeforeGenerate(nullptr, 0, normal, 0, full, 0, parent);
        return asset->GenerateItemOnRoads(points, laterals);
    }
    // The sideways offsets of the items at one site's progress.
    static std::vector<float> LanesAt(const std::vector<ItemOnRoad>& items, float progress) {
        std::vector<float> lanes;
        // Comparing floats exactly works here because the points lie on whole multiples of 2 m.
        // The road runs along z, so x is the sideways offset.
        for (const ItemOnRoad& item : items)
            if (item.progress == progress) lanes.push_back(item.position.x);
        return lanes;
    }
    static std::vector<float> Sites(const std::vector<ItemOnRoad>& items) {
        std::vector<float> sites;
        // Folds neighbours of equal progress into one site, so it relies on the items of a site
        // standing next to each other in the list.
        for (const ItemOnRoad& item : items)
            if (sites.empty() || sites.back() != item.progress) sites.push_back(item.progress);
        return sites;
    }

    std::vector<race::RoadPoint> points;
    std::vector<race::RoadLateral> laterals{fixture_track::Flat(5.0f)};
    RandomNitroDataSO* asset = nullptr;
    engine::Transform* parent = nullptr;
    race::RoadItemPool normal;
    race::RoadItemPool full;
};

}  // namespace

TEST_F(NitroPlacementTest, SitesTakeOneTwoOrThreeLanesByTheDraws) {
    struct Case {
        const char* name;
        Vector2 amount, pos;
        std::vector<float> lanes;  // sideways offsets of every site, left to right (0.6 half widths = 3)
    };
    // The first amount value is the chance of one lane, the second that of two, and with both at 0
    // three are taken. For one lane, pos {1, 0} means left, {0, 1} centre and {0, 0} right. For
    // two lanes the same values name the lane left empty, so {1, 0} gives centre and right.
    const Case cases[] = {
        {"three", {0.0f, 0.0f}, {0.0f, 0.0f}, {-3.0f, 0.0f, 3.0f}},
        {"one, left", {1.0f, 0.0f}, {1.0f, 0.0f}, {-3.0f}},
        {"one, centre", {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f}},
        {"one, right", {1.0f, 0.0f}, {0.0f, 0.0f}, {3.0f}},
        {"two, centre and right", {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 3.0f}},
        {"two, left and right", {0.0f, 1.0f}, {0.0f, 1.0f}, {-3.0f, 3.0f}},
        {"two, left and centre", {0.0f, 1.0f}, {0.0f, 0.0f}, {-3.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ItemOnRoad> items = Place(Layout(c.amount, c.pos));
        // 21 points 2 m apart reach from 0 to 40. The first site lies one gap in, at 10, and the
        // last falls on the final point.
        ASSERT_EQ(Sites(items), (std::vector<float>{10.0f, 20.0f, 30.0f, 40.0f}));
        for (const float site : Sites(items)) EXPECT_EQ(LanesAt(items, site), c.lanes);
        for (const ItemOnRoad& item : items) {
            EXPECT_EQ(item.itemId, RandomNitroDataSO::kNormalItem);
            EXPECT_FALSE(item.hasInstance);
        }
    }
}

TEST_F(NitroPlacementTest, KindsShiftsAndForbiddenPointsFollowTheLayout) {
    NitroData layout = Layout({0.0f, 0.0f});
    layout.normalNitroRate = {-1.0f, -1.0f};  // no pickup is of the normal kind
    layout.deviation = {0.5f, 0.5f};          // every site half a half width to the right
    points[10].canGenerateKey = false;        // progress 20
    const std::vector<ItemOnRoad> items = Place(layout);
    // The walk goes on past the forbidden point by the gap drawn there.
    EXPECT_EQ(Sites(items), (std::vector<float>{10.0f, 30.0f, 40.0f}));
    // The shift is 0.5 * 5 = 2.5, added to -3, 0 and 3. The right lane lands at 5.5, past the road
    // edge at 5, as the shift is not clamped.
    EXPECT_EQ(LanesAt(items, 30.0f), (std::vector<float>{-0.5f, 2.5f, 5.5f}));
    for (const ItemOnRoad& item : items) EXPECT_EQ(item.itemId, RandomNitroDataSO::kFullItem);
}

TEST_F(NitroPlacementTest, AGapOfNoRoadPointStillAdvancesTheWalk) {
    engine::ScopedLogCapture log;
    // One centre pickup at a site makes the item count below equal to the site count.
    NitroData layout = Layout({1.0f, 0.0f}, {0.0f, 1.0f});
    // At most 0.5 m against a point spacing of 2 m comes to zero points, and a walk that advanced
    // by zero would not end.
    layout.distance = {0.0f, 0.5f};  // under half a point apart
    const std::vector<ItemOnRoad> items = Place(layout);
    EXPECT_EQ(items.size(), points.size());  // a site at every point, the first one included
    EXPECT_TRUE(log->ContainsText("walk advanced by 1"));
}

TEST_F(NitroPlacementTest, AMissingLayoutPlacesNothing) {
    engine::ScopedLogCapture log;
    asset->m_NitroData = {Layout({0.0f, 0.0f})};
    // Index 3 lies past the single layout in the list; the result is a log entry and an empty
    // placement.
    asset->BeforeGenerate(nullptr, 3, normal, 0, full, 0, parent);
    EXPECT_TRUE(asset->GenerateItemOnRoads(points, laterals).empty());
    EXPECT_TRUE(log->ContainsText("No nitro pickup layout 3"));
}

TEST_F(NitroPlacementTest, PoolsAreToppedUpServedOldestFirstAndForgotten) {
    asset->m_NitroData = {Layout({0.0f, 0.0f})};
    asset->BeforeGenerate(nullptr, 0, normal, 7, full, 7, parent);
    // The second call finds seven in each pool and adds none: the number is a level to fill up to,
    // so the sizes stay 7 and do not become 14.
    asset->BeforeGenerate(nullptr, 0, normal, 7, full, 7, parent);
    ASSERT_EQ(normal.size(), 7u);
    ASSERT_EQ(full.size(), 7u);
    for (const auto& pickup : normal) {
        auto* component = dynamic_cast<race::NitroCollect*>(pickup.Get());
        ASSERT_NE(component, nullptr);
        EXPECT_FALSE(component->gameObject()->activeSelf());
        EXPECT_EQ(component->transform()->parent(), parent);
    }

    // Noted before the call, because serving a pickup takes it off the front of the pool. Returned
    // ones join at the back.
    race::ISetActiveAndTransform* oldest = normal.front().Get();
    EXPECT_EQ(asset->GetItemFromPool(RandomNitroDataSO::kNormalItem), oldest);
    EXPECT_EQ(normal.size(), 6u);
    race::ISetActiveAndTransform* fullOldest = full.front().Get();
    EXPECT_EQ(asset->GetItemFromPool(5), fullOldest);  // an unknown kind is served as full
    asset->ReturnItemIntoPool(oldest, RandomNitroDataSO::kNormalItem);
    EXPECT_EQ(normal.back().Get(), oldest);

    while (!full.empty()) full.pop_front();
    race::ISetActiveAndTransform* made = asset->GetItemFromPool(RandomNitroDataSO::kFullItem);
    ASSERT_NE(made, nullptr);  // a dry pool makes one more
    // The name shows that the extra pickup was made from the full template.
    EXPECT_EQ(dynamic_cast<race::NitroCollect*>(made)->gameObject()->name(), "Full");

    // The normal pool holds seven again at this point, and a dry pool would make a new pickup, so
    // the null can only come from the asset having let go of its pools.
    asset->DestroyNitroMode();
    EXPECT_EQ(asset->GetItemFromPool(RandomNitroDataSO::kNormalItem), nullptr);
}
