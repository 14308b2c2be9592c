#pragma once

#include "services/Core/Interface/IValidatorT.h"
#include "services/Core/MorvikSetting.h"

namespace Morvik {

// The SDK settings asset loads from the resources.
class MorvikSettingValidator : public IValidatorT<MorvikSetting> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
    bool IsValid() const override { return MorvikSetting::Instance() != nullptr; }
};

}  // namespace Morvik
