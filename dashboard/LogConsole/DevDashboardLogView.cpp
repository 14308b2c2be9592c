/*
 * Moves log lines from any thread into a list that the main thread owns. Capture only queues a
 * line under the mutex; Drain swaps the queue out once per LateUpdate and AddLog turns each line
 * into a shared-text Log plus a Sample. Both the queue and the list are held to the same budget,
 * and crossing it empties them rather than trimming the oldest lines. Rows and the detail panel
 * hold pointers into m_Logs, so Clear also resets the selection.
 */
#include "dashboard/LogConsole/DevDashboardLogView.h"

#include <filesystem>
#include <fstream>

#include "dashboard/LogConsole/DevDashboardLogItem.h"
#include "dashboard/LogConsole/DevDashboardLogTracker.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/Services.h"
#include "platform/device/IDeviceInfo.h"

namespace dashboard {

namespace {

constexpr double kBytesPerMB = 1024.0 * 1024.0;
// 20 MB is 20 x 1048576 = 20971520 bytes.
constexpr auto kBudgetBytes = static_cast<int64_t>(DevDashboardLogView::maxSize * kBytesPerMB);

void LogBudgetNotice() {
    engine::Debug::Log("Memory Usage Reach" + std::to_string(static_cast<int>(DevDashboardLogView::maxSize)) +
                       " mb So It is Cleared");
}

// A plain cast, so the two enums must keep the same numbers.
LogEntryType EntryType(engine::LogType type) { return static_cast<LogEntryType>(static_cast<int>(type)); }

}  // namespace

void DevDashboardLogView::Initialization() {
    // The sink doubles as the "already started" mark; a second sink would capture each line twice.
    if (m_Sink) return;
    if (engine::RecyclingListView* list = m_LogList.Get()) {
        list->SetRowCallback([this](engine::GameObject& row, int index) { FillRow(row, index); });
        list->SetRowCount(0);
    }
    m_Sink = std::make_shared<engine::CallbackLogSink>([this](const engine::LogEntry& entry) { Capture(entry); });
    engine::Debug::AddSink(m_Sink);
    if (DevDashboardLogTracker* tracker = m_SelectLog.Get()) tracker->SetUp(this);
}

// The sink's callback holds a raw pointer to this console, so it must leave the engine's log
// before the console goes.
void DevDashboardLogView::OnDestroy() {
    if (m_Sink) engine::Debug::RemoveSink(m_Sink);
    m_Sink.reset();
}

// While the console is hidden nothing drains: the pending lines keep to the same budget.
void DevDashboardLogView::Capture(const engine::LogEntry& entry) {
    // Same formula as Log::GetMemoryUsage: a 10-character message with a 20-character stack counts
    // (10 + 20) x 2 + 12 = 72 bytes.
    const int64_t bytes = (TextLength(entry.message) + TextLength(entry.stack)) * 2 + 12;
    std::lock_guard lock(m_CaptureMutex);
    // Drops the lines already waiting but still queues the new one below. The flag makes the next
    // Drain clear the shown list as well.
    if (m_PendingBytes + bytes > kBudgetBytes) {
        m_ThreadedLogs.clear();
        m_PendingBytes = 0;
        m_PendingCleared = true;
    }
    m_PendingBytes += bytes;
    m_ThreadedLogs.push_back({EntryType(entry.type), entry.message, entry.stack});
}

void DevDashboardLogView::LateUpdate() { Drain(); }

// The engine's log holds its own lock while sinks run, so the lines are added outside the capture
// lock: a line logged while adding (the budget notice) then takes only the engine's lock.
void DevDashboardLogView::Drain() {
    bool pendingCleared = false;
    {
        std::lock_guard lock(m_CaptureMutex);
        // The swap keeps the lock short and hands the emptied vector back for capturing.
        m_Draining.swap(m_ThreadedLogs);
        m_PendingBytes = 0;
        pendingCleared = m_PendingCleared;
        m_PendingCleared = false;
    }
    // The older lines are cleared before the surviving ones are added, so what remains is in
    // arrival order.
    if (pendingCleared) {
        Clear();
        LogBudgetNotice();
    }
    // A notice logged from inside AddLog is queued in m_ThreadedLogs, not in the vector being
    // walked here, and is added by a later Drain.
    for (const PendingLog& pending : m_Draining) AddLog(pending.type, pending.condition, pending.stacktrace);
    m_Draining.clear();
}

const std::string& DevDashboardLogView::Share(const std::string& text, int64_t& cost) {
    // Elements of an unordered_set keep their address when it grows, so a Log can store pointers
    // to these strings.
    const auto [held, added] = m_CachedString.insert(text);
    // A new "abc" costs 3 x 2 + 8 = 14 bytes and a new empty text 8; a repeated text costs nothing
    // here.
    if (added) cost += (text.empty() ? 0 : TextLength(text) * 2) + 8;
    return *held;
}

void DevDashboardLogView::AddLog(LogEntryType type, const std::string& condition, const std::string& stacktrace) {
    int64_t textCost = 0;
    const std::string& sharedCondition = Share(condition, textCost);
    const std::string& sharedStack = Share(stacktrace, textCost);

    const DashboardManager* manager = DashboardInstance::Manager();
    m_Samples.push_back({engine::Time::realtimeSinceStartup(), manager ? manager->GCTotalMemory() : 0.0f});
    m_GraphMemUsage = static_cast<float>(static_cast<double>(m_Samples.size()) * Sample::MemSize / kBytesPerMB);

    // The id is the index of the sample just pushed. Clear empties logs and samples together, so
    // ids restart at 0 with the list.
    const Log log{type, &sharedCondition, &sharedStack, static_cast<int32_t>(m_Samples.size() - 1)};
    // With both texts new, "abc" and an empty stack add 14 + 8 for the copies and 18 for the
    // entry, 40 bytes in all; a repeat adds only 18.
    m_LogsMemUsage += static_cast<float>(static_cast<double>(textCost + log.GetMemoryUsage()) / kBytesPerMB);
    // The line that crosses the budget is dropped together with the rest.
    if (m_GraphMemUsage + m_LogsMemUsage > maxSize) {
        Clear();
        LogBudgetNotice();
        return;
    }
    // Appending to a deque leaves its elements in place, so the pointers held by rows and the
    // detail panel stay valid.
    m_Logs.push_back(log);
    ShowRows();
}

void DevDashboardLogView::Clear() {
    m_Logs.clear();
    m_Logs.shrink_to_fit();
    if (engine::RecyclingListView* list = m_LogList.Get()) list->SetRowCount(0);
    SelectLog(nullptr);
    m_LogsMemUsage = 0.0f;
    m_GraphMemUsage = 0.0f;
    m_Samples.clear();
    m_Samples.shrink_to_fit();
}

void DevDashboardLogView::ShowRows() {
    engine::RecyclingListView* list = m_LogList.Get();
    if (!list) return;
    list->SetRowCount(static_cast<int>(m_Logs.size()));
    list->Refresh();
}

void DevDashboardLogView::FillRow(engine::GameObject& row, int index) {
    if (index < 0 || index >= static_cast<int>(m_Logs.size())) return;
    // Selection is compared by address, so two rows with equal text are not both marked.
    const Log* log = &m_Logs[static_cast<size_t>(index)];
    if (auto* item = row.GetComponent<DevDashboardLogItem>()) item->SetUp(log, log == selectedLog());
}

const Log* DevDashboardLogView::selectedLog() const {
    const DevDashboardLogTracker* tracker = m_SelectLog.Get();
    return tracker ? tracker->currentLog() : nullptr;
}

void DevDashboardLogView::SelectLog(const Log* log) {
    if (DevDashboardLogTracker* tracker = m_SelectLog.Get()) tracker->SetCurrentLog(log);
    // Refills the visible rows so that the marker moves to the new selection.
    if (engine::RecyclingListView* list = m_LogList.Get()) list->Refresh();
}

std::optional<Sample> DevDashboardLogView::GetSample(int32_t sampleId) const {
    // Samples are looked up by index; an id outside the list gives no value instead of reading
    // past the end.
    if (sampleId < 0 || sampleId >= static_cast<int32_t>(m_Samples.size())) return std::nullopt;
    return m_Samples[static_cast<size_t>(sampleId)];
}

void DevDashboardLogView::SaveLogsToDevice() {
    const std::filesystem::path path = platform::Services::Device().PersistentDataPath() / "logs.txt";
    // This line is itself only queued for a later Drain, so the saved file does not contain it.
    engine::Debug::Log("Saving logs to " + path.string());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::ofstream out(path, std::ios::binary);
    for (const Log& log : m_Logs)
        out << kLogEntryTypeNames.NameOf(log.logType) << '\n' << *log.condition << '\n' << *log.stacktrace << '\n';
    // Closing flushes the buffer, so the check below also catches a late write error; a partial
    // file is then removed.
    out.close();
    if (!out) {
        std::filesystem::remove(path, ignored);
        engine::Debug::LogError("Dashboard: the logs could not be written to " + path.string());
    }
}

}  // namespace dashboard
