#pragma once

#include "services/Core/Interface/IRemoteConfig.h"
#include "services/Core/Interface/IValidatorService.h"

namespace Morvik {

// Checks that a remote-configuration source is registered.
class RemoteConfigValidator : public IValidatorService<IRemoteConfig> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

}  // namespace Morvik
