#pragma once

#include <cstdint>

namespace race {

// A car's position on the road as other race parts read it.
class IVehicleRoadIndex {
public:
    virtual ~IVehicleRoadIndex() = default;
    // The first road point of the segment the car is on.
    virtual int32_t GetCurrentIndex() const = 0;
    // That point's progress in metres, 0 past the end of the road.
    virtual float GetRoadPointProgress() const = 0;
    // Distance driven along the track, in kilometres.
    virtual float GetDistanceDrive() const = 0;
};

}  // namespace race
