/*
 * Checks the game's committed levels in two stages. First each source is baked again in memory and
 * compared with the baked file beside it; then the baked files are registered as prefabs,
 * instantiated, and probed with raycasts against their road mesh. The fixture must register the
 * levels before Build can find them, and a level must be initialised before its track becomes the
 * current one. That current track and the checkpoint manager are shared by the whole process, so
 * loops destroy each level before building the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/TextFile.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/spline/Spline.h"
#include "platform/layers/LayerTable.h"
#include "race/Track/Baker/LevelBakery.h"
#include "race/Track/Baker/TrackBaker.h"
#include "race/Track/CheckPointManager.h"
#include "race/Track/LevelRoadMapNitro.h"
#include "race/Track/LevelTemplates.h"
#include "race/Track/RoadPointUtility.h"
#include "race/Track/TwoWayMapSplineManager.h"
#include "state/Seams/ILevelRoadMap.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

using namespace engine;
using namespace race;

namespace {

// The source directory is fixed when the tests are compiled, so they read the committed content
// whatever folder they are run from.
const std::filesystem::path kLevels = RACER_SOURCE_DIR "/content/levels";

// Baked files compare by value: numbers within a small tolerance, everything else exactly.
::testing::AssertionResult SameJson(const nlohmann::json& a, const nlohmann::json& b,
                                    const std::string& where) {
    // Numbers are handled before the type check because the JSON library gives 3 and 3.0 different
    // types, and a baked file may hold either form of the same value.
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // The tolerance is 1e-4 for values up to 1 and grows with larger ones, so a progress of
        // 2000 may differ by 0.2.
        if (std::fabs(x - y) <= 1e-4 * std::fmax(1.0, std::fabs(x))) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << where << ": " << x << " vs " << y;
    }
    // With equal sizes, finding each key of a in b is enough to show that b has no extra keys.
    if (a.type() != b.type() || (a.is_structured() && a.size() != b.size()))
        return ::testing::AssertionFailure() << where << " differs in shape";
    if (a.is_object()) {
        for (const auto& [key, value] : a.items()) {
            // Must come before b[key]: b is const, and reading a missing key from a const object
            // is undefined in this library.
            if (!b.contains(key))
                return ::testing::AssertionFailure() << where << "." << key << " is missing";
            if (auto r = SameJson(value, b[key], where + "." + key); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        // The path grows on the way down, so a failure names the exact element, such as
        // points[3][0], and the search ends at the first difference.
        for (size_t i = 0; i < a.size(); ++i)
            if (auto r = SameJson(a[i], b[i], where + "[" + std::to_string(i) + "]"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    if (a == b) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << where << ": " << a.dump() << " vs " << b.dump();
}

class AuthoredLevelTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs on an empty level
        // list.
        ASSERT_TRUE(platform::LayerTable::Load(RACER_SOURCE_DIR "/content/layers.json"));
        levels = LevelTemplates::Register(kLevels);
        camera = GameObject::Create("Camera")->AddComponent<Camera>();
    }

    GameObject* Build(const std::string& id) {
        // Goes straight to the catalog's prefab, so the level exists at once with no frames to
        // wait for. An unknown key gives null, and the caller has to destroy the root.
        AssetEntry* entry = Addressables::Catalog().Find(LevelTemplates::Key(id));
        return entry ? Instantiate(entry->prefab) : nullptr;
    }

    std::vector<LevelEntry> levels;  // the registered levels
    Camera* camera = nullptr;
};

}  // namespace

TEST(AuthoredLevels, EveryCommittedBakedFileMatchesItsSource) {
    const auto sources = LevelBakery::Sources(kLevels);
    // Without this, an empty or misplaced folder would let the loop pass with nothing checked.
    ASSERT_FALSE(sources.empty());
    for (const auto& source : sources) {
        const BakeResult result = TrackBaker::Bake(ReadTextFile(source).value_or(""));
        ASSERT_TRUE(result.level) << source << ": " << result.reason;
        const auto committed = ReadTextFile(LevelTemplates::BakedPath(source));
        ASSERT_TRUE(committed) << source << " has no baked file: run tools/bake-levels";
        // The fresh result is written out and parsed again, so both sides have been through the
        // same text form before they are compared.
        EXPECT_TRUE(SameJson(nlohmann::json::parse(result.level->Write()), nlohmann::json::parse(*committed),
                             source.filename().string()))
            << "run tools/bake-levels";
    }
}

TEST_F(AuthoredLevelTest, TheLevelsTheGameNeedsAreRegistered) {
    std::map<std::string, int> counts;
    for (const LevelEntry& level : levels) {
        GameObject* root = Build(level.id);
        ASSERT_NE(root, nullptr) << level.id;
        auto* map = root->GetComponent<LevelRoadMap>();
        ASSERT_NE(map, nullptr) << level.id;
        auto* nitroMap = dynamic_cast<LevelRoadMapNitro*>(map);
        // Tested in both directions: a nitro level must have the nitro map, and a level of another
        // collection must not. The street check below works the same way.
        EXPECT_EQ(nitroMap != nullptr, level.collection == "nitro") << level.id;
        EXPECT_EQ(dynamic_cast<TwoWayMapSplineManager*>(map->splineManager) != nullptr,
                  level.collection == "street")
            << level.id;
        ++counts[level.collection];
        Object::DestroyImmediate(root);
    }
    // Indexing the map adds a zero for a collection with no levels, so a missing one fails its
    // minimum below instead of throwing.
    const int normal = counts["normal"], knockOut = counts["knockOut"], nitro = counts["nitro"],
              street = counts["street"];
    EXPECT_GE(normal, 3);
    EXPECT_GE(knockOut, 1);
    EXPECT_GE(nitro, 2);
    EXPECT_GE(street, 1);
}

TEST_F(AuthoredLevelTest, EveryLevelStandsOnItsRoad) {
    const int32_t roadMask = LayerMask::GetMask("Road");
    for (const LevelEntry& level : levels) {
        const std::string& id = level.id;
        GameObject* root = Build(id);
        ASSERT_NE(root, nullptr);
        auto* map = root->GetComponent<LevelRoadMap>();
        // Initialization makes this level's track the current one, which the next lines rely on.
        ASSERT_EQ(map->Initialization(camera), map);
        MapSplineManager* track = MapSplineManager::current();
        ASSERT_EQ(track, map->splineManager) << id;
        ASSERT_NE(CheckPointManager::current(), nullptr);
        EXPECT_FALSE(CheckPointManager::current()->checkPoints.empty()) << id;
        ASSERT_NE(root->GetComponentInChildren<MeshCollider>(), nullptr);
        EXPECT_GT(root->GetComponentInChildren<Spline>()->length(), 1000.0f);

        // The race runs between the markers as the mode logics find them.
        const RoadPoint start =
            RoadPointUtility::GetClosestRoadPoint(map->startPoint->position(), 40, true, *track);
        const RoadPoint finish =
            RoadPointUtility::GetClosestRoadPoint(map->finishPoint->position(), 75, false, *track);
        EXPECT_GT(finish.progress - start.progress, 2000.0f) << id;

        for (size_t i = 0; i < track->roadPoints.size(); ++i) {
            const RoadPoint& p = track->roadPoints[i];
            const RoadLateral& lateral = track->roadLaterals[p.lateralIndex];
            // Taken from the point's own rotation, so on banked or looping road the ray still
            // meets the surface at a right angle.
            const Vector3 up = p.rotation * Vector3::up();
            RaycastHit hit;
            // A tube's points run along its centre, so the ray starts there: with a radius of 5 it
            // reaches 6 m and must hit at 5.
            if (lateral.radius > 1.0f) {
                // A tube's floor lies one radius below its points.
                ASSERT_TRUE(Physics::Raycast(p.position, -up, hit, lateral.radius + 1.0f, roadMask))
                    << id << " " << i;
                EXPECT_NEAR(hit.distance, lateral.radius, 0.05f) << id << " " << i;
            } else {
                // On flat road the point lies on the surface, so the ray starts 2 m above it to
                // avoid beginning inside or on the mesh. It must hit at 2 m, with 2 m to spare
                // below.
                ASSERT_TRUE(Physics::Raycast(p.position + up * 2.0f, -up, hit, 4.0f, roadMask))
                    << id << " " << i;
                EXPECT_NEAR(hit.distance, 2.0f, 0.05f) << id << " " << i;
            }
            EXPECT_EQ(hit.collider->gameObject()->name(), "Road");
        }
        if (auto* twoWay = dynamic_cast<TwoWayMapSplineManager*>(track)) {
            const auto& road = twoWay->roadPoints;
            const auto& oncoming = twoWay->oppositeRoadPoints;
            ASSERT_EQ(oncoming.size(), road.size());
            for (size_t i = 0; i < road.size(); ++i) {
                // The oncoming points run the other way, so index i pairs with size - 1 - i: of
                // 400 points, road point 0 faces oncoming point 399.
                const RoadPoint& o = oncoming[road.size() - 1 - i];
                // A dot product below -0.99 means the two headings are within about 8 degrees of
                // exactly opposite.
                EXPECT_LT(
                    Vector3::Dot(o.rotation * Vector3::forward(), road[i].rotation * Vector3::forward()),
                    -0.99f);
                EXPECT_TRUE(
                    Physics::Raycast(o.position + Vector3::up() * 2.0f, Vector3::down(), 4.0f, roadMask));
            }
        }
        // Destroyed at once, so the next level's raycasts can't hit this road.
        Object::DestroyImmediate(root);
    }
}

TEST_F(AuthoredLevelTest, ALevelKeyInstantiatesThroughKeyedLoading) {
    ASSERT_FALSE(levels.empty());
    auto handle = Addressables::InstantiateAsync(LevelTemplates::Key(levels.front().id));
    // Keyed loading finishes over frames, so the handle is not read until a few have run.
    Frames(3);
    ASSERT_TRUE(handle.IsDone());
    GameObject* root = handle.Result();
    ASSERT_NE(root, nullptr);
    // The level collection sees the root only through the state layer's seam.
    auto* seam = root->GetComponent<state::ILevelRoadMap>();
    ASSERT_NE(seam, nullptr);
    EXPECT_EQ(seam->Initialization(camera), seam);
    auto* map = root->GetComponent<LevelRoadMap>();
    EXPECT_FLOAT_EQ(camera->farClipPlane(), map->m_CameraFarClipping);
    // Release gets a frame to take effect before the current track is expected to be gone.
    map->Release();
    Frame();
    EXPECT_EQ(MapSplineManager::current(), nullptr);
}

TEST_F(AuthoredLevelTest, MissingOrBadBakedFilesRegisterNothing) {
    // The path belongs to this process, and anything left by an earlier run is cleared first, so
    // stray files can't be registered.
    const std::filesystem::path folder = ProcessTempPath("racer-levels-test");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Two different failures: Gone has a source but no baked file, while Broken has a baked file
    // that parses but holds nothing except an id.
    std::ofstream(folder / "Gone.json") << "{}";
    std::ofstream(folder / "Broken.json") << "{}";
    std::ofstream(folder / "Broken.baked.json") << "{\"id\": \"Broken\"}";
    ScopedLogCapture log;
    EXPECT_TRUE(LevelTemplates::Register(folder).empty());
    EXPECT_TRUE(
        log->Contains(LogType::Error, "Level file Gone.baked.json not registered: the file is missing"));
    EXPECT_TRUE(log->Contains(LogType::Error,
                              "Level file Broken.baked.json not registered: no start or finish marker"));
    EXPECT_FALSE(Addressables::Catalog().Contains("Levels/Broken"));
    std::filesystem::remove_all(folder);
}
