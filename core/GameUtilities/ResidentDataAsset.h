#pragma once

#include "engine/core/DataAsset.h"

namespace core {

// A data asset that, once enabled, stays loaded for the whole run with all the state it holds.
class ResidentDataAsset : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;
    void OnEnable() override { OnObjectEnabled(); }
    virtual void OnObjectEnabled() { SetNeverUnload(true); }
};

}  // namespace core
