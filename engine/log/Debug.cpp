/*
 * Fans each log line out to the console and the added sinks. The Log and LogException helpers all
 * end in Debug::Write, which builds one LogEntry and hands it to the sinks one after another under
 * the lock of a single shared state. Changing the sink list or the console switch takes the same
 * lock, so it waits for a line being written on another thread. CaptureLogSink has its own mutex
 * because its readers do not go through that lock.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
    std::recursive_mutex mutex;                    // a sink may log while writing
    std::vector<std::shared_ptr<ILogSink>> sinks;  // extra sinks in order of addition
    ConsoleLogSink console;                        // always present
    bool consoleEnabled = true;                    // console output switch
};

// Built on first use, so code that runs during static initialisation can already log.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* LogTypePrefix(LogType type) {
    switch (type) {
        case LogType::Error: return "Error: ";
        case LogType::Assert: return "Assert: ";
        case LogType::Warning: return "Warning: ";
        case LogType::Exception: return "Exception: ";
        case LogType::Log: break;
    }
    return "";
}

void ConsoleLogSink::Write(const LogEntry& entry) {
    FILE* out = entry.type == LogType::Log ? stdout : stderr;
    std::fprintf(out, "%s%s\n", LogTypePrefix(entry.type), entry.message.c_str());
    if (!entry.stack.empty()) std::fprintf(out, "%s\n", entry.stack.c_str());
    // Flushed per line, so buffered output is not lost if the process ends abruptly afterwards.
    std::fflush(out);
}

void CaptureLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(m_Mutex);
    m_Entries.push_back(entry);
}

std::vector<LogEntry> CaptureLogSink::Entries() const {
    std::lock_guard lock(m_Mutex);
    // The copy is made under the lock, so the caller can walk it while other threads keep logging.
    return m_Entries;
}

bool CaptureLogSink::Contains(LogType type, std::string_view message) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const LogEntry& e) { return e.type == type && e.message == message; });
}

// Ignores the type and matches part of a message, where Contains needs the type and the whole
// text.
bool CaptureLogSink::ContainsText(std::string_view fragment) const {
    std::lock_guard lock(m_Mutex);
    return std::any_of(m_Entries.begin(), m_Entries.end(),
                       [&](const LogEntry& e) { return e.message.find(fragment) != std::string::npos; });
}

size_t CaptureLogSink::Count(LogType type) const {
    std::lock_guard lock(m_Mutex);
    return static_cast<size_t>(
        std::count_if(m_Entries.begin(), m_Entries.end(), [&](const LogEntry& e) { return e.type == type; }));
}

void CaptureLogSink::Clear() {
    std::lock_guard lock(m_Mutex);
    m_Entries.clear();
}

void Debug::Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void Debug::LogWarning(std::string_view message, const Object* context) {
    Write(LogType::Warning, message, context);
}
void Debug::LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }

void Debug::LogException(const std::exception& exception, const Object* context) {
    Write(LogType::Exception, exception.what(), context);
}

void Debug::LogException(std::string_view what, std::string_view stack, const Object* context) {
    Write(LogType::Exception, what, context, stack);
}

void Debug::Write(LogType type, std::string_view message, const Object* context, std::string_view stack) {
    // The entry owns copies of both texts, so a sink may keep it after the caller's strings are
    // gone; context stays a bare pointer.
    LogEntry entry{type, std::string(message), context, std::string(stack)};
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.consoleEnabled) state.console.Write(entry);
    for (const auto& sink : state.sinks) sink->Write(entry);
}

void Debug::AddSink(std::shared_ptr<ILogSink> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // Compares pointers and removes every registration of this sink; one that was not added is
    // ignored.
    std::erase(state.sinks, sink);
}

void Debug::ResetSinks() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The console switch keeps its value, so a muted console stays muted after a reset.
    state.sinks.clear();
}

void Debug::SetConsoleEnabled(bool enabled) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.consoleEnabled = enabled;
}

// Lines logged before this point are not captured, and the sinks already registered go on
// receiving theirs.
ScopedLogCapture::ScopedLogCapture() : m_Sink(std::make_shared<CaptureLogSink>()) { Debug::AddSink(m_Sink); }
ScopedLogCapture::~ScopedLogCapture() { Debug::RemoveSink(m_Sink); }

}  // namespace engine
