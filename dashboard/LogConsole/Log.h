#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EnumNames.h"

namespace dashboard {

// The engine's log severities, with the same numbers.
enum class LogEntryType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline constexpr engine::EnumNames<LogEntryType, 5> kLogEntryTypeNames({"Error", "Assert", "Warning", "Log", "Exception"},
                                                                       LogEntryType::Error);

// Characters of a UTF-8 text as UTF-16 code units, the unit the console's memory budget counts in.
int64_t TextLength(const std::string& text);

// One captured log line; its texts are shared copies held by the console.
struct Log {
    LogEntryType logType = LogEntryType::Log;
    const std::string* condition = nullptr;   // the message
    const std::string* stacktrace = nullptr;  // the stack text
    int32_t sampleId = 0;                     // the memory sample taken when it was added

    // (message length + stack length) x 2 + 12 bytes.
    int64_t GetMemoryUsage() const { return (TextLength(*condition) + TextLength(*stacktrace)) * 2 + 12; }
};

// Arrival time and heap at one added log.
struct Sample {
    static constexpr int64_t MemSize = 8;  // bytes counted per sample

    float time = 0.0f;    // real time since start, seconds
    float memory = 0.0f;  // heap in use, MB
};

}  // namespace dashboard
