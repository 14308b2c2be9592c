/*
 * Looks element assets up by exact class or by position, scanning in list order and skipping empty
 * references.
 */
#include "flow/Runtime/Elements/ElementCollection.h"

namespace Travion {

TravionElement* ElementCollection::GetElement(const ElementType* type) const {
    for (const auto& entry : elements) {
        TravionElement* element = entry.Get();
        // The first match decides: if it is excluded from the build the answer is null, even when
        // a later entry has the same class.
        if (element && element->elementType == type) return element->includeInBuild ? element : nullptr;
    }
    return nullptr;
}

bool ElementCollection::TryGetElement(const ElementType* type, TravionElement*& element) const {
    element = GetElement(type);
    return element != nullptr;
}

TravionElement* ElementCollection::GetIndex(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= elements.size()) return nullptr;
    return elements[static_cast<size_t>(i)].Get();
}

}  // namespace Travion
