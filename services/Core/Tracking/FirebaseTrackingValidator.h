#pragma once

#include "services/Core/Interface/IFirebaseTracking.h"
#include "services/Core/Interface/IValidatorService.h"

namespace Morvik {

// Checks that an analytics sink is registered.
class FirebaseTrackingValidator : public IValidatorService<IFirebaseTracking> {
public:
    EValidatorLevel Level() const override { return EValidatorLevel::Error; }
};

}  // namespace Morvik
