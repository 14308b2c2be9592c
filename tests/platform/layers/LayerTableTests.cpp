/*
 * Checks that a JSON layer table gives names to numbered physics layers and switches off
 * collisions between named pairs. Apply takes the text and a label used in its log lines, Load
 * takes a path, and both act on engine state that is then queried through LayerMask and Physics.
 * Single bad entries are skipped with an error, while an unusable document makes the call return
 * false. The last test holds the shipped table to the pairs the game relies on.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "platform/layers/LayerTable.h"
#include "support/EngineFixture.h"

using namespace engine;
using platform::LayerTable;

namespace {

class LayerTableTest : public EngineFixture {};

}  // namespace

TEST_F(LayerTableTest, NamesLayersAndIgnoresPairs) {
    ASSERT_TRUE(LayerTable::Apply(R"({"layers": {"TestRoad": 29, "TestWall": 30},
                                       "ignore": [["TestRoad", "TestWall"], ["TestRoad", "Water"]]})",
                                  "table"));
    EXPECT_EQ(LayerMask::NameToLayer("TestRoad"), 29);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 30));
    // The table does not define "Water", yet the pair resolves to layer 4: a pair may name layers
    // known before the table was applied.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 4));
    // Ignoring applies to exact pairs. 29 ignores both 30 and 4, but 30 and 4 still collide.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(30, 4));
}

TEST_F(LayerTableTest, WrongEntriesAreLoggedAndSkipped) {
    ScopedLogCapture log;
    // Bad entries do not fail the call. "TestA" and the pair with "Nope" are dropped, and the
    // valid entries after each of them still take effect.
    EXPECT_TRUE(LayerTable::Apply(R"({"layers": {"TestA": "x", "TestB": 28},
                                       "ignore": [["TestB", "Nope"], ["TestB", "Water"]]})",
                                  "bad.json"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Layer table: bad.json: layer 'TestA' has no number, skipped"));
    EXPECT_TRUE(log->Contains(
        LogType::Error,
        "Layer table: bad.json: the ignored pair [\"TestB\",\"Nope\"] names no two layers, skipped"));
    EXPECT_EQ(LayerMask::NameToLayer("TestA"), -1);
    EXPECT_EQ(LayerMask::NameToLayer("TestB"), 28);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(28, 4));

    EXPECT_FALSE(LayerTable::Apply("[]", "list.json"));
    EXPECT_FALSE(LayerTable::Load("/nonexistent/layers.json"));
}

TEST_F(LayerTableTest, ShippedTableNamesTheRoadAndThePairsTheGameNeeds) {
    ASSERT_TRUE(LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
    const int32_t road = LayerMask::NameToLayer("Road");
    const int32_t obstacle = LayerMask::NameToLayer("Obstacle");
    // An unknown name gives -1, so the test must stop here before the value is used as a layer
    // index.
    ASSERT_GE(road, 0);
    ASSERT_GE(obstacle, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, obstacle));  // a shielded car passes obstacles
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(20, 11));        // a wrecked street car misses the player
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(obstacle, road));
    // These negative checks catch a table that ignores too much: layer 12 passes obstacles but
    // must still collide with the road.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, road));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, road));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, obstacle));
}
