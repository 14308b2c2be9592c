/*
 * Shows a car's health as a number, a tint and particle effects. Awake sizes the warning to its
 * parent rectangle, and OnEnable and OnDisable open and close the subscription through which
 * OnHeartChange gets its values. A value of 1 or more winds the warning down, while a lower one
 * plays the hit effect and the warning afresh.
 */
#include "race/Street/CarHeartUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/EventChannels/Channels.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/Services.h"
#include "platform/haptics/IHaptics.h"

namespace race {
namespace {

// Stopped and cleared, so the next play starts from the beginning.
void Restart(engine::ParticleSystem& system) {
    system.Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace

void CarHeartUI::Awake() {
    engine::ParticleSystem* warning = warningFullUI.Get();
    if (!warning) return;
    warning->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (const auto* parent = dynamic_cast<const engine::RectTransform*>(warning->transform()->parent())) {
        const engine::Vector2 size = parent->rect().size();
        // Separate axes are switched on so that width and height can differ. With a parent that is
        // not a RectTransform the sizes stay as they were.
        warning->main().startSize3D = true;
        warning->main().startSizeX = size.x;
        warning->main().startSizeY = size.y;
    }
}

void CarHeartUI::OnEnable() {
    if (heartChangeChannel) heartChangeChannel->OnEventRaised.Add(this, &CarHeartUI::OnHeartChange);
}

void CarHeartUI::OnDisable() {
    if (heartChangeChannel) heartChangeChannel->OnEventRaised.Remove(this, &CarHeartUI::OnHeartChange);
}

void CarHeartUI::OnHeartChange(float heart) {
    const engine::Color color = gradientColor.Evaluate(heart);
    if (engine::Text* text = heartText.Get()) {
        const float percent = std::nearbyint(heart * 100.0f);
        // The finite test is needed because NaN passes through clamp and its cast to int is
        // undefined. A health of 0.256 gives 25.6 and shows 26.
        text->SetText(std::to_string(std::isfinite(percent) ? static_cast<int>(std::clamp(percent, 0.0f, 100.0f)) : 0));
        text->SetColor(color);
    }
    if (engine::Image* image = heartImage.Get()) image->SetColor(color);
    engine::ParticleSystem* warning = warningFullUI.Get();
    if (heart >= 1.0f) {
        if (warning) {
            warning->Stop();
            warning->main().loop = false;
        }
        return;
    }
    // Health is not compared with the last value, so a rise that stays below 1 also counts as a
    // hit.
    platform::Services::Haptics().Pulse(platform::HapticStrength::Medium);
    if (engine::ParticleSystem* hit = hitEffect.Get()) {
        Restart(*hit);
        hit->Play();
    }
    if (!warning) return;
    Restart(*warning);
    // Once set, loop stays on until a health of 1 or more clears it above.
    if (heart <= kLoopWarningHealth) warning->main().loop = true;
    warning->Play();
}

}  // namespace race
