/*
 * Maps points into a canvas's local space, whose origin is the canvas centre. Screen points are
 * first scaled from the reference resolution to the canvas size, then shifted by half that size;
 * viewport points are already fractions and need no resolution.
 */
#include "core/TweenAnimation/UIAnimationSystem.h"

#include "engine/log/Debug.h"

namespace core {

using engine::Vector2;
using engine::Vector3;

std::vector<Vector3> UIAnimationSystem::ScreenPointToLocalPoint(Vector2 referenceResolution,
                                                                Vector2 canvasRectSize,
                                                                std::span<const Vector3> screenPoints) {
    std::vector<Vector3> local;
    local.reserve(screenPoints.size());
    for (const Vector3& point : screenPoints)
        local.push_back(ScreenPointToLocalPoint(referenceResolution, canvasRectSize, point));
    return local;
}

Vector3 UIAnimationSystem::ScreenPointToLocalPoint(Vector2 referenceResolution, Vector2 canvasRectSize,
                                                   Vector3 screenPoint) {
    // Guards the divisions below. In a batch each point passes here, so a bad resolution logs once
    // per point and the result keeps its length.
    if (referenceResolution.x == 0.0f || referenceResolution.y == 0.0f) {
        engine::Debug::LogError("UIAnimationSystem: reference resolution without area");
        return {};
    }
    const float cw = canvasRectSize.x;
    const float ch = canvasRectSize.y;
    // With a reference width of 2000 and a canvas 1000 wide, x = 500 becomes 250 - 500 = -250.
    return {screenPoint.x * cw / referenceResolution.x - cw / 2.0f,
            screenPoint.y * ch / referenceResolution.y - ch / 2.0f, 0.0f};
}

Vector3 UIAnimationSystem::ViewportToLocalPoint(Vector2 canvasRectSize, Vector3 viewport) {
    // On a canvas 1000 wide, viewport x 0.75 gives 250 and 0.5 gives 0.
    return {canvasRectSize.x * (viewport.x - 0.5f), canvasRectSize.y * (viewport.y - 0.5f), 0.0f};
}

}  // namespace core
