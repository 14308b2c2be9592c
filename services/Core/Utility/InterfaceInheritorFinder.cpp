/*
 * Searches the registry once per interface name and answers from the cache afterwards. Empty
 * results are cached too, so a type registered after the first search stays unseen until
 * ClearCache.
 */
#include "services/Core/Utility/InterfaceInheritorFinder.h"

namespace Morvik {

std::vector<engine::TypeInfo> InterfaceInheritorFinder::FindAllInheritorsOf(
    const std::string& interfaceType) {
    auto cached = _typeCache.find(interfaceType);
    if (cached != _typeCache.end()) return cached->second;
    std::vector<engine::TypeInfo> found;
    for (const engine::TypeInfo* type : engine::TypeRegistry::ImplementersOf(interfaceType))
        if (type->fullName != interfaceType) found.push_back(*type);
    _typeCache[interfaceType] = found;
    return found;
}

void InterfaceInheritorFinder::ClearCache() {
    _typeCache.clear();
}

}  // namespace Morvik
