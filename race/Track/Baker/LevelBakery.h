#pragma once

#include <filesystem>
#include <ostream>
#include <vector>

namespace race {

// Bakes level source files and writes each baked file beside its source.
class LevelBakery {
public:
    // The level collection's lists, kept beside the levels.
    static constexpr const char* kCollectionFile = "collection.json";
    // The level sources of a folder (every .json that is neither a baked file nor the collection), sorted.
    static std::vector<std::filesystem::path> Sources(const std::filesystem::path& folder);
    // Bakes each source; a refused or unwritable one is reported to `errors` as "file: reason".
    // Answers whether every source was baked and written.
    static bool BakeAll(const std::vector<std::filesystem::path>& sources, std::ostream& errors);
};

}  // namespace race
