#pragma once

#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "race/Movement/IMovementTransform.h"
#include "race/Track/RoadPoint.h"

namespace race {

// The street HUD's mini map: a top-down camera over a line drawing of the route that turns with the car.
class StreetMiniMap : public engine::Component {
public:
    static constexpr float kCameraHeight = 100.0f;  // metres above the car

    // Detaches the camera, draws the route and starts following the target.
    void Follow(std::span<const RoadPoint> roadPoints, IMovementTransform* target);
    // Stops following and destroys the camera: the mini map works once per screen.
    void OnDisableCamera();

    void LateUpdate() override;

    engine::Ref<engine::Transform> _transformCamera;         // the mini map's camera
    engine::Ref<engine::LineRenderer> _roadRenderer;         // draws the route
    std::vector<RoadPoint> _roadPoint;                       // the route
    bool _isFollow = false;                                  // following the target
    engine::Ref<IMovementTransform> _movementTransform;      // the player's movement
};

}  // namespace race
