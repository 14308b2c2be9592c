/*
 * Checks how a JSON layer table names layers and switches off collisions between pairs of them.
 * Tables given as text cover the accepted and the refused forms, and the last test loads the
 * game's own file and asks the physics settings about the pairs play depends on.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/Physics.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LayerTableTest : public EngineFixture {};

}  // namespace

TEST_F(LayerTableTest, NamesLayersAndIgnoresPairs) {
    ASSERT_TRUE(LayerTable::Apply(R"({"layers": {"TestRoad": 29, "TestWall": 30},
                                       "ignore": [["TestRoad", "TestWall"], ["TestRoad", "Water"]]})",
                                  "table"));
    EXPECT_EQ(LayerMask::NameToLayer("TestRoad"), 29);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 30));
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(29, 4));
    // Ignoring is set per pair and does not spread: 29 ignores both 30 and 4, yet 30 and 4 still
    // collide.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(30, 4));
}

TEST_F(LayerTableTest, MalformedTablesChangeNothing) {
    struct Case {
        const char* json;
        const char* reason;
    };
    // The last case has a valid layer entry and fails only at its pair, so it shows that names are
    // not applied before the whole table has been accepted.
    const Case cases[] = {
        {"[]", "no \"layers\" object."},
        {R"({"layers": {"TestA": "x"}})", "layer \"TestA\" has no number."},
        {R"({"layers": {"TestA": 28}, "ignore": [["TestA", "Nope"]]})",
         "an ignored pair names an unknown layer: [\"TestA\",\"Nope\"]"},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        ScopedLogCapture log;
        EXPECT_FALSE(LayerTable::Apply(c.json, "bad.json"));
        EXPECT_TRUE(log->Contains(LogType::Error, std::string("Layer table bad.json: ") + c.reason))
            << c.json;
    }
    EXPECT_EQ(LayerMask::NameToLayer("TestA"), -1);
}

TEST_F(LayerTableTest, ShippedTableNamesTheRoadAndThePairsTheGameNeeds) {
    ASSERT_TRUE(LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
    const int32_t road = LayerMask::NameToLayer("Road");
    const int32_t obstacle = LayerMask::NameToLayer("Obstacle");
    // NameToLayer gives -1 for an unknown name, which must not reach the pair queries below as a
    // layer number.
    ASSERT_GE(road, 0);
    ASSERT_GE(obstacle, 0);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(12, obstacle));  // a shielded car passes obstacles
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(20, 11));        // a wrecked street car misses the player
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(obstacle, road));
    // These pairs must still collide, so a table that ignores too much fails as well.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, road));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(12, road));
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, obstacle));
}
