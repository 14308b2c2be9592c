/*
 * Turns compiler type names into dotted readable ones; the short form is cut from the qualified
 * form.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string QualifiedTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw name when demangling fails.
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
        } else {
            dotted += name[i];
        }
    }
    return dotted;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = QualifiedTypeName(type);
    const size_t template_start = name.find('<');
    // Searching back from '<' ignores dots inside template arguments: "a.Box<b.C>" gives
    // "Box<b.C>".
    const size_t dot = name.rfind('.', template_start);
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace engine
