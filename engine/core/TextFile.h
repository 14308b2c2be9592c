#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole file as text; none when it cannot be opened or read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace engine
