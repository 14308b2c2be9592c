/*
 * Builds, multiplies and inverts 4x4 transforms that act on column vectors, so in a * b the matrix
 * b applies first. TRS yields a last row of (0, 0, 0, 1), and inverse looks for exactly that row
 * to take a shorter route through AffineInverse. Other matrices, such as perspective projections,
 * go through full elimination. Both routes report a matrix they can't invert by returning all
 * zeros.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::identity() {
    Matrix4x4 r;
    r(0, 0) = r(1, 1) = r(2, 2) = r(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 p, Quaternion q, Vector3 s) {
    // Each column is where a scaled axis lands after rotation, so points are scaled first, then
    // rotated, then moved by the last column.
    const Vector3 cx = q * Vector3{s.x, 0, 0};
    const Vector3 cy = q * Vector3{0, s.y, 0};
    const Vector3 cz = q * Vector3{0, 0, s.z};
    Matrix4x4 r;
    r(0, 0) = cx.x; r(1, 0) = cx.y; r(2, 0) = cx.z;
    r(0, 1) = cy.x; r(1, 1) = cy.y; r(2, 1) = cy.z;
    r(0, 2) = cz.x; r(1, 2) = cz.y; r(2, 2) = cz.z;
    r(0, 3) = p.x;  r(1, 3) = p.y;  r(2, 3) = p.z;
    r(3, 3) = 1.0f;
    return r;
}

// The camera looks down negative z, and depth maps to -1 at zNear and 1 at zFar after the divide
// by w. The planes must differ, and aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovDeg, float aspect, float zNear, float zFar) {
    const float f = 1.0f / std::tan(fovDeg * Mathf::Deg2Rad * 0.5f);
    Matrix4x4 r;
    r(0, 0) = f / aspect;
    r(1, 1) = f;
    r(2, 2) = (zFar + zNear) / (zNear - zFar);
    r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
    // Copies -z into w, so the later divide shrinks distant points.
    r(3, 2) = -1.0f;
    return r;
}

// Maps the box to -1 to 1 on each axis, with z from -n to -f. Since w stays 1, no divide is
// needed. Opposite sides must differ.
Matrix4x4 Matrix4x4::Ortho(float l, float rt, float b, float t, float n, float f) {
    Matrix4x4 r = identity();
    r(0, 0) = 2.0f / (rt - l);
    r(1, 1) = 2.0f / (t - b);
    r(2, 2) = -2.0f / (f - n);
    r(0, 3) = -(rt + l) / (rt - l);
    r(1, 3) = -(t + b) / (t - b);
    r(2, 3) = -(f + n) / (f - n);
    return r;
}

// Both products add this matrix's columns weighted by the other operand, a whole column at a time (the
// vector unit's shape); each entry still sums its four terms from the first to the last.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    // Starts as all zeros, which the sums below rely on. Being separate from both operands, it
    // also lets a matrix be multiplied by itself.
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        float* out = &r.m[static_cast<size_t>(col) * 4];
        for (int k = 0; k < 4; ++k) {
            const float weight = o(k, col);
            const float* column = &m[static_cast<size_t>(k) * 4];
            for (int row = 0; row < 4; ++row) out[row] += column[row] * weight;
        }
    }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    const float in[4] = {v.x, v.y, v.z, v.w};
    float out[4] = {};
    for (int k = 0; k < 4; ++k) {
        const float* column = &m[static_cast<size_t>(k) * 4];
        for (int row = 0; row < 4; ++row) out[row] += column[row] * in[k];
    }
    return {out[0], out[1], out[2], out[3]};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1.0f};
    // With w = 0 the point has no finite image, so the undivided coordinates are returned.
    return r.w != 0.0f ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : Vector3{r.x, r.y, r.z};
}

// Skips the divide, so it matches MultiplyPoint only when the last row is (0, 0, 0, 1).
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    const Vector4 r = *this * Vector4{p, 1.0f};
    return {r.x, r.y, r.z};
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // A w of 0 cancels the translation column, as suits directions.
    const Vector4 r = *this * Vector4{v, 0.0f};
    return {r.x, r.y, r.z};
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
    return r;
}

namespace {

// The inverse of a matrix whose last row is (0, 0, 0, 1): the 3x3 part by its adjugate, the
// translation carried back through it. A zero matrix when the 3x3 part cannot be inverted.
Matrix4x4 AffineInverse(const Matrix4x4& a) {
    // These cofactors of the first row serve twice: for the determinant, and as the first column
    // of the inverse.
    const float c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const float c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const float c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const float det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // The limit is tiny because the determinant shrinks with the cube of the scale: a uniform
    // scale of 0.001 already gives 1e-9 and must still invert.
    if (std::fabs(det) < 1e-30f) return Matrix4x4{};
    const float s = 1.0f / det;
    Matrix4x4 r;
    r(0, 0) = c00 * s;
    r(1, 0) = c01 * s;
    r(2, 0) = c02 * s;
    r(0, 1) = (a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2)) * s;
    r(1, 1) = (a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0)) * s;
    r(2, 1) = (a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)) * s;
    r(0, 2) = (a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1)) * s;
    r(1, 2) = (a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2)) * s;
    r(2, 2) = (a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)) * s;
    // Needs the 3x3 part finished. For scale 2 and translation 6 on x it gives -(0.5 * 6) = -3, so
    // 8 maps back to 4 - 3 = 1.
    for (int row = 0; row < 3; ++row)
        r(row, 3) = -(r(row, 0) * a(0, 3) + r(row, 1) * a(1, 3) + r(row, 2) * a(2, 3));
    r(3, 3) = 1.0f;
    return r;
}

}  // namespace

Matrix4x4 Matrix4x4::inverse() const {
    const Matrix4x4& self = *this;
    if (self(3, 0) == 0.0f && self(3, 1) == 0.0f && self(3, 2) == 0.0f && self(3, 3) == 1.0f)
        return AffineInverse(self);
    // Gauss-Jordan elimination with partial pivoting.
    float a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // The left half holds this matrix and the right half the identity. Row steps that turn
            // the left into the identity turn the right into the inverse.
            a[r][c] = (*this)(r, c);
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    for (int c = 0; c < 4; ++c) {
        // Taking the largest entry of the column avoids dividing by a small or zero one, which
        // would magnify rounding errors.
        int pivot = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[pivot][c])) pivot = r;
        if (std::fabs(a[pivot][c]) < 1e-12f) return Matrix4x4{};
        if (pivot != c)
            for (int k = 0; k < 8; ++k) std::swap(a[c][k], a[pivot][k]);
        // Taken before the loop, which overwrites a[c][c].
        const float inv = 1.0f / a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] *= inv;
        // Clears the column above and below the pivot, so no back substitution is needed.
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const float f = a[r][c];
            for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
        }
    }
    Matrix4x4 out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out(r, c) = a[r][c + 4];
    return out;
}

}  // namespace engine
