#pragma once

#include <string>

#include "services/Core/Interface/IValidator.h"
#include "services/Core/Utility/TypeNames.h"

namespace Morvik {

// A check about T, named after T's short name.
template <class T>
class IValidatorT : public IValidator {
public:
    std::string Name() const override { return TypeNames::Short<T>(); }
};

}  // namespace Morvik
