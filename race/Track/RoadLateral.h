#pragma once

namespace race {

// One cross-section shape of the road.
struct RoadLateral {
    float maxOffset = 0.0f;          // half width of the road
    float radius = 0.0f;             // above 0: a tube of this radius around the road points
    float keyGenerateOffset = 0.0f;  // margin placed items keep from the edge
    float falloutBias = 0.0f;        // added to a car's height above the road in the fall-out test
};

}  // namespace race
