/*
 * Hands the object's locator to ConfigureAsGlobal with the keepAcrossScenes flag, or does nothing
 * without one.
 */
#include "services/Core/Utility/ServiceLocator/ServiceLocatorGlobal.h"

#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"

namespace Morvik {

void ServiceLocatorGlobal::Bootstrap() {
    if (ServiceLocator* locator = Container()) locator->ConfigureAsGlobal(keepAcrossScenes);
}

}  // namespace Morvik
