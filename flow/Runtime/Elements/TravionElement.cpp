#include "flow/Runtime/Elements/TravionElement.h"

#include <typeinfo>

namespace Travion {

void TravionElement::OnEnable() {
    elementType = ElementType::Find(std::type_index(typeid(*this)));
    SetNeverUnload(true);  // keeps the instance and sorting order while no scene refers to the asset
}

std::string TravionElement::GetInfo() const {
    if (!elementType) return name();
    return elementType->nameSpace + "." + elementType->name;
}

}  // namespace Travion
