/*
 * Checks the asset that hands out bot names and country flags, using the game's real roster and
 * sprites. The fixture puts the sprites in place before it reads the asset, then gives the asset
 * to the asset database and keeps a plain pointer for the tests. Random draws are checked by
 * replaying a seed: the test makes the draws itself, resets the stream and expects the roster to
 * arrive at the same entries. The last two tests use small rosters of their own to reach the
 * failure paths.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "platform/sprites/SpriteCatalogueFile.h"
#include "race/Roster/CountryDataSO.h"
#include "state/support/StateFixture.h"

namespace {

using engine::LogType;
using race::CountryDataSO;

// The game's roster and flags, with the player save loaded.
class CountryDataTest : public StateFixture {
protected:
    void SetUp() override {
        StateFixture::SetUp();
        // The sprites come first because reading the asset looks up its flag atlas, and an atlas
        // that does not load leaves m_Flag empty.
        platform::SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites");
        player->LoadData();
        auto asset = CountryDataSO::Read(CountryDataSO::DefaultFile());
        asset->m_GameInfoData = gameInfo;
        // Taken before the move below, which leaves the local pointer empty; the database holds
        // the asset from then on.
        roster = asset.get();
        engine::AssetDatabase::Add(std::move(asset));
    }
    void TearDown() override {
        engine::Resources::ClearLoaders();
        StateFixture::TearDown();
    }
    // Asks the atlas directly, so an expected flag does not come from the roster methods under
    // test.
    engine::Sprite* Flag(const std::string& code) const { return roster->m_Flag->GetSprite(code); }

    CountryDataSO* roster = nullptr;
};

TEST_F(CountryDataTest, TheGamesRosterHasAFlagForEveryCode) {
    EXPECT_GE(roster->namePool.size(), 30u);
    EXPECT_EQ(std::set<std::string>(roster->namePool.begin(), roster->namePool.end()).size(),
              roster->namePool.size())
        << "names are not repeated";
    EXPECT_GE(roster->flagCode.size(), 12u);
    for (const std::string& code : roster->flagCode) EXPECT_TRUE(roster->GetSprite(code)) << code;
    EXPECT_TRUE(roster->GetSprite("us"));
    EXPECT_TRUE(roster->GetSprite("vn"));
    EXPECT_EQ(roster->GetSprite("xx"), nullptr);
}

TEST_F(CountryDataTest, IdentitiesDrawANameThenAFlagFromTheRandomStream) {
    const int32_t names = static_cast<int32_t>(roster->namePool.size());
    const int32_t codes = static_cast<int32_t>(roster->flagCode.size());
    for (const int32_t seed : {1, 2, 3}) {
        engine::Random::InitState(seed);
        // The upper bound is not part of the range, so the result is a valid index. The name must
        // be drawn before the code, as the roster consumes the stream in that order.
        const int32_t name = engine::Random::Range(0, names);
        const int32_t code = engine::Random::Range(0, codes);
        engine::Random::InitState(seed);
        const state::BotInfo2 drawn = roster->RandomInfo2();
        EXPECT_EQ(drawn.name, roster->namePool[name]);
        EXPECT_EQ(drawn.flag, roster->flagCode[code]);
        engine::Random::InitState(seed);
        const race::BotInfo shown = roster->RandomInfo();
        EXPECT_EQ(shown.name, roster->namePool[name]);
        EXPECT_EQ(shown.flag.Get(), Flag(roster->flagCode[code]));
    }
    std::set<std::string> seenNames, seenCodes;
    // Enough draws to make a miss negligible: in a pool of 30 a given name stays unseen with a
    // chance of (29/30)^2000, under 1e-29.
    for (int draw = 0; draw < 2000; ++draw) {
        const state::BotInfo2 drawn = roster->RandomInfo2();
        seenNames.insert(drawn.name);
        seenCodes.insert(drawn.flag);
    }
    EXPECT_EQ(seenNames.size(), roster->namePool.size()) << "every name, the last one included";
    EXPECT_EQ(seenCodes.size(), roster->flagCode.size());
}

TEST_F(CountryDataTest, ThePlayersFlagFallsBackToTheUsFlag) {
    struct Case {
        const char* saved;     // the player's saved code
        const char* expected;  // the flag shown
    };
    const std::vector<Case> cases = {{"vn", "vn"}, {"jp", "jp"}, {"xx", "us"}, {"", "us"}};
    for (const Case& c : cases) {
        gameInfo->Data()->SetCountryCodePlayer(c.saved);
        EXPECT_EQ(roster->GetUserFlag(), Flag(c.expected)) << c.saved;
    }
    // Without game data there is no saved code to read, and the fallback must still hold.
    roster->m_GameInfoData = nullptr;
    EXPECT_EQ(roster->GetUserFlag(), Flag("us"));
}

TEST_F(CountryDataTest, TheListsAreTheOnesOfTheEnabledAsset) {
    auto* small = engine::AssetDatabase::Create<CountryDataSO>("Small roster");
    small->namePool = {"Arlo"};
    small->flagCode = {"us"};
    {
        engine::ScopedLogCapture log;
        // The lists are filled, but draws depend on what OnEnable sets up, so both still count as
        // empty here.
        const state::BotInfo2 drawn = small->RandomInfo2();
        EXPECT_EQ(drawn.name, "");
        EXPECT_EQ(drawn.flag, "");
        EXPECT_TRUE(log->Contains(LogType::Error, "CountryDataSO: no names to draw from"));
        EXPECT_TRUE(log->Contains(LogType::Error, "CountryDataSO: no flag codes to draw from"));
        EXPECT_EQ(small->RandomInfo().flag.Get(), nullptr) << "no atlas, no flag";
    }
    small->OnEnable();
    EXPECT_EQ(small->RandomInfo2().name, "Arlo");
    small->namePool.clear();
    engine::ScopedLogCapture log;
    EXPECT_EQ(small->RandomInfo2().name, "") << "a pool emptied after enabling is not read past its end";
    // One error, not two: the flag code is still drawn from its own list, which was not cleared.
    EXPECT_EQ(log->Count(LogType::Error), 1u);
}

TEST_F(CountryDataTest, AMissingAtlasIsLogged) {
    const TempFolder folder;
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(
        folder / "roster.json", R"({"namePool": ["A"], "flagCode": ["us"], "flagAtlas": "None"})"));
    engine::ScopedLogCapture log;
    const auto asset = CountryDataSO::Read(folder / "roster.json");
    EXPECT_EQ(asset->namePool, std::vector<std::string>{"A"});
    EXPECT_FALSE(asset->m_Flag);
    EXPECT_TRUE(log->ContainsText("the flag atlas 'None', which does not load"));
}

}  // namespace
