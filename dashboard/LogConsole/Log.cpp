#include "dashboard/LogConsole/Log.h"

namespace dashboard {

const char* LogEntryTypeName(LogEntryType type) {
    switch (type) {
        case LogEntryType::Error: return "Error";
        case LogEntryType::Assert: return "Assert";
        case LogEntryType::Warning: return "Warning";
        case LogEntryType::Log: return "Log";
        case LogEntryType::Exception: return "Exception";
    }
    return "Log";
}

int64_t TextLength(const std::string& text) {
    int64_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++units;  // a lead byte starts a code point
        if (byte >= 0xF0) ++units;           // beyond the basic plane: a surrogate pair
    }
    return units;
}

}  // namespace dashboard
