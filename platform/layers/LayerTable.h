#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The game's layer names and the layer pairs that never touch, from a settings file:
// {"layers": {"Road": 9, ...}, "ignore": [["Shield", "Obstacle"], ...]}.
class LayerTable {
public:
    // Names the layers and ignores the pairs in the collision matrix; an entry that is wrong is logged and
    // skipped. False when there is no table to read.
    static bool Load(const std::filesystem::path& file);
    static bool Apply(std::string_view json, std::string source);
};

}  // namespace platform
