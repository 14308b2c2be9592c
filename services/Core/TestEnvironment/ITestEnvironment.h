#pragma once

#include "services/Core/Utility/ServiceLocator/IGlobalService.h"

namespace Morvik {

// Answers whether the game runs in a test environment.
class ITestEnvironment : public IGlobalService<ITestEnvironment> {
public:
    virtual ~ITestEnvironment() = default;
    virtual bool IsTestEnvironment() const = 0;
};

}  // namespace Morvik
