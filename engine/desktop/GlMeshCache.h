#pragma once

#include <cstdint>
#include <unordered_map>

namespace engine {

class Mesh;

// A mesh's vertex array on the GPU: position, normal and colour per vertex, indexed triangles.
struct GpuMesh {
    uint32_t vertexArray = 0;   // VAO
    uint32_t vertexBuffer = 0;  // VBO
    uint32_t indexBuffer = 0;   // EBO
    int32_t indexCount = 0;     // three per triangle
    bool hasNormals = false;    // the mesh brought normals
    bool hasColors = false;     // the mesh brought vertex colours
};

// Meshes uploaded once and again whenever their data changes (the game rebuilds road meshes);
// entries of meshes no longer drawn are freed at the end of the frame.
class GlMeshCache {
public:
    GlMeshCache() = default;
    ~GlMeshCache();
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    // The uploaded mesh, or null when it has no triangles.
    const GpuMesh* Get(const Mesh& mesh);
    void EndFrame();

private:
    struct Entry {
        GpuMesh gpu;           // GL objects
        uint64_t version = 0;  // of the mesh data uploaded
        bool used = false;     // asked for this frame
    };
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    static void Free(GpuMesh& gpu);

    std::unordered_map<int32_t, Entry> m_Entries;  // by mesh instance id
};

}  // namespace engine
