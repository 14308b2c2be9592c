#pragma once

#include <string>

namespace Travion {

// Where the flow's project files live; the manager asset's key is the only path used at run time.
class PackagePath {
public:
    enum class PathType { AssetsPath = 0, FullPath = 1 };

    // "Assets/Travion", or the application's data folder + "/Travion".
    static std::string ProjectFolderPath(PathType type);
    // The manager asset's key in the keyed asset catalogue.
    static std::string ManagerPath(PathType type);
};

}  // namespace Travion
