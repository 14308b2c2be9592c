/*
 * Sorts a large mesh's triangles into a flat grid of square cells, so that a short segment is
 * checked only against triangles near it. Build ranks the triangles by the tree's leaf order,
 * widens their boxes and fills the cell lists; Cast gathers the triangles from the cells under the
 * segment's box and hands them over by rank. Both map boxes to cells through CellsOf, so a
 * triangle box and a segment box that overlap share a cell. A null from Build or a false from Cast
 * leaves the work to the tree. Casts share the scratch list m_Found, so one grid serves one cast
 * at a time.
 */
#include "engine/physics/TriangleRayGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr size_t kFewestTriangles = 256;  // a smaller mesh walks its tree
constexpr int64_t kMostCastCells = 16;    // a longer ray walks the tree
// Bullet accepts a point a little outside an edge; boxes are widened well past that.
constexpr btScalar kBoxMargin = 0.05f;

}  // namespace

std::unique_ptr<TriangleRayGrid> TriangleRayGrid::Build(std::span<const btVector3> corners,
                                                        btBvhTriangleMeshShape& whole) {
    const size_t triangles = corners.size() / 3;
    if (triangles < kFewestTriangles) return nullptr;
    auto grid = std::unique_ptr<TriangleRayGrid>(new TriangleRayGrid);
    TriangleRayGrid& g = *grid;
    g.m_Corners.assign(corners.begin(), corners.begin() + static_cast<std::ptrdiff_t>(triangles * 3));

    // The tree's walk meets its leaves in the order of its node array, whose first leaves are the tree's.
    g.m_Ranks.assign(triangles, 0);
    const auto& nodes = whole.getOptimizedBvh()->getQuantizedNodeArray();
    uint32_t next = 0;
    // Stopping once every rank is handed out keeps later array entries from replacing a rank
    // already given.
    for (int i = 0; i < nodes.size() && next < triangles; ++i)
        if (nodes[i].isLeafNode() && static_cast<size_t>(nodes[i].getTriangleIndex()) < triangles)
            g.m_Ranks[static_cast<size_t>(nodes[i].getTriangleIndex())] = next++;

    btVector3 lo = corners[0];
    btVector3 hi = lo;
    g.m_Boxes.reserve(triangles * 2);
    const btVector3 margin(kBoxMargin, kBoxMargin, kBoxMargin);
    for (size_t t = 0; t < triangles; ++t) {
        btVector3 boxLo = corners[3 * t];
        btVector3 boxHi = boxLo;
        for (size_t k = 1; k < 3; ++k) {
            boxLo.setMin(corners[3 * t + k]);
            boxHi.setMax(corners[3 * t + k]);
        }
        g.m_Boxes.push_back(boxLo - margin);
        g.m_Boxes.push_back(boxHi + margin);
        lo.setMin(boxLo - margin);
        hi.setMax(boxHi + margin);
    }
    const btVector3 extent = hi - lo;
    const int thin = extent.minAxis();
    // The thinnest axis is dropped: extents of 100, 5 and 80 give axes 0 and 2.
    g.m_Axes[0] = thin == 0 ? 1 : 0;
    g.m_Axes[1] = thin == 2 ? 1 : 2;
    g.m_Origin = lo;
    // About one cell per triangle over the mesh's spread.
    const btScalar area = std::max(extent[g.m_Axes[0]] * extent[g.m_Axes[1]], btScalar(1));
    // An extent of 200 by 50 with 400 triangles gives an area of 10000, a cell edge of 5 and 40 by
    // 10 cells. The floor of 1 keeps dense or tiny meshes from getting ever smaller cells.
    g.m_CellSize = std::max(std::sqrt(area / static_cast<btScalar>(triangles)), btScalar(1));
    for (int a = 0; a < 2; ++a)
        g.m_Cells[a] = std::max(1, static_cast<int32_t>(std::ceil(extent[g.m_Axes[a]] / g.m_CellSize)));

    // Each cell's triangles, in the tree's order.
    std::vector<uint32_t> byRank(triangles);
    // Inverts the ranks. Filling the cells in this order leaves each cell's list already sorted by
    // rank.
    for (size_t t = 0; t < triangles; ++t) byRank[g.m_Ranks[t]] = static_cast<uint32_t>(t);
    const size_t cellCount = static_cast<size_t>(g.m_Cells[0]) * static_cast<size_t>(g.m_Cells[1]);
    std::vector<uint32_t> counts(cellCount + 1, 0);
    // The first pass counts entries per cell, one slot up; the second writes them, using
    // counts[cell] as the cell's write cursor.
    for (int pass = 0; pass < 2; ++pass) {
        for (uint32_t t : byRank) {
            const CellRange r = g.CellsOf(g.m_Boxes[2 * t], g.m_Boxes[2 * t + 1]);
            for (int32_t v = r.lo[1]; v <= r.hi[1]; ++v)
                for (int32_t u = r.lo[0]; u <= r.hi[0]; ++u) {
                    const size_t cell =
                        static_cast<size_t>(v) * static_cast<size_t>(g.m_Cells[0]) + static_cast<size_t>(u);
                    if (pass == 0) {
                        ++counts[cell + 1];
                    } else {
                        g.m_Entries[counts[cell]++] = t;
                    }
                }
        }
        if (pass == 0) {
            // Running sums turn sizes into starts: cells holding 2, 0 and 3 entries go from 0, 2,
            // 0, 3 to 0, 2, 2, 5. m_Starts takes its copy now because the second pass advances
            // counts.
            for (size_t c = 0; c < cellCount; ++c) counts[c + 1] += counts[c];
            g.m_Starts = counts;
            g.m_Entries.resize(counts[cellCount]);
        }
    }
    return grid;
}

