#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// One written log line as the sinks receive it.
struct LogEntry {
    LogType type;             // severity
    std::string message;      // the exact text
    const Object* context;    // object the message is tied to, or null
    std::string stack;        // the stack text of an exception, apart from the message; may be empty
};

// The text before a line of this type in written logs ("Error: "; none for plain lines).
const char* LogTypePrefix(LogType type);

// Receives every log line. Write may be called from any thread, one call at a time.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// Writes to stdout (logs) and stderr (warnings and errors).
class ConsoleLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
};

// Keeps every line for tests to read.
class CaptureLogSink final : public ILogSink {
public:
    void Write(const LogEntry& entry) override;
    std::vector<LogEntry> Entries() const;
    bool Contains(LogType type, std::string_view message) const;
    bool ContainsText(std::string_view fragment) const;
    size_t Count(LogType type) const;
    void Clear();

private:
    mutable std::mutex m_Mutex;     // guards m_Entries
    std::vector<LogEntry> m_Entries;  // lines in arrival order
};

// Calls a function for every line, from whichever thread logged it.
class CallbackLogSink final : public ILogSink {
public:
    explicit CallbackLogSink(std::function<void(const LogEntry&)> callback) : m_Callback(std::move(callback)) {}
    void Write(const LogEntry& entry) override { m_Callback(entry); }

private:
    std::function<void(const LogEntry&)> m_Callback;  // receiver of every line
};

// The engine log. Callable from any thread.
class Debug {
public:
    // Logged in place of a message for a throw that is not a standard exception.
    static constexpr std::string_view kUnknownException = "Unknown exception";

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    static void LogException(std::string_view what, std::string_view stack, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr,
                      std::string_view stack = {});

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // Drops every sink but the console one (used between tests).
    static void ResetSinks();
    // Mutes the console sink (tests keep their output readable).
    static void SetConsoleEnabled(bool enabled);
};

// Adds a capture sink for the lifetime of the scope.
class ScopedLogCapture {
public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;
    CaptureLogSink& operator*() { return *m_Sink; }
    CaptureLogSink* operator->() { return m_Sink.get(); }

private:
    std::shared_ptr<CaptureLogSink> m_Sink;  // the sink registered while alive
};

}  // namespace engine
