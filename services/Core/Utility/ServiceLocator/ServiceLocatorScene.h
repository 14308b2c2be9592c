#pragma once

#include "services/Core/Utility/ServiceLocator/Bootstrapper.h"

namespace Morvik {

// Makes its object's locator the locator of its scene.
class ServiceLocatorScene : public Bootstrapper {
protected:
    void Bootstrap() override;
};

}  // namespace Morvik
