/*
 * Enters the object's locator under its scene's handle through ConfigureForScene, or does nothing
 * without one.
 */
#include "services/Core/Utility/ServiceLocator/ServiceLocatorScene.h"

#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"

namespace Morvik {

void ServiceLocatorScene::Bootstrap() {
    if (ServiceLocator* locator = Container()) locator->ConfigureForScene();
}

}  // namespace Morvik
