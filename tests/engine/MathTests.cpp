/*
 * Pins down the conventions of the math types: the order of Euler rotations, matrix inversion with
 * its singular case, and float-to-int conversion at the limits. Results are compared within small
 * tolerances, except where an exact value is promised.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // Pitch down 90 then yaw 90: forward ends up pointing down.
    const Vector3 f = q * Vector3::forward();
    // The order shows here: pitch first turns forward to straight down, which yaw leaves alone.
    // Yaw first would give +x, and the pitch about x would then leave y at 0.
    EXPECT_NEAR(f.y, -1.0f, 1e-5f);
    const Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    // Includes the exact opposite of forward and a direction almost parallel to the up axis, where
    // a cross product with up nearly vanishes.
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, -1, 0.001f}};
    for (Vector3 d : dirs) {
        const Vector3 f = Quaternion::LookRotation(d) * Vector3::forward();
        EXPECT_NEAR(Vector3::Distance(f, d.normalized()), 0.0f, 1e-4f) << d;
    }
}

// Placements (an affine last row) and projections invert by different paths; both must give the identity.
TEST(Matrix4x4, InverseTimesTheMatrixIsTheIdentity) {
    const Matrix4x4 cases[] = {
        Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 40, 50), {2, 2, 2}),
        Matrix4x4::TRS({-7, 0.5f, 90}, Quaternion::Euler(-10, 170, 5), {0.25f, 3, 1}),
        Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(0, 0, 0), {-1, 1, 1}),
        Matrix4x4::Perspective(60, 1.5f, 0.3f, 1000),
    };
    for (const Matrix4x4& m : cases) {
        const Matrix4x4 product = m.inverse() * m;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-4f);
        const Vector3 p{4, -5, 6};
        // For the projection, the round trip works only because MultiplyPoint divides by w.
        EXPECT_NEAR(Vector3::Distance(m.inverse().MultiplyPoint(m.MultiplyPoint(p)), p), 0.0f, 1e-3f);
    }
}

TEST(Matrix4x4, AFlattenedPlacementHasNoInverse) {
    const Matrix4x4 flat = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 45, 0), {1, 0, 1});
    // A scale of 0 on y makes the determinant 0, and the answer is an all-zero matrix rather than
    // infinities or NaN.
    for (float entry : flat.inverse().m) EXPECT_EQ(entry, 0.0f);
}

TEST(Mathf, SaturatedConversionsAreDefined) {
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4. Values too large for an
    // int stop at its limits, and NaN gives 0.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}
