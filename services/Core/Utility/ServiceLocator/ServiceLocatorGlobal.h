#pragma once

#include "services/Core/Utility/ServiceLocator/Bootstrapper.h"

namespace Morvik {

// Makes its object's locator the global one.
class ServiceLocatorGlobal : public Bootstrapper {
public:
    bool keepAcrossScenes = true;  // the locator's object survives scene loads

protected:
    void Bootstrap() override;
};

}  // namespace Morvik
