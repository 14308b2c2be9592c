/*
 * Keeps one process-wide list of running elements, reached by all methods through List(). Adding
 * appends, so list order is activation order, and the same element can appear more than once.
 */
#include "flow/Runtime/Elements/ElementsRuntimeManager.h"

#include <algorithm>

#include "engine/core/ResettableState.h"

namespace Travion {
namespace {

struct RuntimeElements {
    std::vector<TravionElement*> list;  // the running elements
};

std::vector<TravionElement*>& List() {
    return engine::ResettableState<RuntimeElements>().list;
}

}  // namespace

void ElementsRuntimeManager::AddElement(TravionElement* element) {
    List().push_back(element);
}

TravionElement* ElementsRuntimeManager::GetElement(const ElementType* type) {
    auto& list = List();
    // Walks from the back so that the newest element wins: with A1, B, A2 in the list, asking for
    // A's class gives A2.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if ((*it)->elementType == type) return *it;
    return nullptr;
}

void ElementsRuntimeManager::RemoveElement(TravionElement* element) {
    auto& list = List();
    auto it = std::find(list.begin(), list.end(), element);
    if (it != list.end()) list.erase(it);
}

// This is the live list, not a copy: adding or removing an element while iterating over it
// invalidates the iterators.
const std::vector<TravionElement*>& ElementsRuntimeManager::elementsRuntime() {
    return List();
}

}  // namespace Travion
