#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/TempFolder.h"
#include "platform/prefs/SqlitePreferencesStore.h"

namespace {

// The headless game as a child process with its own data folder; its standard output is read here.
class HeadlessGame {
public:
    HeadlessGame(const std::filesystem::path& dataFolder, std::vector<std::string> args) {
        int fds[2];
        if (pipe(fds) != 0) return;
        m_Pid = fork();
        if (m_Pid == 0) {
            dup2(fds[1], STDOUT_FILENO);
            close(fds[0]);
            close(fds[1]);
            setenv("RACER_DATA_DIR", dataFolder.c_str(), 1);
            args.insert(args.begin(), RACER_EXECUTABLE);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(RACER_EXECUTABLE, argv.data());
            _exit(127);
        }
        close(fds[1]);
        m_Out = fds[0];
    }
    ~HeadlessGame() {
        if (m_Pid > 0 && !m_Reaped) {
            kill(m_Pid, SIGKILL);
            Wait();
        }
        if (m_Out >= 0) close(m_Out);
    }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // True once the game printed the line; false when it ended or took more than a minute.
    bool WaitForLine(const std::string& line) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (m_Output.find(line + "\n") == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd fd{m_Out, POLLIN, 0};
            if (left.count() <= 0 || poll(&fd, 1, static_cast<int>(left.count())) <= 0) return false;
            char buffer[4096];
            const ssize_t n = read(m_Out, buffer, sizeof buffer);
            if (n <= 0) return false;
            m_Output.append(buffer, static_cast<size_t>(n));
        }
        return true;
    }

    // Sends the signal and answers the wait status.
    int Stop(int signal) {
        kill(m_Pid, signal);
        return Wait();
    }

private:
    int Wait() {
        int status = 0;
        waitpid(m_Pid, &status, 0);
        m_Reaped = true;
        return status;
    }

    pid_t m_Pid = -1;       // the game, or -1 when it could not start
    int m_Out = -1;         // read end of its standard output
    bool m_Reaped = false;  // waited for
    std::string m_Output;   // what it printed so far
};

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string SavedString(const std::filesystem::path& dataFolder, const char* key) {
    return platform::SqlitePreferencesStore(dataFolder / "preferences.sqlite").GetString(key, "<missing>");
}

}  // namespace

// SIGTERM ends the run in order: what was set reaches the disk, the log is complete, and the next run
// keeps the previous log beside its own.
TEST(HeadlessGame, TerminatedGameSavesItsPreferencesAndLog) {
    TempFolder data;
    for (const char* value : {"first", "second"}) {
        HeadlessGame game(data.path(), {"--set-pref", std::string("Probe=") + value});
        ASSERT_TRUE(game.WaitForLine("Game started"));
        const int status = game.Stop(SIGTERM);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(SavedString(data.path(), "Probe"), value);
    }
    EXPECT_NE(ReadFile(data / "racer.log").find("Game started\n"), std::string::npos);
    EXPECT_NE(ReadFile(data / "racer.log.old").find("Game started\n"), std::string::npos);
}

TEST(HeadlessGame, KilledGameKeepsWhatItSaved) {
    TempFolder data;
    HeadlessGame game(data.path(), {"--set-pref", "Probe=saved", "--save-prefs"});
    ASSERT_TRUE(game.WaitForLine("Game started"));
    const int status = game.Stop(SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(SavedString(data.path(), "Probe"), "saved");
}
