/*
 * Runs LevelCollectionSO against a catalogue of tiny map templates and checks which map a level
 * number leads to. A lookup starts from a level number and a count of knock-out levels already
 * passed; a request then loads the map through Addressables and hands its road map to a callback
 * some frames later. Since each template names its object after its key, the tests read the
 * outcome from object names. Stored switches and the remote-config event change what a lookup
 * finds, and a preloaded level goes to the next request if it fits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "platform/prefs/PlayerPrefs.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "state/RemoteConfig/GameRemoteDataSO.h"
#include "state/Seams/ILevelRoadMap.h"
#include "support/EngineFixture.h"

using state::LevelCollectionSO;

namespace {

// A level root that records the camera it was initialised with.
class TestRoadMap : public engine::Component, public state::ILevelRoadMap {
public:
    // Returns itself, so the road map that reaches a callback can be cast back to this class and
    // traced to its object. The camera is kept so a test can tell which one the collection passed
    // on.
    state::ILevelRoadMap* Initialization(engine::Camera* given) override {
        camera = given;
        ++initialized;
        return this;
    }
    engine::Camera* camera = nullptr;
    int initialized = 0;
};

// Keys count from 0, so Maps("k", 3) gives Map/k0, Map/k1 and Map/k2, and a count of 0 gives an
// empty list. SetUp and Make both build their keys here, which keeps the catalogue and the lists
// in step.
std::vector<engine::AssetReference> Maps(const std::string& prefix, int count) {
    std::vector<engine::AssetReference> maps;
    for (int i = 0; i < count; ++i) maps.emplace_back("Map/" + prefix + std::to_string(i));
    return maps;
}

// 20 normal, 3 knock-out, 5 nitro and 3 street maps, each a template whose object is named by its key.
class LevelCollectionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The single r map is in none of the lists that Make fills by default; the remote-level
        // test passes it in as an extra.
        for (const auto& [prefix, count] :
             std::vector<std::pair<std::string, int>>{{"n", 20}, {"k", 3}, {"c", 5}, {"s", 3}, {"r", 1}})
            for (const engine::AssetReference& map : Maps(prefix, count))
                engine::Addressables::Catalog().AddTemplate(
                    map.RuntimeKey(), engine::Prefab{map.RuntimeKey(), [](engine::GameObject& go) {
                                                         go.AddComponent<TestRoadMap>();
                                                     }});
        // The catalogue gets one frame to start up before a test asks for a map.
        engine::Addressables::InitializeAsync();
        Frame();
        remote = engine::AssetDatabase::Create<state::GameRemoteDataSO>("GameRemoteDataSO");
        camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        runner = engine::GameObject::Create("Director")->AddComponent<TestRoadMap>();
    }
    void TearDown() override {
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    // The collection enabled after its lists and links are set, as the game makes it.
    LevelCollectionSO* Make(int normal = 20, std::vector<LevelCollectionSO::RemoteLevel> extra = {}) {
        auto asset = std::make_unique<LevelCollectionSO>();
        asset->m_GameRemoteData = remote;
        asset->mapReference = Maps("n", normal);
        asset->knockOutMap = Maps("k", 3);
        asset->nitroChallengeMap = Maps("c", 5);
        asset->streetRacingMap = Maps("s", 3);
        asset->remoteMaps = std::move(extra);
        // The plain pointer is taken before the move, which leaves asset empty and the database as
        // the owner.
        LevelCollectionSO* raw = asset.get();
        engine::AssetDatabase::Add(std::move(asset));
        return raw;
    }
    static std::string Key(const LevelCollectionSO& levels, int level, int knockOut, bool* is1vs1 = nullptr) {
        bool knockOutLevel = false;
        const auto reference = levels.GetLevelReference(level, knockOut, knockOutLevel);
        if (is1vs1) *is1vs1 = knockOutLevel;
        return reference ? reference->ToString() : "<none>";
    }
    static std::string NameOf(state::ILevelRoadMap* roadMap) {
        auto* component = dynamic_cast<TestRoadMap*>(roadMap);
        return component ? component->gameObject()->name() : "<none>";
    }
    // The flag is taken by reference so that a callback running inside Frame can end the loop.
    // After 20 frames the wait gives up and the caller's checks decide.
    static void FramesUntil(const bool& done) {
        for (int i = 0; i < 20 && !done; ++i) Frame();
    }
    // A level request answered within a few frames: the level's name and knock-out flag.
    std::pair<std::string, bool> Request(LevelCollectionSO& levels, int level, int knockOut) {
        std::optional<std::pair<std::string, bool>> answer;
        levels.GetLevel(
            level, knockOut, camera,
            [&](state::ILevelRoadMap* map, bool is1vs1) { answer.emplace(NameOf(map), is1vs1); }, runner);
        for (int i = 0; i < 20 && !answer; ++i) Frame();
        return answer.value_or(std::pair<std::string, bool>{"<no answer>", false});
    }
    // Counts by object name because the runner is a TestRoadMap too and would otherwise be
    // included.
    static size_t Instances(const std::string& name) {
        size_t count = 0;
        for (TestRoadMap* map : engine::GameObject::FindObjectsOfType<TestRoadMap>())
            if (map->gameObject()->name() == name) ++count;
        return count;
    }

    state::GameRemoteDataSO* remote = nullptr;
    engine::Camera* camera = nullptr;
    TestRoadMap* runner = nullptr;
};

// A normal level takes index level - 1 - knockOut, wrapped to the 20 maps: 14 with 1 gives 12, 22
// with 1 gives 20 and so n0, and 2 with 5 gives -4 and so n16. A knock-out level uses the
// knock-out count as its index among 3 maps, so 28 with 3 starts over at k0.
TEST_F(LevelCollectionTest, LevelsPickNormalAndKnockOutMapsWithWrapAround) {
    const LevelCollectionSO& levels = *Make();
    struct Case {
        int level;
        int knockOut;
        const char* key;
        bool is1vs1;
    };
    for (const Case& c :
         {Case{1, 0, "Map/n0", false}, Case{12, 0, "Map/n11", false}, Case{13, 0, "Map/k0", true},
          Case{14, 1, "Map/n12", false}, Case{18, 1, "Map/k1", true}, Case{28, 3, "Map/k0", true},
          Case{22, 1, "Map/n0", false}, Case{2, 5, "Map/n16", false}}) {
        // Starts as the opposite of the expected flag, so the check fails if the lookup leaves it
        // unwritten.
        bool is1vs1 = !c.is1vs1;
        EXPECT_EQ(Key(levels, c.level, c.knockOut, &is1vs1), c.key) << c.level << "/" << c.knockOut;
        EXPECT_EQ(is1vs1, c.is1vs1) << c.level << "/" << c.knockOut;
    }
    // Nitro maps go in pairs, so five of them make two full levels with one map left over.
    EXPECT_EQ(LevelCollectionSO::TOTAL_NITRO_LEVEL(), 2);
}

TEST_F(LevelCollectionTest, SwitchedOffKnockOutLevelsAreNormalLevels) {
    platform::PlayerPrefs::SetInt("Disable1v1", 1);
    const LevelCollectionSO& levels = *Make();
    ASSERT_TRUE(LevelCollectionSO::OverrideDisable1v1Mode());
    bool is1vs1 = true;
    // With the mode on, level 13 is a knock-out level. Here it takes index 13 - 1 = 12, and level
    // 18 with a count of 1 takes 17, not 16.
    EXPECT_EQ(Key(levels, 13, 0, &is1vs1), "Map/n12");
    EXPECT_FALSE(is1vs1);
    EXPECT_EQ(Key(levels, 18, 1), "Map/n17") << "the knock-out count uses up no normal map";
}

TEST_F(LevelCollectionTest, AnEmptyListIsLoggedAndAnswersNone) {
    LevelCollectionSO& levels = *Make(0);
    engine::ScopedLogCapture log;
    EXPECT_EQ(Key(levels, 1, 0), "<none>");
    EXPECT_TRUE(log->Contains(engine::LogType::Error, "The level collection has no normal map."));
    // The callback still runs when there is no map to load, with no road map, so a caller waiting
    // for it gets an answer. A preload returns an invalid handle instead.
    EXPECT_EQ(Request(levels, 1, 0), (std::pair<std::string, bool>{"<none>", false}));
    EXPECT_FALSE(levels.PreloadLevel(1, 0).IsValid());
}

TEST_F(LevelCollectionTest, ARemoteLevelJoinsAndLeavesTheNormalListWithTheSwitch) {
    // The 5 is the index where the remote map goes in: level 6 then leads to r0, and n5 slides to
    // level 7.
    LevelCollectionSO& levels = *Make(20, {{engine::AssetReference("Map/r0"), 5}});
    EXPECT_EQ(Key(levels, 6, 0), "Map/n5");
    platform::PlayerPrefs::SetInt("enableCustomLevel_Tolvo", 1);
    remote->OnRemoteConfigUpdate().Raise();
    EXPECT_TRUE(levels.isCustomLevelEnable());
    EXPECT_EQ(Key(levels, 6, 0), "Map/r0");
    EXPECT_EQ(Key(levels, 7, 0), "Map/n5");
    remote->OnRemoteConfigUpdate().Raise();  // unchanged switch: nothing happens
    // A second insertion would have made this 22.
    EXPECT_EQ(levels.mapReference.size(), 21u);
    platform::PlayerPrefs::SetInt("enableCustomLevel_Tolvo", 0);
    remote->OnRemoteConfigUpdate().Raise();
    EXPECT_EQ(Key(levels, 6, 0), "Map/n5");
    EXPECT_EQ(levels.mapReference.size(), 20u);
}

TEST_F(LevelCollectionTest, TheFirstRequestTakesThePreloadedLevelWaitingForIt) {
    engine::LoadSimulation slow;
    // Four frames of latency keep the preload unfinished when the request comes, yet fit in the 20
    // frames that Request waits.
    slow.latencyFrames = 4;
    engine::Addressables::Simulate("Map/n2", slow);
    LevelCollectionSO& levels = *Make();
    const auto preload = levels.PreloadLevel(3, 0);
    ASSERT_TRUE(levels.isPreload());
    EXPECT_EQ(Request(levels, 3, 0), (std::pair<std::string, bool>{"Map/n2", false}));
    EXPECT_EQ(preload.Status(), engine::AsyncOperationStatus::Succeeded);
    EXPECT_EQ(Instances("Map/n2"), 1u) << "nothing else was loaded";
    // PreloadLevel is given no camera, so the one found here came from the request that took the
    // preload over.
    EXPECT_EQ(preload.Result()->GetComponent<TestRoadMap>()->camera, camera);
    EXPECT_EQ(Request(levels, 3, 0).first, "Map/n2");
    EXPECT_EQ(Instances("Map/n2"), 2u) << "the preload is used once";
}

TEST_F(LevelCollectionTest, AFailedOrStalePreloadIsReplacedByTheRightLevel) {
    struct Case {
        const char* name;
        bool fail;
        int requested;
        const char* expected;
    };
    for (const Case& c : {Case{"failed", true, 1, "Map/n0"}, Case{"stale", false, 2, "Map/n1"}}) {
        // Each case needs a fresh engine and catalogue, so the fixture is cycled by hand. The
        // calls stay balanced with those gtest makes around the test body.
        TearDown();
        SetUp();
        engine::LoadSimulation failing;
        failing.failure = "simulated";
        if (c.fail) engine::Addressables::Simulate("Map/n0", failing);
        LevelCollectionSO& levels = *Make();
        const auto preload = levels.PreloadLevel(1, 0);
        bool done = false;
        preload.Completed([&](const auto&) { done = true; });
        FramesUntil(done);
        EXPECT_FALSE(levels.isPreload()) << c.name;
        // The failure is lifted so that the request's own load of the same key can succeed.
        if (c.fail) engine::Addressables::Simulate("Map/n0", {});
        EXPECT_EQ(Request(levels, c.requested, 0).first, c.expected) << c.name;
        // Gives a release one more frame to take effect before instances are counted. After a
        // failure the one n0 is the request's own; in the stale case n0 was preloaded but not
        // wanted, and must be gone.
        Frame();
        EXPECT_EQ(Instances("Map/n0"), c.fail ? 1u : 0u) << c.name << ": the stale instance is released";
    }
}

// Challenge maps lie two per level, at index level * 2 plus the second number: 1 and 1 give 3,
// while 2 and 1 give 5, past the last of five maps, so the callback gets none. Street maps wrap
// instead: 4 modulo 3 gives index 1, which the callback receives too.
TEST_F(LevelCollectionTest, NitroPairsAndStreetMapsAreFoundByIndex) {
    LevelCollectionSO& levels = *Make();
    std::optional<std::string> nitro;
    levels.GetChallengeLevel(1, 1, camera, [&](state::ILevelRoadMap* map) { nitro = NameOf(map); });
    std::optional<std::string> missing;
    levels.GetChallengeLevel(2, 1, camera, [&](state::ILevelRoadMap* map) { missing = NameOf(map); });
    std::optional<std::pair<std::string, int>> street;
    levels.GetStreetRacingLevel(
        4, camera, [&](state::ILevelRoadMap* map, int index) { street.emplace(NameOf(map), index); });
    Frames(3);
    EXPECT_EQ(nitro, std::optional<std::string>("Map/c3"));
    EXPECT_EQ(missing, std::optional<std::string>("<none>"));
    EXPECT_EQ(street, (std::optional<std::pair<std::string, int>>({"Map/s1", 1})));
}

}  // namespace
