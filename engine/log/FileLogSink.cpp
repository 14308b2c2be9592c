/*
 * Writes log lines to a file that Open starts afresh after moving an existing one aside.
 */
#include "engine/log/FileLogSink.h"

#include <cerrno>
#include <system_error>

namespace engine {

std::shared_ptr<FileLogSink> FileLogSink::Open(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::exists(file, error)) {
        // Replaces an older ".old" file, so one earlier log is kept. A failed rename only warns:
        // the open below still goes ahead and empties the file.
        std::filesystem::rename(file, file.string() + ".old", error);
        if (error)
            Debug::LogWarning("Log: cannot keep the previous log " + file.string() + ": " + error.message());
    }
    std::unique_ptr<std::FILE, Closer> handle(std::fopen(file.c_str(), "w"));
    if (!handle) {
        Debug::LogError("Log: cannot write " + file.string() + ": " + std::generic_category().message(errno));
        return nullptr;
    }
    // The constructor is private and out of make_shared's reach, hence the plain new.
    return std::shared_ptr<FileLogSink>(new FileLogSink(std::move(handle)));
}

void FileLogSink::Write(const LogEntry& entry) {
    std::fprintf(m_File.get(), "%s%s\n", LogTypePrefix(entry.type), entry.message.c_str());
    if (!entry.stack.empty()) std::fprintf(m_File.get(), "%s\n", entry.stack.c_str());
    if (entry.type != LogType::Log) Flush();
}

void FileLogSink::Flush() {
    std::fflush(m_File.get());
}

}  // namespace engine
