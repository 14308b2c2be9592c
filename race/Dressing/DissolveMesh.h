#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace race {

// After a delay, switches the renderer's own material to the dissolve shader, dissolves it over time
// and then destroys the object.
class DissolveMesh : public engine::Component {
public:
    static constexpr const char* kShader = "Custom/Dissolve";
    static constexpr const char* kDissolveTex = "_DissolveTex";
    static constexpr const char* kDissolveColor = "_DissolveColor";
    static constexpr const char* kDissolveThreshold = "_DissolveThreshold";

    void Start() override;

    // ------------------------------------------------------------------ set in the template
    engine::Ref<engine::Texture> dissolveTexture;  // the dissolve pattern
    engine::Color dissolveColor = engine::Color::red();
    float delayBeforeStart = 3.0f;  // scaled seconds before the dissolve begins
    float dissolveTime = 2.0f;      // scaled seconds for a full dissolve from 0 to 1

    // ------------------------------------------------------------------ state
    engine::Material* material = nullptr;  // the renderer's own material, once the dissolve begins
    float dissolveProgress = 0.3f;         // share dissolved; the object goes at 1

private:
    engine::Routine IEDissolve();
};

}  // namespace race
