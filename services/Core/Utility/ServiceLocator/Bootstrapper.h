#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Morvik {

class ServiceLocator;

// Turns the locator on its own object into a global or scene locator, exactly once.
class Bootstrapper : public engine::Component {
public:
    // The locator on this object (added when there is none), cached while it lives.
    ServiceLocator* Container();
    void BootstrapOnDemand();

    void Awake() override { BootstrapOnDemand(); }

protected:
    virtual void Bootstrap() = 0;

private:
    engine::Ref<ServiceLocator> container;  // cached locator of this object
    bool hasBeenBootstrapped = false;       // Bootstrap has run
};

}  // namespace Morvik
