/*
 * Runs the sheet import command end to end, from CSV pages to the catalogue JSON files, and reads
 * the results back with the game's own loader. Pages come either from a loopback server or from a
 * pages folder, and the output goes to the scratch folder above it. The tests tell outcomes apart
 * by exit code: 0 for success, 1 for a page that fails and 2 for a refused command line. Run
 * clears both streams first, so messages belong to the latest run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ImportSheetCommand.h"
#include "platform/files/TextFiles.h"
#include "platform/http/LoopbackServer.h"
#include "state/VehicleDatabase/VehicleBodyDatabase.h"
#include "state/VehicleDatabase/VehicleCatalogueLoader.h"
#include "state/VehicleDatabase/VehicleWheelDatabase.h"
#include "support/EngineFixture.h"
#include "support/TempPath.h"

namespace {

using sheetimport::ImportSheetCommand;

// Holds the irregular input an import must cope with: a last column without a header, a row
// without an id, and unlock types in mixed case. The first two must leave no trace in the file,
// while none and Cash must come out as NONE and CASH.
const std::string kWheelPage =
    "\"id\",\"graphic\",\"levelUnlock\",\"unlockType\",\"unlockCost\",\"rarity\",\"wheelGraphic\",\"\"\n"
    "\"w_0\",\"icon_w_0\",\"1\",\"none\",\"0\",\"0\",\"wheel_mesh_w_0\",\"note\"\n"
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"a comment row\"\n"
    "\"w_1\",\"icon_w_1\",\"3\",\"Cash\",\"600\",\"2\",\"wheel_mesh_w_1\",\"\"\n";

// Compared as exact text, so indentation, key order, unquoted numbers and the final line break all
// count. No earlier file exists in that test, and the expected default is the first entry, w_0.
const std::string kWheelFile = R"({
  "default": "w_0",
  "database": [
    {
      "id": "w_0",
      "graphic": "icon_w_0",
      "levelUnlock": 1,
      "unlockType": "NONE",
      "unlockCost": 0,
      "rarity": 0,
      "wheelGraphic": "wheel_mesh_w_0"
    },
    {
      "id": "w_1",
      "graphic": "icon_w_1",
      "levelUnlock": 3,
      "unlockType": "CASH",
      "unlockCost": 600,
      "rarity": 2,
      "wheelGraphic": "wheel_mesh_w_1"
    }
  ]
}
)";

// A scratch catalogue folder and the command run on it.
class ImportSheetCommandTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Clears what an aborted run with the same process id may have left; a missing folder is
        // no error here.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder / "pages");
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        EngineFixture::TearDown();
    }

    int Run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        // Appended to every command line, so even an empty argument list reaches Main with an
        // output folder.
        args.insert(args.end(), {"--output", folder.string()});
        return ImportSheetCommand::Main(args, out, err);
    }
    std::string Read(const std::string& name) const {
        return platform::TextFiles::Read(folder / name).value_or("<none>");
    }
    // The page id is the file name the command looks for, so page 0 is read from 0.csv. A failed
    // assertion leaves only this helper, not the calling test.
    void WritePage(const std::string& id, const std::string& text) const {
        ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "pages" / (id + ".csv"), text));
    }

    std::filesystem::path folder = ProcessTempPath("import-sheet");
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ImportSheetCommandTest, APageFromTheServiceEndsAsTheCatalogueFileTheGameReads) {
    // The space and the slash of the document id must arrive as %20 and %2F; a bare slash would
    // split the id into two path segments. The server answers only this request, so a wrong page
    // number would fail the download.
    LoopbackServer server(
        {{"/spreadsheets/d/doc%201%2Fb/gviz/tq?tqx=out:csv&gid=2", LoopbackServer::Answer(200, kWheelPage)}});
    ASSERT_EQ(Run({"--host", server.Url(""), "--document", "doc 1/b", "VehicleWheelDatabase"}), 0)
        << err.str();
    EXPECT_EQ(Read("VehicleWheelDatabase.json"), kWheelFile);
    EXPECT_NE(out.str().find("VehicleWheelDatabase: Downloading page '2'..."), std::string::npos)
        << out.str();

    const state::VehicleCatalogue catalogue = state::VehicleCatalogueLoader::Load(folder);
    ASSERT_EQ(catalogue.wheel->GetDataBase().size(), 2u);
    EXPECT_EQ(catalogue.wheel->GetDefault()->id, "w_0");
    EXPECT_EQ(catalogue.wheel->GetDataBase()[1]->unlockCost, 600);
}

TEST_F(ImportSheetCommandTest, CsvFilesRefillTheListsAndKeepTheFilesDefault) {
    // The old default is the second car on purpose: falling back to the first row would give
    // car_01 and show that the file was not consulted.
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "VehicleBodyDatabase.json",
                                                     R"({"default": "car_02", "database": []})"));
    // A line break inside a quoted cell separates list items, and a quoted comma stays part of the
    // text. So 10001 and 15002 become a list of two costs, and the name keeps its comma.
    WritePage("0",
              "id,unlockType,body,bodyName,baseSpeed,upgradeSpeedCost\n"
              "car_01,NONE,\"b1\nb2\nb3\",Rookie,150,\"10001\n15002\"\n"
              "car_02,cash,\"c1\nc2\nc3\",\"Comet, the fast\",160,20001\n");
    ASSERT_EQ(Run({"--csv-folder", (folder / "pages").string(), "VehicleBodyDatabase"}), 0) << err.str();

    const platform::Json written = platform::Json::parse(Read("VehicleBodyDatabase.json"));
    EXPECT_EQ(written.at("default"), "car_02");
    ASSERT_EQ(written.at("database").size(), 2u);
    const state::VehicleCatalogue catalogue = state::VehicleCatalogueLoader::Load(folder);
    ASSERT_EQ(catalogue.body->GetDataBase().size(), 2u);
    const state::VehicleBodyDataSO* comet = catalogue.body->GetDefault();
    EXPECT_EQ(comet->bodyName, "Comet, the fast");
    // Body templates count from 1, so 3 is the last of c1, c2 and c3.
    EXPECT_EQ(comet->BodyTemplate(3), "c3");
    EXPECT_EQ(catalogue.body->GetDataBase()[0]->upgradeSpeedCost, (std::vector<int32_t>{10001, 15002}));
}

TEST_F(ImportSheetCommandTest, AFailingPageEndsTheRunWithItsMessageAndWritesNothing) {
    WritePage("0", "id,bodyName\ncar_01,Rookie\n");
    // The only data row has one cell under two headers. Row numbers in the message leave out the
    // header line, hence Row 1.
    WritePage("1", "\"id\",\"colorName\"\n\"c_1\"\n");
    // A known old content shows whether the run touched the file, since the body page is valid and
    // the colour page is the one that fails.
    ASSERT_TRUE(platform::TextFiles::WriteAtomically(folder / "VehicleBodyDatabase.json", "{}"));
    EXPECT_EQ(Run({"--csv-folder", (folder / "pages").string()}), 1);
    EXPECT_NE(err.str().find("VehicleColorDatabase: Row 1 of page '1' has 1 cells for 2 headers"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(Read("VehicleBodyDatabase.json"), "{}") << "the body page succeeded, yet nothing is written";
    EXPECT_FALSE(std::filesystem::exists(folder / "VehicleColorDatabase.json"));

    // Without any prepared answers the server replies 404, so the download itself fails.
    LoopbackServer server({});
    EXPECT_EQ(Run({"--host", server.Url(""), "--document", "d", "VehicleWheelDatabase"}), 1);
    EXPECT_NE(err.str().find("Downloading page '2' failed: HTTP status 404"), std::string::npos) << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder / "VehicleWheelDatabase.json"));
}

TEST_F(ImportSheetCommandTest, AWrongCommandLineOrAPlainHttpHostIsRefused) {
    // Among these are no source at all, both sources at once, a database name the command does not
    // take, and hosts with a user or a path. The folder x is never created, yet the code is 2 and
    // not 1, so the refusal comes before any page is read.
    const std::vector<std::vector<std::string>> refused = {
        {},
        {"--host", "docs.example.com"},
        {"--csv-folder", "x", "--document", "d"},
        {"--csv-folder", "x", "VehicleLedDatabase"},
        {"--host", "https://user@docs.example.com", "--document", "d"},
        {"--host", "https://docs.example.com/path", "--document", "d"},
    };
    for (const auto& args : refused) EXPECT_EQ(Run(args), 2) << ::testing::PrintToString(args);
    // Plain http is accepted for the loopback server in the tests above, but not for another host.
    // The exact comparison also shows that nothing else was printed.
    EXPECT_EQ(Run({"--host", "http://docs.example.com", "--document", "d"}), 2);
    EXPECT_EQ(err.str(), "The host 'http://docs.example.com' must be an https address\n");
}

}  // namespace
