#pragma once

#include "services/Core/Utility/Debugger/Debugger.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// Static access to a service interface in the global locator. Service interfaces derive from it with
// themselves as T, so `IAdService::Global()` reads as the SDK's callers expect.
template <class T>
class IGlobalService {
public:
    // The registered service, or none with the levelled error "<short name> is null!".
    static T* Global() {
        T* service = Find();
        if (!service) Debugger::LogError(TypeNames::Short<T>() + " is null!");
        return service;
    }
    // Whether the global locator holds a T; writes nothing.
    static bool Exist() { return Find() != nullptr; }
    static void Register(T* service) {
        if (ServiceLocator* locator = ServiceLocator::Global()) locator->Register<T>(service);
    }

protected:
    ~IGlobalService() = default;

private:
    static T* Find() {
        T* service = nullptr;
        if (ServiceLocator* locator = ServiceLocator::Global()) locator->TryGet(service);
        return service;
    }
};

}  // namespace Morvik
