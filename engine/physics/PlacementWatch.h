#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class Transform;

// Remembers the local placement of a transform and of each of its ancestors, which together decide its
// world placement, so that an unmoved transform is told apart without computing its world pose.
class PlacementWatch {
public:
    enum class Watched {
        Placement,        // position, rotation, scale and parents: the world pose and scale
        ScaleAndParents,  // scale and parents only: the world scale and the objects above
    };

    explicit PlacementWatch(Watched watched) : m_Watched(watched) {}

    // True while the transform, its ancestors and their watched local values are bit for bit those
    // remembered.
    bool Unchanged(const Transform& transform) const;
    void Remember(const Transform& transform);
    void Forget() { m_Levels.clear(); }

private:
    struct Level {
        const Transform* transform = nullptr;  // compared only, never read
        Vector3 position;                      // its local position
        Quaternion rotation;                   // its local rotation
        Vector3 scale;                         // its local scale
    };

    Watched m_Watched;            // what a change is
    std::vector<Level> m_Levels;  // the transform first, then each parent up to the root
};

}  // namespace engine
