#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace race {

// One mesh of a car body with its mesh per body level; entries 0, 1 and 2 of a body's list also carry the
// wheel anchors for body levels 1, 2 and 3.
struct MeshContainer {
    engine::Ref<engine::MeshRenderer> mesh;      // the renderer
    engine::Ref<engine::MeshFilter> meshFilter;  // its mesh slot
    engine::Ref<engine::Mesh> meshLevel1;        // mesh at body level 1
    engine::Ref<engine::Mesh> meshLevel2;        // mesh at body level 2
    engine::Ref<engine::Mesh> meshLevel3;        // mesh at body level 3
    engine::Vector3 forwardWheel;                // front wheel anchor, local
    engine::Vector3 backWheel;                   // back wheel anchor, local
};

}  // namespace race
