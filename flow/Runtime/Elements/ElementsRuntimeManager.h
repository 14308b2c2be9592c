#pragma once

#include <vector>

#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// The live non-UI elements in the order of their activation.
class ElementsRuntimeManager {
public:
    static void AddElement(TravionElement* element);
    // The newest live element of the class, or none.
    static TravionElement* GetElement(const ElementType* type);
    // Removes the first occurrence.
    static void RemoveElement(TravionElement* element);
    static const std::vector<TravionElement*>& elementsRuntime();
};

}  // namespace Travion
