/*
 * Collects copies of the types in two modules that can be assigned to the interface, main module
 * first. Nothing is cached, so each call sees the registry as it stands.
 */
#include "services/Core/Utility/PredefinedAssemblyUtil.h"

namespace Morvik {

std::vector<engine::TypeInfo> PredefinedAssemblyUtil::GetTypes(const std::string& interfaceType) {
    std::vector<engine::TypeInfo> types;
    for (const char* module : {kMainModule, kFirstPassModule}) {
        for (const engine::TypeInfo* type : engine::TypeRegistry::TypesOf(module)) {
            // The interface's own entry is left out by name.
            if (type->fullName != interfaceType &&
                engine::TypeRegistry::IsAssignableFrom(interfaceType, type->fullName))
                types.push_back(*type);
        }
    }
    return types;
}

}  // namespace Morvik
