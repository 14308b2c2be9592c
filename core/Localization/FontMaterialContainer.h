#pragma once

#include <vector>

#include "engine/core/DataAsset.h"

namespace engine {
class Material;
}

namespace core {

// The materials texts in one locale's font may use; each carries the float "_MaterialID" that names its
// look across fonts.
class FontMaterialContainer : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    std::vector<engine::Material*> materialPreset;  // looked through in order
};

}  // namespace core
