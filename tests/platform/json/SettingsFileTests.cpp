/*
 * Checks how settings documents are loaded, read and listed when their content is partly or wholly
 * unusable. A document that cannot be read or is not an object gives an empty result and one
 * logged error; inside a good document, each bad member costs one error and leaves the caller's
 * variable alone. The log is captured around each step, because the error count is part of the
 * expected behaviour.
 */
#include <gtest/gtest.h>

#include "engine/log/Debug.h"
#include "platform/TempFolder.h"
#include "platform/files/TextFiles.h"
#include "platform/json/SettingsFile.h"

using namespace platform;
using engine::LogType;

TEST(SettingsFileTest, AnUnusableDocumentIsOneErrorAndNone) {
    TempFolder folder;
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "list.json", "[1, 2]"));
    ASSERT_TRUE(TextFiles::WriteAtomically(folder / "cut.json", "{\"a\":"));
    struct Case {
        const char* file;
        const char* logged;
    };
    // The three files fail at different stages: reading, the check that the root is an object, and
    // parsing. Only the last message goes on with details in brackets.
    const Case cases[] = {
        {"missing.json", "Tester: cannot read "},
        {"list.json", "list.json is not a JSON object, using defaults"},
        {"cut.json", "cut.json is not a JSON object ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new capture for each case starts its count at zero, so an error from one file cannot
        // satisfy the next.
        engine::ScopedLogCapture log;
        EXPECT_FALSE(SettingsFile::Load(folder / c.file, "Tester"));
        EXPECT_EQ(log->Count(LogType::Error), 1u);
        EXPECT_TRUE(log->ContainsText(c.logged));
    }
}

TEST(SettingsFileTest, MembersOfTheWrongTypeAreLoggedAndKeepTheirDefaults) {
    engine::ScopedLogCapture log;
    const auto document = SettingsFile::Parse(
        R"({"count": "x", "scale": 2.5, "name": 7, "units": 5, "tags": ["a", 1], "big": 1e300})", "test.json",
        "Tester");
    ASSERT_TRUE(document);
    int32_t count = 3;
    float scale = 1;
    std::string name = "default";
    std::vector<std::string> tags{"keep"};
    float big = 4;
    bool absent = true;
    EXPECT_FALSE(document->Read("count", count));
    EXPECT_TRUE(document->Read("scale", scale));
    EXPECT_FALSE(document->Read("name", name));
    // One wrong element rejects the whole list; "a" is not taken over on its own.
    EXPECT_FALSE(document->Read("tags", tags));
    // 1e300 is a valid JSON number but exceeds the float maximum of about 3.4e38, so it counts as
    // unusable.
    EXPECT_FALSE(document->Read("big", big));
    // An absent member also returns false, so the result alone does not tell absent from wrong;
    // only the log does.
    EXPECT_FALSE(document->Read("absent", absent));
    EXPECT_EQ(document->Object(document->Root(), "units"), nullptr);
    EXPECT_EQ(document->Array(document->Root(), "absent"), nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(scale, 2.5f);
    EXPECT_EQ(name, "default");
    EXPECT_EQ(tags, std::vector<std::string>{"keep"});
    EXPECT_EQ(big, 4);
    EXPECT_TRUE(absent);
    // The five are count, name, tags, big and units. The absent bool and the absent array add
    // nothing.
    EXPECT_EQ(log->Count(LogType::Error), 5u) << "one line for each unusable member, none for an absent one";
    EXPECT_TRUE(log->Contains(LogType::Error, "Tester: test.json: 'count' has an unusable value, skipped"));
    EXPECT_TRUE(log->Contains(LogType::Error, "Tester: test.json: 'units' is not an object, skipped"));
}

TEST(SettingsFileTest, AFolderListsItsJsonFilesByNameAndAnUnreadableOneIsOneError) {
    TempFolder folder;
    // "b.json" is created before "a.json", so the expected order comes from sorting by name and
    // not from creation.
    for (const char* name : {"b.json", "a.json", "notes.txt"})
        ASSERT_TRUE(TextFiles::WriteAtomically(folder / name, "{}"));
    const auto files = SettingsFile::FilesIn(folder.path(), "Tester");
    ASSERT_TRUE(files);
    EXPECT_EQ(*files, (std::vector<std::filesystem::path>{folder / "a.json", folder / "b.json"}));

    engine::ScopedLogCapture log;
    // An unreadable folder gives no list at all, which differs from an empty list for a folder
    // without JSON files.
    EXPECT_FALSE(SettingsFile::FilesIn(folder / "missing", "Tester"));
    EXPECT_EQ(log->Count(LogType::Error), 1u);
    EXPECT_TRUE(log->ContainsText("Tester: cannot read the folder "));
}
