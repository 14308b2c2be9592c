/*
 * Checks that the street level in the content folder becomes a working level, and that malformed
 * traffic rules are turned away with a reason. The fixture loads layers, sprites and level
 * templates; its tests then find the level by key, instantiate it and inspect the live objects.
 * The parser and baker tests use plain TEST because they work on JSON text alone. What the fixture
 * registers is reached through static calls, so it is cleared again after each test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/math/Random.h"
#include "platform/layers/LayerTable.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "engine/core/AssetDatabase.h"
#include "engine/physics/BoxCollider.h"
#include "race/Street/CollisionEventChannelSO.h"
#include "race/Street/StreetRacingObstacle.h"
#include "race/StreetMap/LevelRoadMapStreetRacing.h"
#include "race/StreetMap/StreetLevelParts.h"
#include "race/StreetMap/StreetObstacleTypes.h"
#include "race/StreetMap/StreetRacingMap.h"
#include "race/StreetTraffic/GenerateStreetRacingAIData.h"
#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/LevelTemplates.h"
#include "support/EngineFixture.h"

namespace {

using platform::Json;

// RACER_SOURCE_DIR has to be a string literal, because it is joined to "/content" as two adjacent
// literals.
const std::filesystem::path kContent = RACER_SOURCE_DIR "/content";

class StreetLevelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so a layer table that does
        // not load is reported here and not as odd failures further on.
        ASSERT_TRUE(platform::LayerTable::Load(kContent / "layers.json"));
        platform::SpriteCatalogueFile::RegisterFolder(kContent / "sprites");
        race::LevelTemplates::Register(kContent / "levels");
    }
    // The registrations are undone before the base class takes the engine down, the reverse of the
    // order in SetUp, so no level key or loader is left for the next test.
    void TearDown() override {
        engine::Resources::ClearLoaders();
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
};

}  // namespace

TEST_F(StreetLevelTest, TheStreetMapCarriesItsCountdownLanesPictureAndTraffic) {
    engine::AssetEntry* entry = engine::Addressables::Catalog().Find(race::LevelTemplates::Key("Street01"));
    ASSERT_NE(entry, nullptr);
    engine::GameObject* level = engine::Instantiate(entry->prefab);
    auto* root = level->GetComponent<race::LevelRoadMapStreetRacing>();
    ASSERT_NE(root, nullptr);
    EXPECT_GT(root->TimePlay(), 60.0f);
    // The map is reached through the static current() and then compared with the root's own
    // reference, so instantiating the level must also have made its map the current one.
    auto* map = dynamic_cast<race::StreetRacingMap*>(race::MapSplineManager::current());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, root->splineManager);
    EXPECT_EQ(map->roadLane, 2);
    // Equal lengths let one road index be used in both lists.
    EXPECT_EQ(map->oppositeRoadPoints.size(), map->roadPoints.size());
    EXPECT_NE(map->titleImage.Get(), nullptr);

    // The rules use both ways of choosing, and over some races place every kind of car on the road.
    std::set<bool> ruleChoice, conditionChoice;
    for (const race::GenerateAIData& rule : map->aiData) {
        ruleChoice.insert(rule.actionMulti);
        for (const race::ActionCondition& condition : rule.actionConditions) conditionChoice.insert(condition.actionMulti);
    }
    // A set of bool holds two values at most, so a size of 2 proves that both true and false occur
    // in the rules.
    EXPECT_EQ(ruleChoice.size(), 2u);
    EXPECT_EQ(conditionChoice.size(), 2u);
    std::set<race::ExecuteDirection> directions;
    std::set<bool> sizes;
    // The fixed seed gives the same 20 races on each run. Editing the rules or the order of the
    // draws can change which kinds of car turn up.
    engine::Random::InitState(1);
    const auto roadLength = static_cast<int32_t>(map->roadPoints.size());
    for (int race = 0; race < 20; ++race) {
        const auto schedule = race::GenerateStreetRacingAIData::GenerateAIData(map->aiData);
        EXPECT_GE(schedule.size(), 10u);
        for (const race::ExecuteAIData& car : schedule) {
            directions.insert(car.direction);
            sizes.insert(car.isBigSize);
            // The index is a trigger index shifted by a drawn distance, so a rule close to either
            // end of the road could otherwise point outside roadPoints.
            EXPECT_GE(car.activeIndex, 0) << car.ToString();
            EXPECT_LT(car.activeIndex, roadLength) << car.ToString();
        }
    }
    EXPECT_EQ(directions.size(), 4u);
    EXPECT_EQ(sizes.size(), 2u);
}

TEST(StreetLevelParts, TrafficRulesThatDoNotReadAreRefused) {
    struct Case {
        const char* name;
        const char* street;
        size_t rules;  // read, or refused when 0 and bad
        bool bad;
    };
    // Leaving the rules out is no error: {} reads as an empty list. Wrong types are refused at
    // each depth, from the list itself down to a single spawn rate.
    const Case cases[] = {
        {"no rules", R"({})", 0, false},
        {"a full rule",
         R"({"aiData": [{"spawnIndexRate": [5, 9], "actionMulti": true, "actionConditions": [{"rate": 0.5,
             "spawnData": [{"rate": 1, "moveLeftRight": true, "distanceRandom": [-3, -1],
             "speedRandom": [1, 2.5]}]}]}]})",
         1, false},
        {"rules not a list", R"({"aiData": {}})", 0, true},
        {"a range of one number", R"({"aiData": [{"spawnIndexRate": [5]}]})", 0, true},
        {"a fractional index range", R"({"aiData": [{"spawnIndexRate": [5.5, 9]}]})", 0, true},
        {"a condition of another type", R"({"aiData": [{"actionConditions": [3]}]})", 0, true},
        {"a rate that is text",
         R"({"aiData": [{"actionConditions": [{"spawnData": [{"rate": "often"}]}]}]})", 0, true},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto rules = race::StreetLevelParts::ReadAIData(Json::parse(c.street), error);
        EXPECT_EQ(!rules, c.bad) << c.name;
        if (rules) {
            EXPECT_EQ(rules->size(), c.rules) << c.name;
        }
        // The message goes with the refusal: filled when nothing is returned, empty when the rules
        // are read, even if there are none.
        EXPECT_EQ(error.empty(), !c.bad) << c.name << ": " << error;
    }
}

TEST(StreetLevelParts, TheBakerRefusesAStreetRootWithoutAStreetOrWithBadRules) {
    const std::string source = engine::ReadTextFile(kContent / "levels" / "Street01.json").value_or("");
    Json street = Json::parse(source);
    // The unedited level has to bake first, so that the refusals below can come only from the
    // edits.
    ASSERT_TRUE(race::TrackBaker::Bake(street.dump()).level);
    Json noStreet = street;
    noStreet.erase("street");
    EXPECT_FALSE(race::TrackBaker::Bake(noStreet.dump()).level);
    Json badRules = street;
    // Text replaces the index pair in the first rule alone; one bad rule is enough to refuse the
    // whole level.
    badRules["street"]["aiData"][0]["spawnIndexRate"] = "soon";
    const race::BakeResult refused = race::TrackBaker::Bake(badRules.dump());
    EXPECT_FALSE(refused.level);
    EXPECT_NE(refused.reason.find("traffic rules"), std::string::npos) << refused.reason;
}

TEST_F(StreetLevelTest, TheStreetObstaclesStandInTheLanesAndHitThroughTheStreetChannel) {
    engine::AssetEntry* entry = engine::Addressables::Catalog().Find(race::LevelTemplates::Key("Street01"));
    ASSERT_NE(entry, nullptr);
    engine::GameObject* level = engine::Instantiate(entry->prefab);
    const auto obstacles = level->GetComponentsInChildren<race::StreetRacingObstacle>();
    ASSERT_GE(obstacles.size(), 5u);
    auto* channel = engine::AssetDatabase::Find<race::CollisionEventChannelSO>(race::StreetObstacleTypes::kCollisionChannel);
    ASSERT_NE(channel, nullptr);
    for (const race::StreetRacingObstacle* obstacle : obstacles) {
        // Pointers are compared, so each obstacle must raise its hits on the very asset found by
        // name, not on a copy with the same content.
        EXPECT_EQ(obstacle->carCollisionChannel, channel);
        ASSERT_NE(obstacle->coll.Get(), nullptr);
        // The body is solid, while the zone checked next is a trigger that a car can enter.
        EXPECT_FALSE(obstacle->coll->isTrigger());
        // A lane-change zone before it, on the same object.
        bool zone = false;
        // Any one trigger box with its centre at negative local z is enough; the solid body fails
        // the isTrigger() test and cannot count as the zone.
        for (const engine::BoxCollider* box : obstacle->gameObject()->GetComponents<engine::BoxCollider>())
            zone = zone || (box->isTrigger() && box->center().z < 0.0f);
        EXPECT_TRUE(zone);
    }
}