TriangleRayGrid::CellRange TriangleRayGrid::CellsOf(const btVector3& lo, const btVector3& hi) const {
    CellRange r{};
    for (int a = 0; a < 2; ++a) {
        const int axis = m_Axes[a];
        const auto cell = [&](btScalar v) {
            const btScalar c = std::floor((v - m_Origin[axis]) / m_CellSize);
            // Clamped while still floating point, so a far coordinate cannot overflow the integer.
            // Points outside the grid fall into its border cells.
            return static_cast<int32_t>(std::clamp(c, btScalar(0), static_cast<btScalar>(m_Cells[a] - 1)));
        };
        r.lo[a] = cell(lo[axis]);
        r.hi[a] = cell(hi[axis]);
    }
    return r;
}

bool TriangleRayGrid::Cast(const btVector3& from, const btVector3& to, btTriangleCallback& callback) const {
    btVector3 lo = from;
    btVector3 hi = from;
    lo.setMin(to);
    hi.setMax(to);
    // Only a NaN differs from itself; one in lo or hi would pass through the clamp in CellsOf into
    // an integer conversion with no defined result.
    if (!(lo.x() == lo.x() && hi.x() == hi.x() && lo.y() == lo.y() && hi.y() == hi.y() && lo.z() == lo.z() &&
          hi.z() == hi.z()))
        return false;  // not a number: left to the tree
    const CellRange r = CellsOf(lo, hi);
    // Counts the whole rectangle of cells under the segment's box, not just those on its line: 3
    // by 6 makes 18 and is refused, 4 by 4 makes 16 and is cast.
    const int64_t cells = int64_t{r.hi[0] - r.lo[0] + 1} * int64_t{r.hi[1] - r.lo[1] + 1};
    if (cells > kMostCastCells) return false;
    m_Found.clear();
    for (int32_t v = r.lo[1]; v <= r.hi[1]; ++v)
        for (int32_t u = r.lo[0]; u <= r.hi[0]; ++u) {
            const size_t cell =
                static_cast<size_t>(v) * static_cast<size_t>(m_Cells[0]) + static_cast<size_t>(u);
            for (uint32_t e = m_Starts[cell]; e < m_Starts[cell + 1]; ++e) {
                const uint32_t t = m_Entries[e];
                const btVector3& boxLo = m_Boxes[2 * t];
                const btVector3& boxHi = m_Boxes[2 * t + 1];
                // Compares boxes on all three axes, including the one the grid ignores; the exact
                // triangle test is left to the callback.
                if (boxLo.x() <= hi.x() && boxHi.x() >= lo.x() && boxLo.y() <= hi.y() &&
                    boxHi.y() >= lo.y() && boxLo.z() <= hi.z() && boxHi.z() >= lo.z())
                    m_Found.push_back(t);
            }
        }
    if (cells > 1) {
        // A triangle reaching into several cells is found once in each. Ranks put its copies side
        // by side for unique to drop; a single cell needs neither step.
        std::sort(m_Found.begin(), m_Found.end(),
                  [this](uint32_t a, uint32_t b) { return m_Ranks[a] < m_Ranks[b]; });
        m_Found.erase(std::unique(m_Found.begin(), m_Found.end()), m_Found.end());
    }
    for (uint32_t t : m_Found) {
        btVector3 triangle[3] = {m_Corners[3 * t], m_Corners[3 * t + 1], m_Corners[3 * t + 2]};
        callback.processTriangle(triangle, 0, static_cast<int>(t));
    }
    return true;
}

}  // namespace engine
