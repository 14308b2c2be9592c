/*
 * Checks that sprite atlases described in JSON, and the PNG textures beside them, become loadable
 * by name. RegisterFolder only sets up the loading; Resources::Load then reads an atlas or texture
 * when it is first asked for, while SpriteCatalogueFile::Load reads one catalogue directly. A
 * catalogue with any wrong part gives null, one error and no sprites. The last tests hold the
 * shipped sprites to the same rules and check that each one lies within its texture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/AssetDatabase.h"
#include "engine/log/Debug.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/Texture2D.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "platform/sprites/SpriteCatalogueFile.h"

using engine::LogType;
using engine::Resources;
using engine::Sprite;
using engine::SpriteAtlas;
using platform::SpriteCatalogueFile;

namespace {

// Loaders and assets are shared by the whole process, so TearDown clears both; otherwise names
// such as "Flags" and leftover sprites would leak into the next test.
class SpriteCatalogueFileTest : public ::testing::Test {
protected:
    void TearDown() override {
        Resources::ClearLoaders();
        engine::AssetDatabase::Clear();
    }
    TempFolder folder;
};

TEST_F(SpriteCatalogueFileTest, AFolderOfCataloguesLoadsEachAtlasByItsFileNameOnFirstUse) {
    // "vn" stands before "us", so file order can be told from alphabetical order in the check on
    // Get(0).
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "Flags.json", R"({"sprites": {
        "vn": {"texture": "flags", "rect": [64, 0, 64, 48]},
        "us": {"texture": "flags", "rect": [0, 0, 64, 48]}}})"));
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "Icons.json", R"({"sprites": {
        "cash": {"texture": "icons", "rect": [0, 0, 32, 32]}}})"));
    EXPECT_TRUE(SpriteCatalogueFile::RegisterFolder(folder.path()));
    EXPECT_TRUE(engine::AssetDatabase::FindAll<Sprite>().empty()) << "nothing is read before the first load";

    SpriteAtlas* flags = Resources::Load<SpriteAtlas>("Flags");
    ASSERT_TRUE(flags);
    // A second load returns the same atlas object and does not read the file into a new one.
    EXPECT_EQ(Resources::Load<SpriteAtlas>("Flags"), flags);
    ASSERT_EQ(flags->count(), 2);
    EXPECT_EQ(flags->Get(0)->name(), "vn") << "sprites are kept in file order";
    const Sprite* vn = flags->GetSprite("vn");
    ASSERT_TRUE(vn);
    EXPECT_EQ(vn->textureName(), "flags");
    EXPECT_EQ(vn->rect(), engine::Rect(64, 0, 64, 48));
    // "cash" exists in the other catalogue of the folder, but an atlas finds only its own sprites.
    EXPECT_EQ(flags->GetSprite("cash"), nullptr) << "another atlas's sprite";
    EXPECT_EQ(flags->GetSprite("xx"), nullptr);
    ASSERT_TRUE(Resources::Load<SpriteAtlas>("Icons"));
    EXPECT_TRUE(Resources::Load<SpriteAtlas>("Icons")->GetSprite("cash"));
}

TEST_F(SpriteCatalogueFileTest, ASpriteDestroyedElsewhereIsNoLongerFound) {
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "Flags.json", R"({"sprites": {
        "us": {"texture": "flags", "rect": [0, 0, 64, 48]}}})"));
    const auto atlas = SpriteCatalogueFile::Load(folder / "Flags.json");
    ASSERT_TRUE(atlas);
    Sprite* sprite = atlas->GetSprite("us");
    // The never-unload mark is taken off before the database is asked to unload the sprite.
    sprite->SetNeverUnload(false);
    ASSERT_TRUE(engine::AssetDatabase::Unload(sprite));
    // The atlas outlives the sprite here, so it must answer null and not hand out a pointer to a
    // destroyed object.
    EXPECT_EQ(atlas->GetSprite("us"), nullptr);
}

TEST_F(SpriteCatalogueFileTest, AFileWithAWrongPartIsLoggedOnceAndLoadsNoSprite) {
    struct Case {
        const char* name;
        const char* text;    // the file's text; none for a missing file
        const char* logged;  // part of the one error
    };
    // Where two sprites are wrong, as in "no texture", only the first is reported. In "negative
    // size" a good sprite comes before the bad one and must not be left behind.
    const std::vector<Case> cases = {
        {"missing", nullptr, "missing.json"},
        {"no sprites", R"({"atlas": {}})", "'sprites' is not an object"},
        {"no texture", R"({"sprites": {"a": {"rect": [0, 0, 1, 1]}, "b": {"rect": [0, 0, 1, 1]}}})",
         "sprite 'a' has no texture"},
        {"no rect", R"({"sprites": {"a": {"texture": "t"}}})", "sprite 'a' has no rect"},
        {"short rect", R"({"sprites": {"a": {"texture": "t", "rect": [0, 0, 1]}}})",
         "sprite 'a''s rect is not a list of four numbers"},
        {"text in rect", R"({"sprites": {"a": {"texture": "t", "rect": [0, 0, "1", 1]}}})",
         "is not a list of four numbers"},
        {"negative size", R"({"sprites": {"ok": {"texture": "t", "rect": [0, 0, 1, 1]},
                                          "z": {"texture": "t", "rect": [0, 0, 1, -1]}}})",
         "sprite 'z''s rect has a negative size"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is named after the case, which is why the first case can look for
        // "missing.json" in the log.
        const auto file = folder / (std::string(c.name) + ".json");
        if (c.text) {
            ASSERT_TRUE(platform::TextFiles::WriteAtomically(file, c.text));
        }
        engine::ScopedLogCapture log;
        EXPECT_EQ(SpriteCatalogueFile::Load(file), nullptr);
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->ContainsText(c.logged));
        // Looks in the shared database because a sprite created before the failure would not be
        // visible through the null result.
        EXPECT_TRUE(engine::AssetDatabase::FindAll<Sprite>().empty());
    }
}

TEST_F(SpriteCatalogueFileTest, ThePngsOfTheFolderLoadAsTexturesByTheirNames) {
    // Unequal sides reveal swapped dimensions, and one coloured corner pixel reveals a flipped
    // picture: turned upside down, (4, 2) would move to (4, 0).
    engine::Texture2D picture(5, 3);
    picture.SetPixel(4, 2, engine::Color::red());
    ASSERT_TRUE(engine::ImageConversion::WriteFile(folder / "icons.png",
                                                   engine::ImageConversion::EncodeToPNG(picture)));
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "broken.png", "not a picture"));
    // Registration succeeds in spite of the broken picture, because no picture is decoded until it
    // is loaded.
    EXPECT_TRUE(SpriteCatalogueFile::RegisterFolder(folder.path()));
    const auto* icons = Resources::Load<engine::Texture2D>("icons");
    ASSERT_TRUE(icons);
    EXPECT_EQ(icons->width(), 5);
    EXPECT_EQ(icons->height(), 3);
    EXPECT_EQ(icons->GetPixels32(), picture.GetPixels32());
    // The capture starts after the good texture has loaded, so it holds the messages of the broken
    // one.
    engine::ScopedLogCapture log;
    EXPECT_EQ(Resources::Load<engine::Texture2D>("broken"), nullptr);
    EXPECT_TRUE(log->ContainsText("Sprite catalogue: cannot decode "));
    EXPECT_TRUE(log->ContainsText("broken.png"));
}

TEST_F(SpriteCatalogueFileTest, EverySpriteOfTheGameIsCutFromATextureItFits) {
    engine::ScopedLogCapture log;
    ASSERT_TRUE(SpriteCatalogueFile::RegisterFolder(RACER_SOURCE_DIR "/content/sprites"));
    for (const char* atlasName : {"Flags", "Items"}) {
        const SpriteAtlas* atlas = Resources::Load<SpriteAtlas>(atlasName);
        ASSERT_TRUE(atlas) << atlasName;
        for (int i = 0; i < atlas->count(); ++i) {
            const Sprite* sprite = atlas->Get(i);
            // The texture is found through the loaders of the same folder, so a catalogue that
            // names a picture not present there fails at this point.
            const auto* texture = Resources::Load<engine::Texture2D>(sprite->textureName());
            ASSERT_TRUE(texture) << sprite->name() << " needs " << sprite->textureName();
            const engine::Rect rect = sprite->rect();
            // The far edge may touch the texture's edge but not pass it: a sprite at x 64 with
            // width 64 needs a texture at least 128 wide.
            EXPECT_LE(rect.x + rect.width, static_cast<float>(texture->width())) << sprite->name();
            EXPECT_LE(rect.y + rect.height, static_cast<float>(texture->height())) << sprite->name();
        }
    }
    // The capture spans registration and all loads, so a file that loads but logs an error fails
    // too.
    EXPECT_EQ(log->Count(LogType::Error), 0u);
}

TEST_F(SpriteCatalogueFileTest, AnUnreadableFolderIsLogged) {
    engine::ScopedLogCapture log;
    EXPECT_FALSE(SpriteCatalogueFile::RegisterFolder(folder / "none"));
    EXPECT_TRUE(log->ContainsText("Sprite catalogue: cannot read the folder"));
}

TEST_F(SpriteCatalogueFileTest, TheGamesFlagsReadWithoutAnError) {
    engine::ScopedLogCapture log;
    // Reads the shipped catalogue directly, without registering the folder, so a failure here
    // points to the JSON and not to the lookup by name.
    const auto flags = SpriteCatalogueFile::Load(RACER_SOURCE_DIR "/content/sprites/Flags.json");
    ASSERT_TRUE(flags);
    EXPECT_EQ(log->Count(LogType::Error), 0u);
    // A lower bound, so flags can be added without touching the test.
    EXPECT_GE(flags->count(), 12);
    EXPECT_TRUE(flags->GetSprite("us"));
    EXPECT_TRUE(flags->GetSprite("vn"));
}

}  // namespace
