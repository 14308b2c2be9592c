#pragma once

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"

namespace Morvik {

// The game's own script modules by role; only the main and the first-pass module are searched.
class PredefinedAssemblyUtil {
public:
    static constexpr const char* kMainModule = "main";
    static constexpr const char* kEditorModule = "editor";
    static constexpr const char* kEditorFirstPassModule = "editor-first-pass";
    static constexpr const char* kFirstPassModule = "first-pass";

    // Types of the main then the first-pass module, each in module order, that the interface is
    // assignable from (abstract classes and derived interfaces included; the interface itself not).
    static std::vector<engine::TypeInfo> GetTypes(const std::string& interfaceType);
};

}  // namespace Morvik
