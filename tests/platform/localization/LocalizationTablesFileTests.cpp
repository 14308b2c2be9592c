/*
 * Checks how localisation tables in JSON are merged into a LocalizationDatabase, from a single
 * file with Load or from a whole folder with LoadFolder. A file is all or nothing: one wrong part
 * means one logged error and no change to the database, even if other parts were good. A folder
 * applies that rule to each of its JSON files in name order, so one failing file does not hold
 * back the others but does turn the answer to false. The tests compare the locale codes, strings
 * and assets left in the database.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "platform/localization/LocalizationTablesFile.h"

using namespace platform;
using engine::LocalizationDatabase;
using engine::LogType;

namespace {

// Keeps the database's own order, so comparing the result checks the order of the locales and the
// lack of duplicates as well as their presence.
std::vector<std::string> Codes(const LocalizationDatabase& database) {
    std::vector<std::string> codes;
    for (const engine::Locale* locale : database.Locales()) codes.push_back(locale->code);
    return codes;
}

TEST(LocalizationTablesFileTest, AFolderMergesItsJsonFilesInNameOrderAndLaterEntriesWin) {
    TempFolder folder;
    // "2-more.json" is written before "1-base.json", so the merged result below can only come from
    // ordering by name.
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "2-more.json", R"({
        "locales": [{"code": "pt-BR", "name": "Português"}, {"code": "en", "name": "Other English"}],
        "strings": {"en": {"Race": {"player": "Driver"}}, "pt-BR": {"Race": {"player": "Jogador"}}}})"));
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "1-base.json", R"({
        "locales": [{"code": "en", "name": "English"}, {"code": "es", "groupSeparator": "."}],
        "strings": {"en": {"Race": {"player": "Player", "finish": "Done"}}},
        "assets": {"en": {"RaceAsset": {"TextFont": "FontLatin"}}}})"));
    // This text would fail as JSON, so the expected count of zero errors also shows that other
    // file types are not opened as tables.
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "3-notes.txt", "not tables"));
    engine::ScopedLogCapture log;
    LocalizationDatabase database;
    EXPECT_TRUE(LocalizationTablesFile::LoadFolder(folder.path(), database));
    EXPECT_EQ(log->Count(LogType::Error), 0u);
    // "en" appears in both files but is listed once, at its first position; "pt-BR" from the
    // second file follows.
    EXPECT_EQ(Codes(database), (std::vector<std::string>{"en", "es", "pt-BR"}));
    // For a locale that is already known the first definition stands, so "Other English" is
    // dropped. Strings work the other way round, as "player" shows below.
    EXPECT_EQ(database.FindLocale("en")->name, "English");
    EXPECT_EQ(database.FindLocale("es")->name, "");
    EXPECT_EQ(database.FindLocale("es")->groupSeparator, ".");
    EXPECT_EQ(database.FindLocale("en")->groupSeparator, ",") << "the default";
    // The later file replaces this one key from "Player" to "Driver". The merge is key by key, so
    // "finish", which only the first file has, survives in the same table.
    EXPECT_EQ(database.FindString("en", "Race", "player"), "Driver");
    EXPECT_EQ(database.FindString("en", "Race", "finish"), "Done");
    EXPECT_EQ(database.FindString("pt-BR", "Race", "player"), "Jogador");
    EXPECT_EQ(database.FindAsset("en", "RaceAsset", "TextFont"), "FontLatin");
}

// Runs on the real content folder, so a broken file or a missing locale in the shipped tables
// fails here. Adding a locale means extending the expected list.
TEST(LocalizationTablesFileTest, TheGamesTablesLoadWithoutAnError) {
    engine::ScopedLogCapture log;
    LocalizationDatabase database;
    EXPECT_TRUE(LocalizationTablesFile::LoadFolder(RACER_SOURCE_DIR "/content/localization", database));
    EXPECT_EQ(log->Count(LogType::Error), 0u);
    EXPECT_EQ(Codes(database), (std::vector<std::string>{"en", "es", "pt-BR"}));
    EXPECT_EQ(database.FindString("es", "KestrunString", "player"), "Jugador");
}

TEST(LocalizationTablesFileTest, AFileWithAWrongPartIsLoggedOnceAndMergesNothing) {
    struct Case {
        const char* name;
        const char* text;    // the file's text; none for a missing file
        const char* logged;  // part of the one error
    };
    // Several cases put valid content before the wrong part, such as the locale "fr" and a new
    // text for "en" in the first one. Merging while checking would leave those behind. Locale
    // numbers in the messages count from 0, so "locale 1" is the second entry.
    const Case cases[] = {
        {"an entry that is no text", R"({"locales": [{"code": "fr"}],
            "strings": {"en": {"T": {"a": "new"}}, "fr": {"T": {"a": 1}}}})",
         "the whole file ('strings/fr/T/a' is not a text), skipped"},
        {"an asset that is no text", R"({"assets": {"en": {"T": {"a": ["x"]}}}})",
         "'assets/en/T/a' is not a text"},
        {"a table that is no object", R"({"strings": {"en": {"T": "a"}}})",
         "'strings/en/T' is not an object"},
        {"a locale that is no object", R"({"strings": {"en": []}})", "'strings/en' is not an object"},
        {"a section that is no object", R"({"assets": "x"})", "'assets' is not an object"},
        {"locales that are no list", R"({"locales": {"code": "fr"}})", "'locales' is not a list"},
        {"a locale without a code", R"({"locales": [{"code": "fr"}, {"name": "Deutsch"}]})",
         "locale 1 has no code"},
        {"a name that is no text", R"({"locales": [{"code": "fr", "name": 5}]})",
         "locale 0 has a name that is not a text"},
        {"a separator that is no text", R"({"locales": [{"code": "fr", "groupSeparator": 0}]})",
         "locale 0 has a group separator that is not a text"},
        {"a list", "[1, 2]", "is not a JSON object, using defaults"},
        {"a cut file", "{", "is not a JSON object ("},
        {"a missing file", nullptr, "cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path file = folder / "bad.json";
        // A null text writes no file, which makes the missing file case.
        if (c.text) {
            ASSERT_TRUE(TextFiles::WriteAtomically(file, c.text));
        }
        LocalizationDatabase database;
        // The database starts with one locale and one string under the same keys the cases use, so
        // a partial merge would show as "new" in place of "old" or as an extra "fr".
        database.AddLocale({"en", "English"});
        database.SetString("en", "T", "a", "old");
        // The capture starts after the file and the database are set up, so the single error
        // counted comes from Load.
        engine::ScopedLogCapture log;
        EXPECT_FALSE(LocalizationTablesFile::Load(file, database));
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->ContainsText("Localisation tables: "));
        // The full path must be in the message, so that the failing file can be found among
        // several in a folder.
        EXPECT_TRUE(log->ContainsText(file.string()));
        EXPECT_TRUE(log->ContainsText(c.logged));
        EXPECT_EQ(Codes(database), std::vector<std::string>{"en"});
        EXPECT_EQ(database.FindString("en", "T", "a"), "old");
        EXPECT_EQ(database.FindAsset("en", "T", "a"), std::nullopt);
    }
}

TEST(LocalizationTablesFileTest, AFolderWithAFailingFileStillMergesTheOthersButAnswersFalse) {
    TempFolder folder;
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "a.json", R"({"locales": [{"code": "en"}]})"));
    // The locale "es" is valid, but "strings" is a number, so the whole file is refused and "es"
    // must not appear.
    ASSERT_TRUE(
        TextFiles::WriteAtomically(folder / "b.json", R"({"locales": [{"code": "es"}], "strings": 1})"));
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "c.json", R"({"locales": [{"code": "fr"}]})"));
    engine::ScopedLogCapture log;
    LocalizationDatabase database;
    EXPECT_FALSE(LocalizationTablesFile::LoadFolder(folder.path(), database));
    // "c.json" comes after the failing file and is still merged: the loop over the folder does not
    // stop at an error.
    EXPECT_EQ(Codes(database), (std::vector<std::string>{"en", "fr"}));
    EXPECT_EQ(log->Count(LogType::Error), 1u);
    EXPECT_TRUE(log->ContainsText("b.json"));

    EXPECT_FALSE(LocalizationTablesFile::LoadFolder(folder / "no-such-folder", database));
    EXPECT_TRUE(log->Contains(LogType::Error, "Localisation tables: cannot read the folder " +
                                                  (folder / "no-such-folder").string()));
    // A folder that cannot be read leaves the earlier content of the database untouched.
    EXPECT_EQ(Codes(database), (std::vector<std::string>{"en", "fr"}));
}

}  // namespace
