/*
 * Reads level collections from JSON into a LevelCollectionSO and checks the lists that come out,
 * once for the shipped file and once for a small file written by the test. The shipped levels are
 * registered in the addressables catalogue first, because the keys of the collection are then
 * looked up there. That catalogue is shared static state, so the fixture empties it after each
 * test.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/state/GameStateAssets.h"
#include "engine/assets/Addressables.h"
#include "engine/core/AssetDatabase.h"
#include "platform/DataFolders.h"
#include "platform/TempFolder.h"
#include "race/Track/LevelTemplates.h"
#include "state/LevelCollection/LevelCollectionSO.h"
#include "support/EngineFixture.h"

namespace {

class LevelCollectionFileTest : public EngineFixture {
protected:
    void TearDown() override {
        engine::Addressables::Catalog().Clear();
        EngineFixture::TearDown();
    }
    static state::LevelCollectionSO& Read(const std::filesystem::path& file) {
        auto* levels = engine::AssetDatabase::Create<state::LevelCollectionSO>("LevelCollectionSO");
        app::ReadLevelCollection(file, *levels);
        return *levels;
    }
};

// Every key of the shipped collection names a registered level, and each list has what its mode needs.
TEST_F(LevelCollectionFileTest, TheShippedCollectionNamesRegisteredLevels) {
    const auto folder = platform::DataFolders::ContentPath() / "levels";
    race::LevelTemplates::Register(folder);
    const state::LevelCollectionSO& levels = Read(folder / "collection.json");
    EXPECT_FALSE(levels.mapReference.empty());
    EXPECT_FALSE(levels.knockOutMap.empty());
    EXPECT_FALSE(levels.streetRacingMap.empty());
    EXPECT_FALSE(levels.remoteMaps.empty());
    // An even count is needed for pairing: 6 maps make three tournament levels, while 7 would
    // leave one level with a single map.
    EXPECT_EQ(levels.nitroChallengeMap.size() % 2, 0u) << "two maps per tournament level";
    auto& catalog = engine::Addressables::Catalog();
    for (const auto* list :
         {&levels.mapReference, &levels.knockOutMap, &levels.streetRacingMap, &levels.nitroChallengeMap})
        for (const engine::AssetReference& map : *list)
            EXPECT_TRUE(catalog.Contains(map.RuntimeKey())) << map.ToString();
    for (const auto& remote : levels.remoteMaps) EXPECT_TRUE(catalog.Contains(remote.map.RuntimeKey()));
}

TEST_F(LevelCollectionFileTest, ARemoteLevelWithoutItsPlaceIsSkippedAndLogged) {
    TempFolder folder;
    const auto file = folder / "collection.json";
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Read opens the file.
    std::ofstream(file) << R"({"mapReference": ["Levels/A"], "remoteMaps": [{"map": "Levels/B"},
                              {"map": "Levels/C", "indexInsert": 1}]})";
    engine::ScopedLogCapture log;
    const state::LevelCollectionSO& levels = Read(file);
    // Levels/B has no indexInsert and is dropped, so Levels/C moves up to index 0. The assertion
    // also guards the indexing below.
    ASSERT_EQ(levels.remoteMaps.size(), 1u);
    EXPECT_EQ(levels.remoteMaps[0].map.ToString(), "Levels/C");
    EXPECT_TRUE(log->ContainsText("a remote level without its map or place, skipped"));
}

}  // namespace
