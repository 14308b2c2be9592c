#pragma once

#include "services/Core/Interface/IValidatorT.h"
#include "services/Core/Utility/ServiceLocator/ServiceLocator.h"

namespace Morvik {

// A check that the global locator holds a T; implementations supply only the level.
template <class T>
class IValidatorService : public IValidatorT<T> {
public:
    bool IsValid() const override {
        T* service = nullptr;
        ServiceLocator* global = ServiceLocator::Global();
        return global && global->TryGet(service);
    }
};

}  // namespace Morvik
