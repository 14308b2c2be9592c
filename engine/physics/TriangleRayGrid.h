#pragma once
// Included only by the physics sources; Bullet stays out of every public header.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

// A grid over a large static triangle mesh, in the mesh's own frame, listing in each cell the triangles whose
// boxes reach into it: a short ray is handed the few triangles near it instead of walking the mesh's tree.
// Bullet's walk meets triangles in the order of its tree's leaves, and where two meet a ray at the same
// distance the first stays; the grid hands them over in that same order.
class TriangleRayGrid {
public:
    // A grid of the triangles (three corners each) of the whole mesh, or none for a mesh small enough to
    // walk.
    static std::unique_ptr<TriangleRayGrid> Build(std::span<const btVector3> corners,
                                                  btBvhTriangleMeshShape& whole);

    // Hands the callback every triangle the segment (in the mesh's frame) may cross, in the tree's order;
    // false, handing none, for a segment that crosses too many cells.
    bool Cast(const btVector3& from, const btVector3& to, btTriangleCallback& callback) const;

private:
    // Cells of the two axes the mesh spreads along, for a box.
    struct CellRange {
        int32_t lo[2];
        int32_t hi[2];
    };
    CellRange CellsOf(const btVector3& lo, const btVector3& hi) const;

    int m_Axes[2] = {0, 2};                 // the mesh's widest two axes
    btVector3 m_Origin;                     // the grid's low corner on those axes
    btScalar m_CellSize = 1;                // edge of a square cell
    int32_t m_Cells[2] = {1, 1};            // cells along each axis
    std::vector<uint32_t> m_Starts;         // each cell's first entry in m_Entries, and the end
    std::vector<uint32_t> m_Entries;        // triangle numbers of each cell in tree order
    std::vector<btVector3> m_Corners;       // three per triangle
    std::vector<btVector3> m_Boxes;         // low and high corner of each triangle's widened box
    std::vector<uint32_t> m_Ranks;          // each triangle's place among the tree's leaves
    mutable std::vector<uint32_t> m_Found;  // a cast's triangles, kept for their room
};

}  // namespace engine
