#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Renderer.h"

namespace engine {

// A polyline drawn with a width and colour that run from start to end.
class LineRenderer : public Renderer {
public:
    int32_t positionCount() const { return static_cast<int32_t>(m_Positions.size()); }
    // Grows with points at the origin or drops points from the end.
    void SetPositionCount(int32_t count);
    // The point at an index, or zero (with an error) out of range.
    Vector3 GetPosition(int32_t index) const;
    // False (with an error) out of range.
    bool SetPosition(int32_t index, Vector3 position);
    const std::vector<Vector3>& positions() const { return m_Positions; }
    void SetPositions(std::vector<Vector3> positions) { m_Positions = std::move(positions); }
    // Points in world space: as stored, or through the transform when not in world space.
    std::vector<Vector3> WorldPositions() const;

    float startWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float endWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    float widthMultiplier() const { return m_WidthMultiplier; }
    void SetWidthMultiplier(float multiplier) { m_WidthMultiplier = multiplier; }
    // The width at a fraction t of the line (0 start, 1 end).
    float WidthAt(float t) const;
    Color startColor() const { return m_StartColor; }
    void SetStartColor(Color color) { m_StartColor = color; }
    Color endColor() const { return m_EndColor; }
    void SetEndColor(Color color) { m_EndColor = color; }
    bool loop() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }
    bool useWorldSpace() const { return m_UseWorldSpace; }
    void SetUseWorldSpace(bool world) { m_UseWorldSpace = world; }

private:
    std::vector<Vector3> m_Positions;     // the points
    float m_StartWidth = 1.0f;            // width at the first point
    float m_EndWidth = 1.0f;              // width at the last point
    float m_WidthMultiplier = 1.0f;       // scales both widths
    Color m_StartColor = Color::white();  // colour at the first point
    Color m_EndColor = Color::white();    // colour at the last point
    bool m_Loop = false;                  // joins the last point to the first
    bool m_UseWorldSpace = true;          // points are world positions
};

}  // namespace engine
