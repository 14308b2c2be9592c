#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/LayoutGroup.h"

namespace core {

// Arranges the active children on concentric arcs: ring 0 is the outermost, each further ring sits
// m_OffsetDistance closer to the centre and holds at least m_OffsetMember members fewer than the ring
// outside it.
class RadialLayoutGroup : public engine::LayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalculateRadial(); }
    void CalculateLayoutInputVertical() override { CalculateRadial(); }
    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    bool m_childTurnToCenter = true;  // each child's up side faces away from the centre
    float m_distanceToCenter = 1800;  // radius of the outermost ring
    float m_startAngle = 60;          // centre angle of each ring's arc, degrees
    int32_t m_MaxGroup = 1;           // number of rings
    float m_spacing = 0;              // chord between neighbours on a ring
    float m_OffsetDistance = 0;       // radius step between rings
    int32_t m_OffsetMember = 0;       // members a ring has more than the next inner one

private:
    void CalculateRadial();
    // Moves members outwards until every ring holds more than the next inner ring plus the offset.
    void Rebalance(std::vector<int32_t>& counts) const;
    // The arc step, in degrees, between neighbours on a ring of the radius.
    float StepAngle(float radius) const;
    engine::RectTransform* Rect();

    engine::Ref<engine::RectTransform> m_Rect;  // own rectangle, fetched on first need
};

}  // namespace core
