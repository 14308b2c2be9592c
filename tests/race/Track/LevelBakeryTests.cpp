/*
 * Bakes a temporary folder holding one good and one refused source, to show that one failure is
 * reported without stopping the others.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/TextFile.h"
#include "race/Track/BakedLevel.h"
#include "race/Track/Baker/LevelBakery.h"

#include "support/TempPath.h"

using namespace race;

TEST(LevelBakery, WritesBesideGoodSourcesAndReportsRefusedOnesByFile) {
    const std::filesystem::path folder = ProcessTempPath("racer-bakery-test");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Good.json")
        << R"({"id": "Good", "centerLine": {"points": [[0, 0, 0], [0, 0, 300]]},
        "laterals": [{"maxOffset": 8}], "stages": [{"from": 0, "lateral": 0}], "start": 40, "finish": 250})";
    // There is one lateral, at index 0, so a stage naming lateral 3 must be refused.
    std::ofstream(folder / "Bad.json") << R"({"id": "Bad", "centerLine": {"points": [[0, 0, 0], [0, 0, 300]]},
        "laterals": [{"maxOffset": 8}], "stages": [{"from": 0, "lateral": 3}], "start": 40, "finish": 250})";
    // A baked file must not be taken for a source, which is why two sources are expected and not
    // three.
    std::ofstream(folder / "Old.baked.json") << "{}";

    const auto sources = LevelBakery::Sources(folder);
    ASSERT_EQ(sources.size(), 2u);
    // Bad sorts first, so the good file is baked after the refusal.
    EXPECT_EQ(sources[0].filename(), "Bad.json");
    std::ostringstream errors;
    EXPECT_FALSE(LevelBakery::BakeAll(sources, errors));
    EXPECT_EQ(errors.str(),
              (folder / "Bad.json").string() + ": stage 0 names lateral 3, which does not exist\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "Bad.baked.json"));

    std::string error;
    const auto good = BakedLevel::Read(engine::ReadTextFile(folder / "Good.baked.json").value_or(""), error);
    ASSERT_TRUE(good) << error;
    EXPECT_EQ(good->id, "Good");

    std::ostringstream none;
    // Runs over the baked file already written, so baking again must succeed and report nothing.
    EXPECT_TRUE(LevelBakery::BakeAll({folder / "Good.json"}, none));
    EXPECT_TRUE(none.str().empty());
    std::filesystem::remove_all(folder);
}
