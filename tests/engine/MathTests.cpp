#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

using namespace engine;

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Quaternion q = Quaternion::Euler(90, 90, 0);
    // Pitch down 90 then yaw 90: forward ends up pointing down.
    const Vector3 f = q * Vector3::forward();
    EXPECT_NEAR(f.y, -1.0f, 1e-5f);
    const Vector3 e = Quaternion::Euler(10, 20, 30).eulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
    const Vector3 dirs[] = {{1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, -1, 0.001f}};
    for (Vector3 d : dirs) {
        const Vector3 f = Quaternion::LookRotation(d) * Vector3::forward();
        EXPECT_NEAR(Vector3::Distance(f, d.normalized()), 0.0f, 1e-4f) << d;
    }
}

TEST(Matrix4x4, TrsInverseRoundTrips) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(30, 40, 50), {2, 2, 2});
    const Vector3 p{4, -5, 6};
    const Vector3 back = m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p));
    EXPECT_NEAR(Vector3::Distance(back, p), 0.0f, 1e-4f);
}

TEST(Mathf, SaturatedConversionsAreDefined) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::FloorToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Mathf::CeilToInt(-1e20f), INT32_MIN);
    EXPECT_EQ(Mathf::RoundToInt(std::nanf("")), 0);
}
