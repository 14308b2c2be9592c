/*
 * Checks the six planes taken from a camera and the box test built on them. The fixture places one
 * camera with round numbers, so planes and box edges can be worked out by hand. Planes are a
 * snapshot of the camera, so a test that turns the camera or changes its projection calculates
 * them again before testing boxes.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A camera at (0, 0, -10) looking along +z: 90° vertical field, square view, near 1, far 100.
class GeometryUtilityTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        camera = GameObject::Create("camera")->AddComponent<Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        camera->SetFieldOfView(90.0f);
        camera->SetAspect(1.0f);
        camera->SetNearClipPlane(1.0f);
        camera->SetFarClipPlane(100.0f);
    }
    Camera* camera = nullptr;
};

TEST_F(GeometryUtilityTest, PlanesFaceIntoTheViewInTheirOrder) {
    const GeometryUtility::FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    const float side = 0.70710678f;  // 45° half angles
    // The order is left, right, bottom, top, near, far, with every normal pointing into the view.
    const Vector3 normals[] = {{side, 0, side},  {-side, 0, side}, {0, side, side},
                               {0, -side, side}, {0, 0, 1},        {0, 0, -1}};
    // A point p is inside a plane when dot(normal, p) + distance is not negative. The side planes
    // pass through the camera at z = -10, which gives 10 * side. The near plane is at z = -9 and
    // the far plane at z = 90, which gives 9 and 90.
    const float distances[] = {10 * side, 10 * side, 10 * side, 10 * side, 9, 90};
    for (size_t i = 0; i < planes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(planes[i].normal.x, normals[i].x, 1e-4f);
        EXPECT_NEAR(planes[i].normal.y, normals[i].y, 1e-4f);
        EXPECT_NEAR(planes[i].normal.z, normals[i].z, 1e-4f);
        EXPECT_NEAR(planes[i].distance, distances[i], 1e-3f);
    }
}

TEST_F(GeometryUtilityTest, BoxesInsideCrossingOrOutsideTheView) {
    struct Case {
        const char* what;
        Vector3 center;
        Vector3 size;
        bool inView;
    };
    // In world space the view runs from z = -9 to z = 90, and at z = 10 it is 20 wide to each
    // side. A box counts as in view once part of it reaches in: at x = -20.5 with size 2 its right
    // edge is at -19.5, while at x = -25 it ends at -24.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, {2, 2, 2}, true},
        {"behind the camera", {0, 0, -20}, {2, 2, 2}, false},
        {"closer than the near plane", {0, 0, -9.6f}, {0.4f, 0.4f, 0.4f}, false},
        {"across the near plane", {0, 0, -9.2f}, {1, 1, 1}, true},
        {"beyond the far plane", {0, 0, 95}, {2, 2, 2}, false},
        {"left of the view", {-25, 0, 10}, {2, 2, 2}, false},
        {"across the left edge", {-20.5f, 0, 10}, {2, 2, 2}, true},
        {"above the view", {0, 30, 10}, {2, 2, 2}, false},
        {"around the camera", {0, 0, -10}, {4, 4, 4}, true},
    };
    const GeometryUtility::FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    for (const Case& c : cases)
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, Bounds(c.center, c.size)), c.inView) << c.what;
}

TEST_F(GeometryUtilityTest, PlanesFollowTheCameraTurnAndOrthographicView) {
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));  // looking along +x
    GeometryUtility::FrustumPlanes planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({20, 0, -10}, {2, 2, 2})));
    // This box was straight ahead before the turn and now lies 20 to the camera's left.
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({0, 0, 10}, {2, 2, 2})));

    camera->transform()->SetRotation(Quaternion::identity());
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    planes = GeometryUtility::CalculateFrustumPlanes(*camera);
    // Half the width is 5 at every depth. The first box ends at 4.75 and the second begins at
    // 5.75, which a 90° perspective view would still have included at this distance.
    EXPECT_TRUE(GeometryUtility::TestPlanesAABB(planes, Bounds({4.5f, 0, 50}, {0.5f, 0.5f, 0.5f})));
    EXPECT_FALSE(GeometryUtility::TestPlanesAABB(planes, Bounds({6, 0, 50}, {0.5f, 0.5f, 0.5f})));
}

}  // namespace
