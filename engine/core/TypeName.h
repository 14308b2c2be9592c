#pragma once

#include <string>
#include <typeinfo>

namespace engine {

// The type's name with its namespaces joined by "." ("core.AudioManager").
std::string QualifiedTypeName(const std::type_info& type);
// The type's name without namespaces ("AudioManager").
std::string ShortTypeName(const std::type_info& type);

}  // namespace engine
