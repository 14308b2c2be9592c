#pragma once

#include <filesystem>

namespace platform {

// Where the game keeps its files on this machine.
class DataFolders {
public:
    // Saves, logs and analytics: $RACER_DATA_DIR, else $XDG_DATA_HOME/racer, else ~/.local/share/racer.
    // Created on first use.
    static std::filesystem::path PersistentDataPath();
    // Read-only game data shipped with the build ($RACER_CONTENT_DIR, else the source tree's content/).
    static std::filesystem::path ContentPath();
};

}  // namespace platform
