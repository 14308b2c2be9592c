/*
 * Holds a 4x4 transform as a plain value. A default matrix is all zeros, not the identity, so
 * start from identity() or one of the builders.
 */
#pragma once

#include <array>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

// Column-major 4x4 matrix; m[column][row] semantics through operator()(row, column).
struct Matrix4x4 {
    std::array<float, 16> m{};  // column-major storage

    static Matrix4x4 identity();
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Perspective(float fovDeg, float aspect, float zNear, float zFar);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    // Indices are not checked and must be 0 to 3. Row 1 of column 3 is m[13], so the translation
    // sits in m[12] to m[14].
    float operator()(int row, int column) const { return m[column * 4 + row]; }
    float& operator()(int row, int column) { return m[column * 4 + row]; }

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;   // with perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
};

}  // namespace engine
