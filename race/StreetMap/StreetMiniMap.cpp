/*
 * Keeps a top-down camera above a moving target and draws the route as a line. Follow has to run
 * first: it copies the points, stores the target and sets the flag without which LateUpdate does
 * nothing.
 */
#include "race/StreetMap/StreetMiniMap.h"

#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"

namespace race {

using engine::Vector3;

namespace {
constexpr float kLookDown = 90.0f;  // the camera's pitch: straight down
}  // namespace

void StreetMiniMap::Follow(std::span<const RoadPoint> roadPoints, IMovementTransform* target) {
    if (engine::Transform* camera = _transformCamera.Get()) {
        // Once detached, the camera no longer moves with its former parent.
        camera->SetParent(nullptr, true);
        camera->SetLocalScale(Vector3::one());
    }
    _roadPoint.assign(roadPoints.begin(), roadPoints.end());
    _movementTransform = target;
    if (engine::LineRenderer* line = _roadRenderer.Get()) {
        std::vector<Vector3> positions;
        positions.reserve(_roadPoint.size());
        for (const RoadPoint& point : _roadPoint) positions.push_back(point.position);
        line->SetPositions(std::move(positions));
    }
    _isFollow = true;
}

void StreetMiniMap::LateUpdate() {
    if (!_isFollow) return;
    const IMovementTransform* target = _movementTransform.Get();
    engine::Transform* camera = _transformCamera.Get();
    if (!target || !camera) return;
    Vector3 position;
    Vector3 euler;
    target->GetTargetTransform(position, euler);
    // Only the car's yaw is used, so slopes do not tilt the map. A car at height 5 puts the camera
    // at 105.
    camera->SetPositionAndRotation(position + Vector3::up() * kCameraHeight,
                                   engine::Quaternion::Euler(kLookDown, euler.y, 0.0f));
}

void StreetMiniMap::OnDisableCamera() {
    _isFollow = false;
    // Follow took the camera out of its parent, so it has to be destroyed by itself.
    if (engine::Transform* camera = _transformCamera.Get()) engine::Object::Destroy(camera->gameObject());
}

}  // namespace race
