#pragma once

#include <memory>
#include <string>

#include "engine/core/DataAsset.h"

namespace engine {
class Font;
class Material;
}  // namespace engine

namespace core {

// A font as the localised-asset tables name it: the typeface and the material texts get with it.
class FontAsset : public engine::DataAsset {
public:
    using engine::DataAsset::DataAsset;

    std::shared_ptr<engine::Font> font;    // the typeface
    engine::Material* material = nullptr;  // the font's own material; none keeps the text's
};

}  // namespace core
