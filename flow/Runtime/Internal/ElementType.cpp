/*
 * Holds the registry of element classes, filled by Register() and searched linearly by C++ type or
 * full name.
 */
#include "flow/Runtime/Internal/ElementType.h"

#include <vector>

namespace Travion {
namespace {

std::vector<std::unique_ptr<ElementType>>& Registered() {
    // Each descriptor has its own heap allocation, so the references handed out by Register() stay
    // valid when the vector grows and moves its pointers.
    static std::vector<std::unique_ptr<ElementType>> types;
    return types;
}

}  // namespace

const ElementType& ElementType::Register(ElementType type) {
    Registered().push_back(std::make_unique<ElementType>(std::move(type)));
    return *Registered().back();
}

const ElementType* ElementType::Find(std::type_index cppType) {
    for (const auto& type : Registered())
        if (type->cppType == cppType) return type.get();
    return nullptr;
}

const ElementType* ElementType::FindByName(const std::string& fullName) {
    for (const auto& type : Registered())
        if (type->fullName == fullName) return type.get();
    return nullptr;
}

}  // namespace Travion
