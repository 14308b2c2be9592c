#pragma once

namespace engine {

// Where content sits inside a rectangle (text alignment, a layout group's child alignment).
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1 along an axis (0 horizontal: left to right; 1 vertical: top to bottom).
inline float AlignmentOnAxis(TextAnchor anchor, int axis) {
    const int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

}  // namespace engine
