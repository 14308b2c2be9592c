/*
 * Switches renderer groups as the camera passes through a sphere, moving one way from None through
 * Enter to Exit. CheckActive compares against the local position stored by Awake, so Awake must
 * run first.
 */
#include "race/Triggers/Occluder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "race/Triggers/SplineSnap.h"

namespace race {

void Occluder::Awake() {
    position = transform()->localPosition();
}

void Occluder::CheckActive(engine::Vector3 cameraPosition) {
    // Squared distances avoid a root; the strict test means a zero radius is never entered.
    const bool inside = (cameraPosition - position).sqrMagnitude() < radius * radius;
    if (inside && state == State::None) {
        state = State::Enter;
        Switch(onEnterRenderers, onEnterEnabled);
    } else if (!inside && state == State::Enter) {
        state = State::Exit;
        Switch(onExitRenderers, onExitEnabled);
    }
}

void Occluder::Snap() {
    if (!engine::GameObject::FindObjectOfType<engine::Spline>()) return;
    const SnapResult result = SplineSnap::Snap(transform()->position());
    transform()->SetPositionAndRotation(result.position, result.rotation);
}

void Occluder::Switch(const std::vector<engine::Ref<engine::Renderer>>& renderers, bool enabled) {
    // Renderers destroyed since they were assigned are skipped.
    for (const engine::Ref<engine::Renderer>& renderer : renderers)
        if (engine::Renderer* alive = renderer.Get()) alive->SetEnabled(enabled);
}

}  // namespace race
