/*
 * Arranges the active children on concentric arcs around the centre, filling the outermost ring
 * first in sibling order. CalculateRadial deals the children out to rings, lets Rebalance shift
 * them outwards, derives an angle step for each ring from the wanted spacing, and then places the
 * children one by one. The per-ring arrays are consumed during placement: each child lowers its
 * ring's count and moves its angle on.
 */
#include "core/Layout/RadialLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/RectTransform.h"

namespace core {

namespace {

bool IsPlaced(const engine::RectTransform* child) {
    return child && child->gameObject()->activeSelf();
}

}  // namespace

engine::RectTransform* RadialLayoutGroup::Rect() {
    if (!m_Rect) m_Rect = dynamic_cast<engine::RectTransform*>(transform());
    return m_Rect.Get();
}

// Finds the angle whose chord equals m_spacing: spacing 100 on radius 100 gives 2 * asin(0.5) = 60
// degrees. Smaller rings therefore get wider steps for the same spacing.
float RadialLayoutGroup::StepAngle(float radius) const {
    // A chord wider than the ring's diameter steps half a turn.
    return 2.0f * std::asin(engine::Mathf::Clamp(m_spacing / 2.0f / radius, -1.0f, 1.0f)) *
           engine::Mathf::Rad2Deg;
}

// Moves children outwards until each ring holds over m_OffsetMember more than the next one in.
// With an offset of 2, counts 4 and 3 become 5 and 2, where 2 + 2 < 5 ends the loop. The search
// restarts after each move because one move can upset a neighbouring pair.
void RadialLayoutGroup::Rebalance(std::vector<int32_t>& counts) const {
    const int32_t groups = static_cast<int32_t>(counts.size());
    if (groups <= 1) return;
    for (;;) {
        int32_t ring = -1;
        for (int32_t i = groups - 2; i >= 0; --i) {
            if (counts[i + 1] + m_OffsetMember >= counts[i]) {
                ring = i;
                break;
            }
        }
        if (ring < 0) return;
        --counts[ring + 1];
        ++counts[ring];
    }
}

void RadialLayoutGroup::CalculateRadial() {
    using P = engine::DrivenTransformProperties;
    engine::DrivenRectTransformTracker& tracker = drivenTracker();
    // Done before the early return, so a group left without children drives no rects.
    tracker.Clear();
    std::vector<engine::RectTransform*> children;
    for (engine::Transform* child : transform()->children()) {
        auto* rect = dynamic_cast<engine::RectTransform*>(child);
        if (IsPlaced(rect)) children.push_back(rect);
    }
    const int32_t members = static_cast<int32_t>(children.size());
    if (members == 0) return;

    const int32_t groups = std::max(m_MaxGroup, 1);
    std::vector<int32_t> counts(groups, 0);
    // Deals the children out in turn, outer ring first: 7 over 3 rings gives 3, 2 and 2.
    for (int32_t i = 0; i < members; ++i) ++counts[i % groups];
    Rebalance(counts);

    const float outer = m_distanceToCenter;
    std::vector<float> step(groups);
    std::vector<float> angle(groups);
    for (int32_t i = 0; i < groups; ++i) {
        step[i] = StepAngle(outer - m_OffsetDistance * static_cast<float>(i));
        // Half the arc is added because placement runs towards smaller angles: 3 children at a
        // step of 60 around 90 degrees land on 150, 90 and 30.
        angle[i] = m_startAngle + step[i] * static_cast<float>(counts[i] - 1) / 2.0f;
    }
    float radius = outer;
    if (std::count_if(counts.begin(), counts.end(), [](int32_t c) { return c > 0; }) == 1) {
        // A lone ring sits midway through the depth of the rings: outer 100, ring distance 20 and
        // 2 rings give (100 + 60) / 2 = 80. Its step and first angle must be computed again for
        // that radius.
        radius = (outer + (outer - m_OffsetDistance * static_cast<float>(groups))) / 2.0f;
        step[0] = StepAngle(radius);
        angle[0] = m_startAngle + step[0] * static_cast<float>(counts[0] - 1) / 2.0f;
    }

    float highest = std::numeric_limits<float>::lowest();
    float lowest = std::numeric_limits<float>::max();
    int32_t ring = 0;
    for (engine::RectTransform* child : children) {
        if (ring >= groups) break;
        tracker.Add(this, child,
                    P::AnchoredPositionX | P::AnchoredPositionY | P::AnchorMinX | P::AnchorMinY |
                        P::AnchorMaxX | P::AnchorMaxY | P::PivotX | P::PivotY);
        const float theta = angle[ring];
        const float distance = radius - m_OffsetDistance * static_cast<float>(ring);
        const float rad = theta * engine::Mathf::Deg2Rad;
        child->SetLocalPosition({std::cos(rad) * distance, std::sin(rad) * distance, 0.0f});
        // At 90 degrees, straight above the centre, a child stays upright; elsewhere it tilts
        // along the arc.
        child->SetLocalRotation(m_childTurnToCenter ? engine::Quaternion::Euler(0.0f, 0.0f, theta - 90.0f)
                                                    : engine::Quaternion::identity());
        child->SetPivot({0.5f, 0.5f});
        child->SetAnchorMin({0.5f, 0.5f});
        child->SetAnchorMax({0.5f, 0.5f});
        // Read only after the anchors are centred, since the anchored position is measured from
        // them.
        const float y = child->anchoredPosition().y;
        highest = std::max(highest, y);
        lowest = std::min(lowest, y);
        angle[ring] -= step[ring];
        // The ring's last child moves placement on to the next ring.
        if (counts[ring]-- <= 1) ++ring;
    }

    if (childAlignment() == engine::TextAnchor::MiddleCenter) {
        // Moves the group itself so that the children's vertical middle lands on its anchor: with
        // children between y 40 and 100 it goes to y -70. Its x is set to 0.
        if (engine::RectTransform* own = Rect()) own->SetAnchoredPosition({0.0f, -(highest + lowest) / 2.0f});
    }
}

}  // namespace core
