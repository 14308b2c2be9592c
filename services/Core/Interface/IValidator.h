#pragma once

#include <string>

#include "services/Core/Interface/EValidatorLevel.h"

namespace Morvik {

// A self-check the SDK debug canvas lists.
class IValidator {
public:
    virtual ~IValidator() = default;
    virtual EValidatorLevel Level() const = 0;
    virtual std::string Name() const = 0;
    virtual bool IsValid() const = 0;
};

}  // namespace Morvik
