/*
 * Checks how coins are laid along a street, pooled and collected. The cash asset walks the road
 * points and returns coin positions group by group, while a pool topped up by BeforeGenerate
 * supplies the coin objects. BeforeGenerate has to run first, since it selects the layout and the
 * pool that the later calls use. The fixture narrows the random ranges to single values so that
 * positions can be worked out by hand, and counts collected coins through a channel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/EventChannels/Channels.h"
#include "core/GameUtilities/GameConfig.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "race/Street/CashCollect.h"
#include "race/Street/GenerateCashData.h"
#include "race/support/FixtureTrack.h"
#include "support/EngineFixture.h"

using namespace race;
using engine::GameObject;
using engine::Vector2;

namespace {

constexpr int32_t kObstacleLayer = 9;

// A straight street of 50 points 2 m apart, 5 m to each side, items allowed everywhere, and the cash
// asset with a coin template on a fixed layout: groups every 40 m, four coins 2 m apart per line, the
// shape curve rising from 0 to 1 over a line with an amplitude of 1.
class StreetCashTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Random::InitState(3);
        points = fixture_track::RoadThrough(fixture_track::Straight(50), fixture_track::OnFirstLateral);
        for (RoadPoint& point : points) point.canGenerateKey = true;
        collected = engine::AssetDatabase::Create<core::VoidEventChannelSO>("CashCollected");
        collected->OnEventRaised.Add([this] { ++taken; });
        asset = engine::AssetDatabase::Create<GenerateCashData>("GenerateCashData");
        asset->cashTemplate = engine::Prefab{"Coin", [this](GameObject& root) {
                                                 auto* coin = root.AddComponent<CashCollect>();
                                                 coin->model = GameObject::Create("Model", root.transform())->transform();
                                                 coin->collectItem = collected;
                                                 // A bit mask rather than a layer number: layer 9
                                                 // becomes 1 << 9, or 512.
                                                 coin->obstacleLayer = 1 << kObstacleLayer;
                                                 coin->radius = 1.0f;
                                             }};
        asset->generateData = {Layout()};
        parent = GameObject::Create("Cash")->transform();
    }

    static GenerateCashLevelData Layout() {
        // Both ends of each range are equal, so a draw from it has one result. A line length of 8
        // m over points 2 m apart gives the four coins.
        return {{40.0f, 40.0f}, {0.0f, 0.0f}, {8.0f, 8.0f}, {2.0f, 2.0f}, {1.0f, 1.0f}, {1.0f}};
    }
    void Shapes(std::vector<int32_t> counts) {
        asset->generateShapes.clear();
        for (int32_t count : counts)
            asset->generateShapes.push_back({count, engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f)});
    }
    std::vector<ItemOnRoad> Place() {
        // Level index 0 with a top-up of 0: the layout is chosen but no coin objects are made, as
        // only positions are checked.
        asset->BeforeGenerate(0, pool, 0, parent);
        return asset->GenerateItemOnRoads(points, laterals);
    }
    // A seed whose first draw in [0, 1] lies in (low, high].
    static int32_t SeedDrawing(float low, float high) {
        // There is no upper limit, so the interval must hold values the draw can reach. The search
        // uses up the first draw of the seed it returns; callers seed again to get that draw back.
        for (int32_t seed = 1;; ++seed) {
            engine::Random::InitState(seed);
            const float u = engine::Random::Range(0.0f, 1.0f);
            if (u > low && u <= high) return seed;
        }
    }

    std::vector<RoadPoint> points;
    std::vector<RoadLateral> laterals{fixture_track::Flat(5.0f)};
    core::VoidEventChannelSO* collected = nullptr;
    GenerateCashData* asset = nullptr;
    engine::Transform* parent = nullptr;
    RoadItemPool pool;
    int taken = 0;  // coins collected
};

}  // namespace

// Neighbouring lines stand 3 m apart: two lie at 1.5 and -1.5, three at 0, 3 and -3, while four
// all share the centre.
TEST_F(StreetCashTest, GroupsLayTheirLinesByShapeCountAndMirrorANegativeOne) {
    const struct {
        const char* name;
        int32_t count;
        std::vector<float> lineOffsets;  // metres of each line's centre
        float curveSign;
    } cases[] = {
        {"one line", 1, {0.0f}, 1.0f},
        {"two mirrored", -2, {1.5f, -1.5f}, -1.0f},
        {"three", 3, {0.0f, 3.0f, -3.0f}, 1.0f},
        {"four stay centred", 4, {0.0f, 0.0f, 0.0f, 0.0f}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Shapes({c.count});
        const std::vector<ItemOnRoad> items = Place();
        // Groups at 40 m and 80 m, every line four coins long.
        ASSERT_EQ(items.size(), 2 * c.lineOffsets.size() * 4);
        for (size_t line = 0; line < c.lineOffsets.size(); ++line)
            for (size_t j = 0; j < 4; ++j) {
                // Coins are ordered by group, then line, then place in the line. Four coins sample
                // the curve at 0, 1/3, 2/3 and 1; with the sign at -1, the second coin of the line
                // at 1.5 lies at 1.5 - 1/3, about 1.167.
                const ItemOnRoad& coin = items[line * 4 + j];
                EXPECT_NEAR(coin.position.x, c.lineOffsets[line] + c.curveSign * static_cast<float>(j) / 3.0f,
                            1e-4f);
                EXPECT_FLOAT_EQ(coin.position.z, 40.0f + 2.0f * static_cast<float>(j));
                EXPECT_FLOAT_EQ(coin.progress, coin.position.z);
                EXPECT_EQ(coin.itemId, GenerateCashData::kCashItem);
            }
        EXPECT_FLOAT_EQ(items[c.lineOffsets.size() * 4].progress, 80.0f);
    }
}

TEST_F(StreetCashTest, EdgesOfTheLayout) {
    Shapes({1});
    {
        SCOPED_TRACE("a one-coin line lays its coin at the curve's start");
        // A length of 2 m covers one point. Its share along the line, index over count minus one,
        // would be 0/0, so the start of the curve is used; starting at 0.5 tells that apart from a
        // coin at zero.
        asset->generateData[0].cashLengthRate = {2.0f, 2.0f};
        asset->generateShapes[0].shape = engine::AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
        const std::vector<ItemOnRoad> items = Place();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_FLOAT_EQ(items[0].position.x, 0.5f);
    }
    {
        SCOPED_TRACE("a gap of no road point still advances the walk");
        engine::ScopedLogCapture log;
        asset->generateData[0] = Layout();
        // At most 0.5 m is less than the 2 m between points and comes to no step at all. Without
        // the forced step of one the walk would stay where it is forever.
        asset->generateData[0].distance = {0.0f, 0.5f};
        asset->generateData[0].cashLengthRate = {2.0f, 2.0f};
        EXPECT_EQ(Place().size(), points.size() - 1);  // a group at every point but the last, which has no length
        EXPECT_TRUE(log->ContainsText("walk advanced by 1"));
    }
    {
        SCOPED_TRACE("the road's end ends the whole group");
        asset->generateData[0] = Layout();
        asset->generateData[0].distance = {92.0f, 92.0f};  // point 46 of 50
        // Ten coins are asked for from point 46, but the points run out after four. The second
        // line would start at the same point, yet is not begun.
        asset->generateData[0].cashLengthRate = {20.0f, 20.0f};
        Shapes({2});
        const std::vector<ItemOnRoad> items = Place();
        ASSERT_EQ(items.size(), 4u);  // points 46 to 49 of the first line only
        EXPECT_FLOAT_EQ(items.back().progress, 98.0f);
    }
    {
        SCOPED_TRACE("points that forbid items lay no group; the level index wraps over the layouts");
        for (RoadPoint& point : points) point.canGenerateKey = point.progress != 40.0f;
        asset->generateData = {Layout(), Layout()};
        asset->generateData[1].distance = {20.0f, 20.0f};
        Shapes({1});
        // Level 3 over two layouts gives index 3 % 2 = 1, the one with groups every 20 m. The
        // forbidden point costs only its own group; the walk goes on to 60 m.
        asset->BeforeGenerate(3, pool, 0, parent);
        const std::vector<ItemOnRoad> items = asset->GenerateItemOnRoads(points, laterals);
        ASSERT_EQ(items.size(), 3u * 4u);  // 20, 60 and 80 m: 40 m is forbidden
        EXPECT_FLOAT_EQ(items[8].progress, 80.0f);
    }
}

// With weights 0.2, 0.3 and 0.5 the running sums are 0.2, 0.5 and 1.0, so a draw of 0.45 passes
// the first and stops at index 1. An empty list has no index to give and returns -1.
TEST_F(StreetCashTest, TheWeightedShapeChoiceTakesTheFirstIndexWhoseRunningSumReachesTheDraw) {
    const struct {
        std::vector<float> weights;
        float low, high;  // the draw
        int32_t index;
    } cases[] = {
        {{0.2f, 0.3f, 0.5f}, 0.4f, 0.5f, 1},
        {{0.2f, 0.3f, 0.5f}, 0.0f, 0.2f, 0},
        {{0.2f, 0.3f, 0.5f}, 0.5f, 1.0f, 2},
        {{0.1f, 0.1f}, 0.3f, 1.0f, 1},  // below the draw: the last
        {{}, 0.0f, 1.0f, -1},
    };
    for (const auto& c : cases) {
        const int32_t seed = SeedDrawing(c.low, c.high);
        engine::Random::InitState(seed);
        EXPECT_EQ(GenerateCashData::NextWeightedInd(c.weights), c.index) << c.low;
    }
}

TEST_F(StreetCashTest, ThePoolIsToppedUpServedOldestFirstAndDropped) {
    asset->BeforeGenerate(0, pool, 20, parent);
    // The number is a target size, not an amount to add: the second call finds 20 coins and makes
    // none.
    asset->BeforeGenerate(0, pool, 20, parent);
    ASSERT_EQ(pool.size(), 20u);
    ISetActiveAndTransform* oldest = pool.front().Get();
    EXPECT_EQ(asset->GetItemFromPool(0), oldest);
    for (int i = 0; i < 19; ++i) asset->GetItemFromPool(0);
    ISetActiveAndTransform* made = asset->GetItemFromPool(0);  // the pool ran dry: a new coin
    ASSERT_NE(made, nullptr);
    asset->ReturnItemIntoPool(made, 0);
    EXPECT_EQ(pool.size(), 1u);
    asset->DestroyMode();
    // After DestroyMode a returned coin is not stored, and the request below gets null although
    // one coin is still in the pool.
    asset->ReturnItemIntoPool(oldest, 0);
    EXPECT_EQ(pool.size(), 1u);
    EXPECT_EQ(asset->GetItemFromPool(0), nullptr);
}

TEST_F(StreetCashTest, OnlyThePlayersStreetCarTakesACoinAndACoinNearAnObstacleStaysHidden) {
    asset->BeforeGenerate(0, pool, 1, parent);
    auto* coin = dynamic_cast<CashCollect*>(asset->GetItemFromPool(0));
    ASSERT_NE(coin, nullptr);
    GameObject* barrier = GameObject::Create("Barrier");
    barrier->SetLayer(kObstacleLayer);
    barrier->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    barrier->AddComponent<engine::BoxCollider>();

    coin->SetPositionAndRotation({0.0f, 0.0f, 30.5f}, engine::Quaternion::identity());
    // The coin is moved before it is shown, because obstacles near its position decide whether it
    // appears. Here the barrier is 0.5 m away, inside the 1 m radius; from z = 10 it is 20 m away.
    coin->SetSceneObjectActive(true);
    EXPECT_FALSE(coin->gameObject()->activeSelf());
    coin->SetPositionAndRotation({0.0f, 0.0f, 10.0f}, engine::Quaternion::identity());
    coin->SetSceneObjectActive(true);
    ASSERT_TRUE(coin->gameObject()->activeSelf());

    GameObject* traffic = GameObject::Create("Traffic");
    traffic->SetLayer(core::GameConfig::CAR_LAYER);
    GameObject* player = GameObject::Create("Player");
    player->SetLayer(core::GameConfig::CAR_STREET_RACING_LAYER);
    coin->OnTriggerEnter(*traffic->AddComponent<engine::BoxCollider>());
    EXPECT_EQ(taken, 0);
    EXPECT_TRUE(coin->model->gameObject()->activeSelf());
    auto* body = player->AddComponent<engine::BoxCollider>();
    coin->OnTriggerEnter(*body);
    // A second entry by the same body adds nothing: one showing of a coin pays once.
    coin->OnTriggerEnter(*body);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(coin->model->gameObject()->activeSelf());
    // Placed and shown again, it can be taken again.
    coin->SetSceneObjectActive(false);
    coin->SetSceneObjectActive(true);
    coin->OnTriggerEnter(*body);
    EXPECT_EQ(taken, 2);
}
