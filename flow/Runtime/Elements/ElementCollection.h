#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "flow/Runtime/Elements/TravionElement.h"

namespace Travion {

// Every element asset of the game.
struct ElementCollection {
    std::vector<engine::Ref<TravionElement>> elements;  // in editor order

    // The first entry of exactly that class, only when it is included in the build.
    TravionElement* GetElement(const ElementType* type) const;
    bool TryGetElement(const ElementType* type, TravionElement*& element) const;
    // The entry at i, or none past the end.
    TravionElement* GetIndex(int i) const;
};

}  // namespace Travion
