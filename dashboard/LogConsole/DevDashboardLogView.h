#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "dashboard/LogConsole/Log.h"
#include "engine/core/Component.h"
#include "engine/log/Debug.h"
#include "engine/ui/RecyclingListView.h"

namespace dashboard {

class DevDashboardLogTracker;

// The log console: captures every log line from any thread, adds the pending lines on the main thread
// after each frame it is active, shows them in a recycling list and keeps them within a memory budget.
class DevDashboardLogView : public engine::Component {
public:
    static constexpr float maxSize = 20.0f;  // MB of logs and samples before everything is cleared

    engine::Ref<engine::RecyclingListView> m_LogList;
    engine::Ref<DevDashboardLogTracker> m_SelectLog;  // the detail panel

    // Starts capturing (once, by the loader).
    void Initialization();
    // Any thread.
    void Capture(const engine::LogEntry& entry);
    // Adds the pending lines (main thread).
    void Drain();
    void SelectLog(const Log* log);
    // Writes every log to "logs.txt" in the persistent data folder.
    void SaveLogsToDevice();

    const std::deque<Log>& logs() const { return m_Logs; }
    const Log* selectedLog() const;
    std::optional<Sample> GetSample(int32_t sampleId) const;
    float logsMemUsage() const { return m_LogsMemUsage; }
    float graphMemUsage() const { return m_GraphMemUsage; }

    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PendingLog {
        LogEntryType type;
        std::string condition;
        std::string stacktrace;
    };

    void AddLog(LogEntryType type, const std::string& condition, const std::string& stacktrace);
    // The held copy of a text, and the bytes it costs when new.
    const std::string& Share(const std::string& text, int64_t& cost);
    void Clear();
    void FillRow(engine::GameObject& row, int index);
    void ShowRows();

    std::mutex m_CaptureMutex;                // guards the three below
    std::vector<PendingLog> m_ThreadedLogs;   // captured, not yet added
    int64_t m_PendingBytes = 0;               // their accounted size
    bool m_PendingCleared = false;            // the pending list crossed the budget and was emptied

    std::vector<PendingLog> m_Draining;       // the pending lines being added (reused)
    std::deque<Log> m_Logs;                   // every added log, in arrival order
    std::vector<Sample> m_Samples;            // one per added log
    std::unordered_set<std::string> m_CachedString;  // one copy of each text; never emptied
    float m_LogsMemUsage = 0.0f;              // MB
    float m_GraphMemUsage = 0.0f;             // MB
    std::shared_ptr<engine::ILogSink> m_Sink;  // subscribed to the engine's log
};

}  // namespace dashboard
