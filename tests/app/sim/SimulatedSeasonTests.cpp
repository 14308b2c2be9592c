/*
 * Runs the racer executable as a child process and judges it by its exit code and its two output
 * streams. Simulate builds the shell command, points the game at a data folder and collects the
 * results in a Season, from which Line and LevelOf pick single values. The save lives in the data
 * folder: a fresh folder starts a new season, while using one again continues it.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/TempFolder.h"

namespace {

// One run of `racer --simulate`: what it printed and how it ended.
struct Season {
    std::string out;    // standard output
    std::string err;    // standard error
    int exitCode = -1;  // -1 when it did not exit by itself

    // The rest of the first line that starts with prefix, or empty.
    std::string Line(const std::string& prefix) const {
        // The last line counts even without a newline, because end is then the size of the text.
        // The step to end + 1 passes the size and ends the loop.
        for (size_t at = 0; at < out.size();) {
            const size_t end = std::min(out.find('\n', at), out.size());
            if (out.compare(at, prefix.size(), prefix) == 0)
                return out.substr(at + prefix.size(), end - at - prefix.size());
            at = end + 1;
        }
        return {};
    }
};

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Season Simulate(const std::filesystem::path& dataFolder, const std::string& arguments,
                const std::string& environment = {}) {
    // The pipe carries standard output only, so standard error goes to a file, which each run in
    // the same folder overwrites.
    const std::filesystem::path errors = dataFolder / "season-stderr.txt";
    const std::string command = "RACER_DATA_DIR='" + dataFolder.string() + "' " + environment + " '" +
                                RACER_EXECUTABLE + "' " + arguments + " 2>'" + errors.string() + "'";
    Season season;
    std::FILE* pipe = popen(command.c_str(), "r");
    // The exit code is still -1 here, so a failed launch matches none of the codes the tests
    // expect.
    if (!pipe) return season;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) season.out.append(buffer, n);
    const int status = pclose(pipe);
    season.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose has waited for the child, when the error text is complete.
    season.err = ReadFile(errors);
    return season;
}

// Answers -1 without a level. The 6 skips "level=", and stoi stops at the first character that is
// no digit, so "level=12 x" gives 12.
int LevelOf(const std::string& raceLine) {
    const size_t at = raceLine.find("level=");
    return at == std::string::npos ? -1 : std::stoi(raceLine.substr(at + 6));
}

TEST(SimulatedSeason, ReplaysByteForByteFromItsSeedAndARestartGoesOnFromTheSave) {
    // Two folders, so the second run cannot pick up the save of the first and both start from
    // nothing.
    TempFolder first, second;
    const Season a = Simulate(first.path(), "--simulate 1 --seed 11");
    ASSERT_EQ(a.exitCode, 0) << a.err;
    const Season b = Simulate(second.path(), "--simulate 1 --seed 11");
    ASSERT_EQ(b.exitCode, 0) << b.err;
    EXPECT_EQ(a.out, b.out) << "one seed, one season";
    EXPECT_NE(a.Line("race 1: "), "");
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // line begins with "1 (".
    EXPECT_EQ(a.Line("races: ").rfind("1 (", 0), 0u) << a.out;
    const std::string events = a.Line("analytics events: ");
    EXPECT_FALSE(events.empty() || events == "none") << a.out;
    EXPECT_NE(a.err.find("simulated to wall: "), std::string::npos) << "the machine's figures on stderr";
    EXPECT_EQ(a.out.find("wall"), std::string::npos) << "and never on stdout";

    const Season again = Simulate(first.path(), "--simulate 1 --seed 11");
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(again.Line("start: "), a.Line("end: ")) << "level, wallet and garage as saved";
    EXPECT_EQ(LevelOf(again.Line("race 1: ")), LevelOf(a.Line("end: ")));
    // The strict comparison also catches missing levels: if both lines lacked one, -1 would equal
    // -1 above but not exceed anything here.
    EXPECT_GT(LevelOf(again.Line("race 1: ")), LevelOf(a.Line("race 1: ")));
}

TEST(SimulatedSeason, AGameThatNeverReachesARaceEndsWithTheStallMessageAndAFailure) {
    TempFolder data, content;
    // The content folder is empty, which is what keeps the game from reaching a race.
    const Season season =
        Simulate(data.path(), "--simulate 1", "RACER_CONTENT_DIR='" + content.path().string() + "'");
    EXPECT_EQ(season.exitCode, 1);
    EXPECT_NE(season.err.find("season stalled: nothing moved on for 300 simulated seconds"),
              std::string::npos)
        << season.err;
    EXPECT_EQ(season.Line("races: "), "0 (none)") << season.out;
}

TEST(SimulatedSeason, TheOptionsNeedARaceCountAndAWholeSeed) {
    TempFolder data;
    // Exit code 2 marks refused options, against 1 for a stalled season. The last case gives a
    // seed without a race count, and that seed is also too large for 32 bits.
    for (const char* arguments :
         {"--simulate 0", "--simulate x", "--simulate 2 --seed 1.5", "--seed 99999999999"})
        EXPECT_EQ(Simulate(data.path(), arguments).exitCode, 2) << arguments;
}

}  // namespace
