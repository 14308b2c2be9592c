#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Gradient.h"

namespace core {
class FloatEventChannelSO;
}

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace race {

// The street HUD's health: its percentage and colour, a hit flash and a pulse at every loss, and a
// warning over the screen that keeps looping once health is nearly gone.
class CarHeartUI : public engine::Component {
public:
    static constexpr float kLoopWarningHealth = 0.1f;  // at or below: the warning loops

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // A new health, 0 to 1.
    void OnHeartChange(float heart);

    // ------------------------------------------------------------------ set in the editor
    core::FloatEventChannelSO* heartChangeChannel = nullptr;
    engine::Ref<engine::Text> heartText;
    engine::Ref<engine::Image> heartImage;
    engine::Gradient gradientColor;  // over health 0 to 1
    engine::Ref<engine::ParticleSystem> hitEffect;
    engine::Ref<engine::ParticleSystem> warningFullUI;  // covers its parent rectangle
};

}  // namespace race
