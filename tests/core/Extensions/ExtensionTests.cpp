/*
 * Exercises small helpers for collections, strings, ranges, files, reachability and speed units,
 * mostly by comparing results with fixed values. Tests that touch engine services or preferences
 * run on EngineFixture, and the others need no engine. Two of them have effects outside their own
 * variables: the speed unit is static state, and the file test writes to a temporary folder. Both
 * put things back at the end.
 */
#include <filesystem>
#include <map>

#include "core/Extensions/CollectionUtil.h"
#include "core/Extensions/ExtensionUtil.h"
#include "core/Extensions/FileUtil.h"
#include "core/Extensions/StringUtil.h"
#include "core/GameUtilities/SpeedUnitsUtility.h"
#include "platform/files/TextFiles.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/reachability/FakeReachability.h"
#include "support/EngineFixture.h"

using namespace core;

namespace {
// The conversion takes its map keys from GetID.
struct Item : IObjectID {
    int id;
    std::string name;
    Item(int i, std::string n) : id(i), name(std::move(n)) {}
    int GetID() const override { return id; }
};
}  // namespace

TEST(CollectionUtil, ListToMapReplacesContentsAndRefusesDuplicates) {
    std::map<int, Item> map;
    // This entry must be gone after the conversion: three new items and a size of 3 leave no room
    // for key 9.
    map.emplace(9, Item{9, "old"});
    EXPECT_TRUE(CollectionUtil::ConvertListToDictionary(map, std::vector<Item>{{3, "c"}, {1, "a"}, {2, "b"}}));
    EXPECT_EQ(map.size(), 3u);
    EXPECT_EQ(map.at(3).name, "c");
    // Both items have the id 5, so the conversion is refused and the three earlier entries stay.
    EXPECT_FALSE(CollectionUtil::ConvertListToDictionary(map, std::vector<Item>{{5, "x"}, {5, "y"}}));
    EXPECT_EQ(map.size(), 3u) << "a failed conversion leaves the map as it was";
}

TEST(RandomUtil, ShuffleKeepsTheItemsAndLeavesShortListsAlone) {
    std::vector<int> empty, one{7};
    RandomUtil::Shuffle(empty);
    RandomUtil::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // A fair shuffle swaps a pair about 1000 times in 2000, with a standard deviation near 22. The
    // limits of 850 and 1150 are more than six deviations away, so chance alone hardly ever fails
    // the test.
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> pair{1, 2};
        RandomUtil::Shuffle(pair);
        swapped += pair[0] == 2;
    }
    EXPECT_GT(swapped, 850);
    EXPECT_LT(swapped, 1150);
    std::vector<int> many{1, 2, 3, 4, 5, 6};
    RandomUtil::Shuffle(many);
    // Sorting removes the random order, so the comparison catches items that were lost or doubled.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6}));
}

TEST(ExtensionUtil, RangeAndEllipsis) {
    // Both ends belong to the range, and the tolerance is smaller than 0.01.
    EXPECT_TRUE(ExtensionUtil::IsWithinApprox({2, 5}, 5));
    EXPECT_TRUE(ExtensionUtil::IsWithinApprox({2, 5}, 2));
    EXPECT_FALSE(ExtensionUtil::IsWithinApprox({2, 5}, 5.01f));
    // With a limit of 5, four characters are kept and three dots follow, so the result is longer
    // than the limit. A text exactly as long as the limit is left alone.
    EXPECT_EQ(StringUtil::EllipsisOverflow("abcdefghij", 5), "abcd...");
    EXPECT_EQ(StringUtil::EllipsisOverflow("abcdefghij", 10), "abcdefghij");
}

TEST_F(EngineFixture, InternetCheckFollowsReachability) {
    fakes.reachability->SetReachability(platform::NetworkReachability::NotReachable);
    EXPECT_FALSE(ExtensionUtil::IsConnectInternet());
    fakes.reachability->SetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(ExtensionUtil::IsConnectInternet());
}

TEST_F(EngineFixture, SpeedUnitsConvertLabelAndPersist) {
    SpeedUnitsUtility::SetUp();
    EXPECT_EQ(SpeedUnitsUtility::UnitsString(), "MPH");
    // A mile is about 1.609 km: 100 / 1.609 is about 62.15 and gives 62, while 161 / 1.609 is
    // about 100.06 and gives 100.
    EXPECT_EQ(SpeedUnitsUtility::Convert(100), 62);
    EXPECT_EQ(SpeedUnitsUtility::Convert(161), 100);
    SpeedUnitsUtility::ChangeToKmPerHour();
    EXPECT_EQ(SpeedUnitsUtility::UnitsString(), "KM/H");
    EXPECT_EQ(SpeedUnitsUtility::Convert(100), 100);
    SpeedUnitsUtility::ChangeToMPH();
    // The stored 1 stands for km/h. SetUp reads it and so replaces the MPH chosen just before.
    platform::PlayerPrefs::SetInt("runtime.speed_units", 1);
    SpeedUnitsUtility::SetUp();
    EXPECT_FALSE(SpeedUnitsUtility::UseMPH());
    // Returns to MPH, because the static choice would otherwise carry over into later tests.
    SpeedUnitsUtility::ChangeToMPH();
}

TEST(FileUtil, SearchListsOwnMatchesBeforeSubfoldersAndReplaceRewrites) {
    // The process id keeps test processes running side by side out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("racer-fileutil-" + std::to_string(::getpid()));
    // Folder b is made before a, yet the match in a is expected first, so creation order doesn't
    // decide.
    std::filesystem::create_directories(dir / "b");
    std::filesystem::create_directories(dir / "a");
    platform::TextFiles::WriteAtomically(dir / "b" / "x.json", "1");
    platform::TextFiles::WriteAtomically(dir / "a" / "y.json", "2");
    platform::TextFiles::WriteAtomically(dir / "z.json", "old old");
    // Has the wrong extension and must not be counted among the three matches.
    platform::TextFiles::WriteAtomically(dir / "z.txt", "");
    const auto found = FileUtil::SearchFile(dir, "*.json");
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0].filename(), "z.json");
    EXPECT_EQ(found[1].filename(), "y.json");
    EXPECT_TRUE(FileUtil::ReplaceFileContent(dir / "z.json", "old", "new old"));
    // Each original "old" is replaced once. The inserted text contains "old" too and must not be
    // searched again.
    EXPECT_EQ(platform::TextFiles::Read(dir / "z.json"), "new old new old");
    EXPECT_FALSE(FileUtil::ReplaceFileContent(dir / "missing", "a", "b"));
    std::filesystem::remove_all(dir);
}
