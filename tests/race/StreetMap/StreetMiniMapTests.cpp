/*
 * Checks the street mini map: the road is copied into a line, and a camera is taken out of the HUD
 * to look down on the followed target. Nothing moves before Follow() is called; after that each
 * frame places the camera from the target's position and heading. OnDisableCamera() ends this, and
 * later frames must run without a camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "race/Movement/IMovementTransform.h"
#include "race/StreetMap/StreetMiniMap.h"
#include "race/support/FixtureTrack.h"
#include "support/EngineFixture.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// A target at a set position, heading along world +x.
class Target final : public engine::Component, public race::IMovementTransform {
public:
    void GetTargetTransform(Vector3& p, Vector3& rotation) const override {
        p = position;
        rotation = {0.0f, 90.0f, 0.0f};
    }
    Vector3 position;
};

// The street HUD with its mini map under a scaled parent, the camera under the HUD.
class StreetMiniMapTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* hud = engine::GameObject::Create("StreetHud");
        // The scale of 0.5 lets a test see whether the camera drops its parent's scale when it is
        // detached.
        hud->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        map = hud->AddComponent<race::StreetMiniMap>();
        map->_roadRenderer = engine::GameObject::Create("Route", hud->transform())->AddComponent<engine::LineRenderer>();
        camera = engine::GameObject::Create("MiniMapCamera", hud->transform());
        camera->AddComponent<engine::Camera>();
        map->_transformCamera = camera->transform();
        target = engine::GameObject::Create("Player")->AddComponent<Target>();
        route = fixture_track::RoadThrough(fixture_track::Curve(30, 40.0f), fixture_track::OnFirstLateral);
    }

    race::StreetMiniMap* map = nullptr;
    engine::GameObject* camera = nullptr;
    Target* target = nullptr;
    std::vector<race::RoadPoint> route;
};

}  // namespace

TEST_F(StreetMiniMapTest, TheRouteLineHasOnePositionPerRoadPointInOrder) {
    map->Follow(route, target);
    const std::vector<Vector3>& line = map->_roadRenderer->positions();
    ASSERT_EQ(line.size(), route.size());
    for (size_t i = 0; i < route.size(); ++i) EXPECT_EQ(line[i], route[i].position) << i;
}

TEST_F(StreetMiniMapTest, TheCameraLooksStraightDownFromAboveTheCarAndTurnsWithIt) {
    target->position = {10.0f, 2.0f, 50.0f};
    Frame();
    EXPECT_EQ(camera->transform()->parent()->gameObject()->name(), "StreetHud");  // not following yet
    map->Follow(route, target);
    EXPECT_EQ(camera->transform()->parent(), nullptr);
    // With the parent gone the local scale is the world scale, so it has to be one and not the
    // HUD's 0.5.
    EXPECT_EQ(camera->transform()->localScale(), Vector3::one());
    Frame();
    // The camera keeps x and z and stands 100 above the target: 2 + 100 = 102.
    EXPECT_EQ(camera->transform()->position(), (Vector3{10.0f, 102.0f, 50.0f}));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. The pitch of 90 looks down; the yaw of 90 is the target's heading.
    EXPECT_GT(std::fabs(Quaternion::Dot(camera->transform()->rotation(), Quaternion::Euler(90.0f, 90.0f, 0.0f))), 0.99999f);
    EXPECT_EQ(camera->transform()->forward(), Vector3::down());

    map->OnDisableCamera();
    Frame();
    EXPECT_EQ(map->_transformCamera.Get(), nullptr);  // once per screen
    // The target moves once more with the camera reference gone; the test passes here if the
    // update simply runs.
    target->position = {0.0f, 0.0f, 0.0f};
    Frame();
}
