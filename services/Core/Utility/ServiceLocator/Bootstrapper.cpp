/*
 * Finds or adds the locator beside the bootstrapper and runs the subclass's Bootstrap at most
 * once, whether Awake or an earlier caller asks first.
 */
#include "services/Core/Utility/ServiceLocator/Bootstrapper.h"

#include "engine/core/GameObject.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"

namespace Morvik {

ServiceLocator* Bootstrapper::Container() {
    if (ServiceLocator* cached = container.Get()) return cached;
    ServiceLocator* found = GetComponent<ServiceLocator>();
    if (!found && gameObject()) found = gameObject()->AddComponent<ServiceLocator>();
    container = found;
    return found;
}

void Bootstrapper::BootstrapOnDemand() {
    if (hasBeenBootstrapped) return;
    // Set before the call, so a re-entrant request returns at once.
    hasBeenBootstrapped = true;
    Bootstrap();
}

}  // namespace Morvik
