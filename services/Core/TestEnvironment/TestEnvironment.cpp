/*
 * Asks the global locator for the environment service on every call, so a service registered later
 * is picked up.
 */
#include "services/Core/TestEnvironment/TestEnvironment.h"

#include "services/Core/TestEnvironment/ITestEnvironment.h"

namespace Morvik {

bool TestEnvironment::IsTestEnvironment() {
    ITestEnvironment* environment = nullptr;
    ServiceLocator* global = ServiceLocator::Global();
    // The order matters: TryGet fills the pointer that the last test dereferences.
    return global && global->TryGet(environment) && environment->IsTestEnvironment();
}

}  // namespace Morvik
