/*
 * Follows a log line from the Debug call, which may come from a worker thread, through a pending
 * list into the console's stored logs, its rows, the detail panel and the exported file. Lines
 * move from pending to stored on a frame, and only while the console is shown, so tests log, run a
 * frame and then look. Both lists keep to a memory budget of 20 MB. Since loading logs lines of
 * its own, tests compare with a baseline count or look at the last entry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "DashboardFixture.h"
#include "dashboard/LogConsole/DevDashboardLogItem.h"
#include "dashboard/LogConsole/DevDashboardLogTracker.h"
#include "dashboard/LogConsole/DevDashboardLogView.h"
#include "platform/TempFolder.h"
#include "platform/device/FakeDeviceInfo.h"

using namespace dashboard;
using engine::Debug;

namespace {

// The usage getters report megabytes; multiplying by this turns them into bytes, so small
// differences can be compared.
constexpr double kMB = 1024.0 * 1024.0;
// Has to match the console's notice letter for letter, its odd spacing included.
const char* const kBudgetNotice = "Memory Usage Reach20 mb So It is Cleared";

}  // namespace

class LogConsoleTest : public DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        Load();
        ShowConsole();
        Frame();
        // Takes in whatever loading has logged so far, so that the baseline covers it and later
        // growth comes from the test alone.
        console()->Drain();
        baseline = console()->logs().size();
    }
    void ShowConsole() {
        manager()->OpenDashboard();
        // Opening the panel is not enough: the console's own tab must be chosen before it drains.
        view()->OnMenuClick("Console");
    }
    static DevDashboardLogView* console() { return DashboardInstance::LogView(); }
    static DevDashboardLogTracker* tracker() { return console()->m_SelectLog.Get(); }
    // The row showing the log at an index, or none.
    static DevDashboardLogItem* Row(int index) {
        DevDashboardLogItem* found = nullptr;
        console()->m_LogList->ForEachRow([&](engine::GameObject& row, int i) {
            if (i == index) found = row.GetComponent<DevDashboardLogItem>();
        });
        return found;
    }
    // Refers to an entry in the console's own store, so call it after the frame that brought the
    // log in.
    const Log& Last() const { return console()->logs().back(); }
    // Budget tests log megabytes: without rows, no text is laid out.
    static void DetachRows() { console()->m_LogList = nullptr; }

    size_t baseline = 0;  // logs added while loading
};

TEST_F(LogConsoleTest, AWorkerThreadsWarningShowsAfterTheNextFrameInItsColour) {
    std::thread worker([] { Debug::LogWarning("Track baked"); });
    // The join makes sure the warning has been logged before the check, so an unchanged count
    // shows that it is waiting for a frame and has not been lost.
    worker.join();
    EXPECT_EQ(console()->logs().size(), baseline);
    Frame();
    ASSERT_EQ(console()->logs().size(), baseline + 1);
    EXPECT_EQ(*Last().condition, "Track baked");
    EXPECT_EQ(Last().logType, LogEntryType::Warning);
    DevDashboardLogItem* row = Row(static_cast<int>(baseline));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->contentText->text(), "Track baked");
    EXPECT_EQ(engine::Color32(row->typeImage->color()), engine::Color32(255, 193, 7, 255));
}

TEST_F(LogConsoleTest, RepeatedTextsAreStoredAndCountedOnce) {
    Debug::Log("Level 3");
    Frame();
    const double afterFirst = console()->logsMemUsage() * kMB;
    Debug::Log("Level 3");
    Frame();
    // The repeat costs 26 bytes: seven characters at two bytes each make 14, plus 12 that do not
    // depend on the text. The text itself is not stored a second time, as the shared pointer below
    // confirms.
    EXPECT_NEAR(console()->logsMemUsage() * kMB - afterFirst, 7 * 2 + 12, 0.01);
    EXPECT_EQ(console()->logs()[console()->logs().size() - 2].condition, Last().condition) << "one shared copy";
    EXPECT_NEAR(console()->graphMemUsage() * kMB, console()->logs().size() * 8.0, 0.01);
}

TEST_F(LogConsoleTest, TheLogThatCrossesTheBudgetClearsTheConsoleAndTheNoticeIsLogged) {
    DetachRows();
    engine::ScopedLogCapture capture;
    // Five lines, 'a' to 'e', each of a different letter so that no text is shared. The fourth,
    // 'd', crosses the budget and is cleared with the others, so only 'e' remains. The notice is
    // itself a log line made during the drain and has to wait for the next frame.
    for (char c = 'a'; c < 'f'; ++c) Debug::Log(std::string(1'500'000, c));
    Frame();
    ASSERT_EQ(console()->logs().size(), 1u) << "the fourth big log crossed 20 MB and cleared the console";
    EXPECT_TRUE(capture->Contains(engine::LogType::Log, kBudgetNotice));
    Frame();
    ASSERT_EQ(console()->logs().size(), 2u) << "the notice arrives a frame later";
    EXPECT_EQ(*console()->logs()[0].condition, std::string(1'500'000, 'e'));
    EXPECT_EQ(*console()->logs()[1].condition, kBudgetNotice);
}

TEST_F(LogConsoleTest, WhileHiddenThePendingLinesKeepToTheBudget) {
    DetachRows();
    // The console must be hidden before the lines are logged, or the next frame would drain them.
    manager()->CloseDashboard();
    Frame();
    for (char c = 'a'; c < 'i'; ++c) Debug::Log(std::string(1'500'000, c));
    Frames(3);
    EXPECT_EQ(console()->logs().size(), baseline) << "the hidden console does not drain";
    engine::ScopedLogCapture capture;
    ShowConsole();
    Frame();
    EXPECT_TRUE(capture->Contains(engine::LogType::Log, kBudgetNotice));
    // At two bytes a character, six lines make 18,000,000 bytes and seven make 21,000,000, past
    // the 20,971,520 of 20 MB. Unlike in the stored list, the line that crosses the limit is kept
    // here: 'a' to 'f' go, while 'g' and 'h' stay.
    ASSERT_EQ(console()->logs().size(), 2u) << "the seventh crossed the budget: the seventh and eighth remain";
    EXPECT_EQ(console()->logs()[1].condition->front(), 'h');
}

TEST_F(LogConsoleTest, TheDetailPanelShowsTimeHeapMessageAndAGreenStack) {
    // Shifting by 20 turns 96 MB into bytes. It must be set before the logs are made, because the
    // panel shows the memory sampled with the log.
    fakes.device->facts.heapBytes = int64_t{96} << 20;
    Debug::Log("Race started");
    Frame();
    Debug::LogException("NullReferenceException", "Car.Drive () (at Car.cs:10)\nRace.Tick () (at Race.cs:20)");
    Frame();
    console()->SelectLog(&Last());
    const Sample sample = *console()->GetSample(Last().sampleId);
    // In each stack line "(at" is dropped and the location up to the closing bracket is coloured,
    // so "(at Car.cs:10)" becomes a green " Car.cs:10" followed by the bare ")". The time is taken
    // from the log's sample, so that no fixed value is needed.
    EXPECT_EQ(tracker()->m_Content->text(),
              fmt::format("[Time: {:.3f}]  [Ram: 96.000]\n\n<color=#FF0017>NullReferenceException</color>\n\n\n"
                          "Car.Drive () <color=#3BFF51> Car.cs:10</color>)\nRace.Tick () <color=#3BFF51> Race.cs:20</color>)",
                          sample.time));
    Frame();
    EXPECT_TRUE(Row(static_cast<int>(console()->logs().size() - 1))->select->activeSelf());
    EXPECT_FALSE(Row(static_cast<int>(console()->logs().size() - 2))->select->activeSelf());
}

TEST_F(LogConsoleTest, AStackWithoutLocationsIsShownAsItIs) {
    std::string rendered;
    DevDashboardLogTracker::RenderStackTrace("Main ()\nUpdate ()", rendered);
    EXPECT_EQ(rendered, "Main ()\nUpdate ()");
}

TEST_F(LogConsoleTest, ALogWithoutItsSampleShowsBlankReadOutsAndTheFailureIsLogged) {
    engine::ScopedLogCapture capture;
    const std::string text = "Saved";
    const std::string stack;
    // The log only points to the two local strings, so they have to outlive its use. No sample has
    // the ID 999, so both read-outs are blank, yet the failure is logged once and not once for
    // each.
    const Log orphan{LogEntryType::Log, &text, &stack, 999};
    tracker()->SetCurrentLog(&orphan);
    EXPECT_EQ(tracker()->m_Content->text(), "[Time: _____]  [Ram: _____]\n\n<color=#FFFFFF>Saved</color>\n\n\n");
    EXPECT_EQ(capture->Count(engine::LogType::Exception), 1u);
    tracker()->SetCurrentLog(nullptr);
    EXPECT_EQ(tracker()->m_Content->text(), "");
}

TEST_F(LogConsoleTest, TheExportWritesEveryLogToTheDataFolder) {
    const TempFolder folder;
    fakes.device->facts.persistent = folder.path();
    Debug::LogWarning("Low fuel");
    Debug::LogException("Boom", "at Car.cs");
    Frame();
    // Counted before the export, whose own notice is still pending when the file is written. It
    // therefore misses the file and adds exactly one log on the next frame.
    const size_t logs = console()->logs().size();
    console()->SaveLogsToDevice();
    std::ifstream in(folder / "logs.txt");
    std::stringstream text;
    text << in.rdbuf();
    // Only the end is compared, since lines from loading come first. An entry is written as type,
    // message and stack, and the warning's empty stack leaves the blank line after "Low fuel".
    EXPECT_TRUE(text.str().ends_with("Warning\nLow fuel\n\nException\nBoom\nat Car.cs\n")) << text.str();
    EXPECT_EQ(text.str().find("Saving logs to"), std::string::npos) << "the notice was still pending";
    Frame();
    EXPECT_EQ(console()->logs().size(), logs + 1);
}

TEST_F(LogConsoleTest, AnUnwritableExportIsLoggedAndTheGameGoesOn) {
    engine::ScopedLogCapture capture;
    fakes.device->facts.persistent = "/nonexistent/racer";
    console()->SaveLogsToDevice();
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "Dashboard: the logs could not be written to /nonexistent/racer/logs.txt"));
}

TEST_F(LogConsoleTest, TheConsoleStopsCapturingWhenDestroyed) {
    engine::Object::DestroyImmediate(console()->gameObject());
    // A line logged after the destruction, and the frame that follows, must no longer reach the
    // destroyed console.
    Debug::Log("after");
    Frame();
    EXPECT_EQ(DashboardInstance::LogView(), nullptr);
}
