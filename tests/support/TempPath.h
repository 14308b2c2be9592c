#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

// A scratch path of this test process: ctest runs tests in parallel processes, so a fixed name would be shared.
inline std::filesystem::path ProcessTempPath(std::string_view name) {
    return std::filesystem::temp_directory_path() / (std::to_string(::getpid()) + "-" + std::string(name));
}
