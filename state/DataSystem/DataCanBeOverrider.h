#pragma once

#include "core/GameUtilities/ResidentDataAsset.h"
#include "state/DataSystem/IDataCanBeOverrider.h"

namespace state {

// A resident data asset whose values remote configuration may override.
class DataCanBeOverrider : public core::ResidentDataAsset, public IDataCanBeOverrider {
public:
    using core::ResidentDataAsset::ResidentDataAsset;
};

}  // namespace state
