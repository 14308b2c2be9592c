/*
 * Keeps one set of GL buffers per mesh instance and refills it when the mesh's version changes.
 * Get marks an entry as used, and EndFrame frees the unmarked entries and clears the marks for the
 * next frame. A mesh drawn in one frame and skipped in the next is therefore freed at the end of
 * the second. The GL context must be current for all of this, the destructor included.
 */
#include "engine/desktop/GlMeshCache.h"

#include <GL/glew.h>

#include <vector>

#include "engine/render/Mesh.h"

namespace engine {

namespace {
constexpr int kFloatsPerVertex = 10;  // position 3, normal 3, colour 4

}  // namespace

GlMeshCache::~GlMeshCache() {
    for (auto& [id, entry] : m_Entries) Free(entry.gpu);
}

const GpuMesh* GlMeshCache::Get(const Mesh& mesh) {
    // An emptied mesh is not marked as used, so its old buffers go at the next EndFrame.
    if (mesh.triangles().empty() || mesh.vertices().empty()) return nullptr;
    Entry& entry = m_Entries[mesh.GetInstanceID()];
    entry.used = true;
    if (entry.gpu.vertexArray == 0 || entry.version != mesh.version()) {
        Upload(mesh, entry.gpu);
        entry.version = mesh.version();
    }
    // The map does not move its elements on insertion, so this pointer holds until EndFrame erases
    // the entry.
    return &entry.gpu;
}

void GlMeshCache::EndFrame() {
    for (auto it = m_Entries.begin(); it != m_Entries.end();) {
        if (!it->second.used) {
            Free(it->second.gpu);
            it = m_Entries.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const auto& positions = mesh.vertices();
    const auto& normals = mesh.normals();
    const auto& colors = mesh.colors();
    // An array whose length differs from the positions is ignored as a whole, so the loop below
    // never reads past its end.
    gpu.hasNormals = normals.size() == positions.size();
    gpu.hasColors = colors.size() == positions.size();
    std::vector<float> data;
    data.reserve(positions.size() * kFloatsPerVertex);
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 n = gpu.hasNormals ? normals[i] : Vector3::up();
        const Color c = gpu.hasColors ? colors[i] : Color::white();
        data.insert(data.end(),
                    {positions[i].x, positions[i].y, positions[i].z, n.x, n.y, n.z, c.r, c.g, c.b, c.a});
    }
    // A repeated upload keeps the GL names and replaces only the contents.
    if (gpu.vertexArray == 0) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
    }
    glBindVertexArray(gpu.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // The vertex array records the index buffer binding, so this must happen while it is bound,
    // and it is unbound before anything else can alter it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
    const auto& triangles = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int32_t)),
                 triangles.data(), GL_STATIC_DRAW);
    // 10 floats make 40 bytes per vertex, with the normal at byte 12 and the colour at byte 24.
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    glBindVertexArray(0);
    gpu.indexCount = static_cast<int32_t>(triangles.size());
}

void GlMeshCache::Free(GpuMesh& gpu) {
    if (gpu.vertexArray == 0) return;
    glDeleteVertexArrays(1, &gpu.vertexArray);
    glDeleteBuffers(1, &gpu.vertexBuffer);
    glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

}  // namespace engine
