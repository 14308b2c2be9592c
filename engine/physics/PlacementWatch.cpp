/*
 * Tells whether a transform or something above it was moved, rescaled or reparented, by walking
 * the parent chain alongside the snapshot left by the last Remember.
 */
#include "engine/physics/PlacementWatch.h"

#include <cstring>
#include <type_traits>

#include "engine/core/Transform.h"

namespace engine {

namespace {

// Comparing bits lets a NaN match itself, while 0.0 and -0.0 count as different.
template <class T>
bool SameBits(const T& a, const T& b) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool PlacementWatch::Unchanged(const Transform& transform) const {
    size_t i = 0;
    for (const Transform* t = &transform; t; t = t->parent(), ++i) {
        if (i == m_Levels.size()) return false;
        const Level& level = m_Levels[i];
        if (level.transform != t || !SameBits(level.scale, t->localScale())) return false;
        if (m_Watched == Watched::ScaleAndParents) continue;
        if (!SameBits(level.position, t->localPosition()) || !SameBits(level.rotation, t->localRotation()))
            return false;
    }
    // Fewer ancestors than remembered is a change too: three levels stored but two walked gives
    // false.
    return i == m_Levels.size();
}

void PlacementWatch::Remember(const Transform& transform) {
    m_Levels.clear();
    for (const Transform* t = &transform; t; t = t->parent())
        m_Levels.push_back({t, t->localPosition(), t->localRotation(), t->localScale()});
}

}  // namespace engine
