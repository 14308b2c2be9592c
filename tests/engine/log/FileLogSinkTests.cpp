/*
 * Sends lines through the global log into a file sink and reads the file back from disk. The
 * fixture holds a temporary folder and keeps console output off while a test runs. A scope object
 * opens the sink, registers it with Debug and removes it at the end, so tests that need the
 * finished file close that scope before reading.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/log/FileLogSink.h"
#include "platform/TempFolder.h"

using namespace engine;

namespace {

// Binary mode keeps line endings untranslated, so comparisons with "\n" see the exact bytes. A
// file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Adds a file sink to the log for the lifetime of the scope.
class ScopedFileLog {
public:
    explicit ScopedFileLog(const std::filesystem::path& file) : m_Sink(FileLogSink::Open(file)) {
        // A failed open leaves the pointer null and registers nothing, so callers test the scope
        // before they use the arrow operator.
        if (m_Sink) Debug::AddSink(m_Sink);
    }
    ~ScopedFileLog() { Debug::RemoveSink(m_Sink); }
    FileLogSink* operator->() { return m_Sink.get(); }
    explicit operator bool() const { return m_Sink != nullptr; }

private:
    std::shared_ptr<FileLogSink> m_Sink;  // the registered sink, or null
};

class FileLogSinkTest : public ::testing::Test {
protected:
    void SetUp() override { Debug::SetConsoleEnabled(false); }
    void TearDown() override { Debug::SetConsoleEnabled(true); }
    std::filesystem::path File() const { return m_Folder / "racer.log"; }
    TempFolder m_Folder;
};

}  // namespace

TEST_F(FileLogSinkTest, WarningsAndErrorsReachTheFileAtOnceAndPlainLinesOnFlush) {
    ScopedFileLog log(File());
    ASSERT_TRUE(log);
    Debug::Log("plain");
    Debug::LogError("broken");
    // No flush has been called: writing the error also pushes out the plain line waiting before
    // it, in order.
    EXPECT_EQ(ReadFile(File()), "plain\nError: broken\n");
    Debug::LogWarning("careful");
    Debug::Log("after");
    log->Flush();
    EXPECT_EQ(ReadFile(File()), "plain\nError: broken\nWarning: careful\nafter\n");
}

TEST_F(FileLogSinkTest, PreviousRunIsKeptAsOldAndTheRunBeforeIsDropped) {
    // The third open moves "two" to the old file, where it replaces "one".
    for (const char* run : {"one", "two", "three"}) {
        ScopedFileLog log(File());
        Debug::LogWarning(run);
    }
    EXPECT_EQ(ReadFile(File()), "Warning: three\n");
    EXPECT_EQ(ReadFile(m_Folder / "racer.log.old"), "Warning: two\n");
}

TEST_F(FileLogSinkTest, UnwritableFileIsReportedAndGivesNoSink) {
    ScopedLogCapture capture;
    EXPECT_FALSE(FileLogSink::Open(m_Folder / "missing" / "racer.log"));
    EXPECT_TRUE(capture->ContainsText("Log: cannot write"));
}

// Lines logged from several threads arrive whole.
TEST_F(FileLogSinkTest, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 500;
    {
        ScopedFileLog log(File());
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([t] {
                for (int i = 0; i < kLines; ++i)
                    Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
            });
        }
        for (std::thread& thread : threads) thread.join();
    }
    std::istringstream lines(ReadFile(File()));
    std::vector<int> next(kThreads, 0);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.c_str(), "thread %d line %d", &t, &i), 2) << line;
        ASSERT_TRUE(t >= 0 && t < kThreads);
        EXPECT_EQ(i, next[t]++);
        ++count;
    }
    EXPECT_EQ(count, kThreads * kLines);
}
