#pragma once

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    Mesh* sharedMesh() const { return m_Mesh.Get(); }
    void SetSharedMesh(Mesh* mesh) { m_Mesh = mesh; }

private:
    Ref<Mesh> m_Mesh;  // the mesh asset
};

}  // namespace engine
