/*
 * Subscribes the entries to their element's events on enable and unsubscribes them on disable,
 * last entry first; without an element or its type both do nothing.
 */
#include "flow/Runtime/Observer/FlowEventListener.h"

namespace Travion {

void FlowEventListener::OnEnable() {
    if (!element || !element->elementType) return;
    for (auto it = delegates.rbegin(); it != delegates.rend(); ++it) (*it)->Register(*element->elementType);
}

void FlowEventListener::OnDisable() {
    if (!element || !element->elementType) return;
    for (auto it = delegates.rbegin(); it != delegates.rend(); ++it) (*it)->Unregister(*element->elementType);
}

}  // namespace Travion
