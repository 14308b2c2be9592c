#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// The game's layer names and which layer pairs never touch, read from a JSON table:
// {"layers": {"Road": 9, ...}, "ignore": [["Shield", "Obstacle"], ...]}.
class LayerTable {
public:
    // Names the layers and sets the pairs as ignored in the collision matrix. A malformed table is
    // refused before anything changes, with an error naming the source; the answer says whether the
    // whole table was applied.
    static bool Apply(std::string_view json, std::string_view source);
    static bool Load(const std::filesystem::path& file);
};

}  // namespace engine
