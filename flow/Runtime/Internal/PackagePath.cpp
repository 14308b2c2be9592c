/*
 * Builds the flow's project paths as strings.
 */
#include "flow/Runtime/Internal/PackagePath.h"

#include "platform/DataFolders.h"

namespace Travion {

std::string PackagePath::ProjectFolderPath(PathType type) {
    if (type == PathType::FullPath) return (platform::DataFolders::ContentPath() / "Travion").string();
    return "Assets/Travion";
}

std::string PackagePath::ManagerPath(PathType type) {
    // AssetsPath gives "Assets/Travion/TravionManager.asset"; FullPath changes only the folder in
    // front.
    return ProjectFolderPath(type) + "/TravionManager.asset";
}

}  // namespace Travion
