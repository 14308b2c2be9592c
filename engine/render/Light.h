#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2, Area = 3 };
enum class LightShadows { None = 0, Hard = 1, Soft = 2 };

// A light source; headless it only holds its settings.
class Light : public Component {
public:
    LightType type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    Color color() const { return m_Color; }
    void SetColor(Color color) { m_Color = color; }
    float intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity < 0.0f ? 0.0f : intensity; }
    float range() const { return m_Range; }
    void SetRange(float range) { m_Range = range < 0.0f ? 0.0f : range; }
    float spotAngle() const { return m_SpotAngle; }
    void SetSpotAngle(float degrees) { m_SpotAngle = degrees; }
    LightShadows shadows() const { return m_Shadows; }
    void SetShadows(LightShadows shadows) { m_Shadows = shadows; }

private:
    LightType m_Type = LightType::Point;          // kind of light
    Color m_Color = Color::white();               // emitted colour
    float m_Intensity = 1.0f;                     // brightness
    float m_Range = 10.0f;                        // reach of point and spot lights
    float m_SpotAngle = 30.0f;                    // cone of spot lights, degrees
    LightShadows m_Shadows = LightShadows::None;  // shadow casting
};

}  // namespace engine
