#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/log/Debug.h"

namespace engine {

// Writes every line to a text file, keeping the previous run's file beside it as "<name>.old".
// Plain lines are buffered; warnings, errors, Flush and closing put everything on the disk.
class FileLogSink final : public ILogSink {
public:
    // Null, with the reason logged, when the file cannot be opened.
    static std::shared_ptr<FileLogSink> Open(const std::filesystem::path& file);

    void Write(const LogEntry& entry) override;
    void Flush();

private:
    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    explicit FileLogSink(std::unique_ptr<std::FILE, Closer> file) : m_File(std::move(file)) {}

    std::unique_ptr<std::FILE, Closer> m_File;  // the open log file (stdio locks each call)
};

}  // namespace engine
