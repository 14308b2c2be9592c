#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace race {

// Draws one material of this object's renderer in its own colour through the renderer's property block
// for that material; the shared material stays as it is.
class MaterialColorControl : public engine::Component {
public:
    void Start() override;

    // ------------------------------------------------------------------ set in the template
    int32_t materialIndex = 0;        // the renderer's material slot
    std::string property = "_Color";  // the colour property written
    engine::Color color = engine::Color::white();
};

}  // namespace race
