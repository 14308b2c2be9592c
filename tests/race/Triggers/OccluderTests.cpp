/*
 * Checks that an occluder switches its renderers as the main camera passes it, once on the way in
 * and once on the way out. The fixture puts the camera, the occluder and its manager under one
 * shifted parent; a test then moves the camera within that parent and runs a frame, after which
 * the occluder's state and the renderers are read. The snap test leaves the camera alone and calls
 * the occluder directly, first without a spline in the scene and then with one.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "race/Triggers/Occluder.h"
#include "race/Triggers/OccluderManager.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::MeshRenderer;
using engine::Vector3;

// An occluder of radius 20 at z = 100 that hides a group on entering and shows another on leaving, with
// the manager and the main camera under one parent frame, shifted in the world.
class OccluderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frame = GameObject::Create("Frame");
        // With the frame shifted by 500, world and local positions differ, so a position taken in
        // world space would fail the check for (0, 0, 100).
        frame->transform()->SetPosition({500.0f, 0.0f, 0.0f});
        GameObject* view = GameObject::Create("MainCamera", frame->transform());
        view->SetTag("MainCamera");
        view->AddComponent<engine::Camera>();
        cameraTransform = view->transform();
        for (MeshRenderer*& renderer : ahead) renderer = Renderer("Ahead");
        behind = Renderer("Behind");
        // Starts hidden, so that finding it enabled later can only be the work of the exit switch.
        behind->SetEnabled(false);
        GameObject* at = GameObject::Create("Occluder", frame->transform());
        at->transform()->SetLocalPosition({0.0f, 0.0f, 100.0f});
        occluder = at->AddComponent<race::Occluder>();
        occluder->radius = 20.0f;
        occluder->onEnterEnabled = false;
        occluder->onEnterRenderers = {ahead[0], ahead[1]};
        occluder->onExitEnabled = true;
        occluder->onExitRenderers = {behind};
        auto* manager =
            GameObject::Create("Occluders", frame->transform())->AddComponent<race::OccluderManager>();
        manager->occuluders = {occluder};
    }

    static MeshRenderer* Renderer(const char* name) {
        return GameObject::Create(name)->AddComponent<MeshRenderer>();
    }
    void CameraAt(float z) {
        // The camera rides 3 above the occluder, which decides no case: z = 85 is about 15.3 away,
        // inside the radius of 20, and z = 121 about 21.2, outside it.
        cameraTransform->SetLocalPosition({0.0f, 3.0f, z});
        Frame();
    }

    GameObject* frame = nullptr;
    engine::Transform* cameraTransform = nullptr;
    MeshRenderer* ahead[2] = {};
    MeshRenderer* behind = nullptr;
    race::Occluder* occluder = nullptr;
};

}  // namespace

TEST_F(OccluderTest, SwitchesOnceOnEnteringAndOnceOnLeaving) {
    // The camera is outside the radius but has never been in, so the state is None and not Exit.
    CameraAt(0.0f);
    EXPECT_EQ(occluder->position, Vector3(0.0f, 0.0f, 100.0f));
    EXPECT_EQ(occluder->state, race::Occluder::State::None);
    EXPECT_TRUE(ahead[0]->enabled());

    CameraAt(85.0f);
    EXPECT_EQ(occluder->state, race::Occluder::State::Enter);
    EXPECT_FALSE(ahead[0]->enabled());
    EXPECT_FALSE(ahead[1]->enabled());
    EXPECT_FALSE(behind->enabled());

    CameraAt(121.0f);
    EXPECT_EQ(occluder->state, race::Occluder::State::Exit);
    EXPECT_TRUE(behind->enabled());

    // Entering and leaving again switches nothing more.
    ahead[0]->SetEnabled(true);
    // Both renderers now hold the opposite of what their switch sets, so a second switch would
    // show.
    behind->SetEnabled(false);
    CameraAt(100.0f);
    CameraAt(200.0f);
    EXPECT_EQ(occluder->state, race::Occluder::State::Exit);
    EXPECT_TRUE(ahead[0]->enabled());
    EXPECT_FALSE(behind->enabled());
}

TEST_F(OccluderTest, RenderersDestroyedMeanwhileAreSkipped) {
    // Destroyed at once, before a frame runs, so the enter list still has an entry for a dead
    // object ahead of the live one.
    engine::Object::DestroyImmediate(ahead[0]->gameObject());
    CameraAt(100.0f);
    EXPECT_EQ(occluder->state, race::Occluder::State::Enter);
    EXPECT_FALSE(ahead[1]->enabled());
}

TEST_F(OccluderTest, SnapMovesOntoTheTrackAndStaysWithoutOne) {
    occluder->transform()->SetPosition({3.0f, 5.0f, 40.0f});
    occluder->Snap();
    EXPECT_EQ(occluder->transform()->position(), Vector3(3.0f, 5.0f, 40.0f));

    GameObject* track = GameObject::Create("Track");
    GameObject::Create("CenterLine", track->transform())
        ->AddComponent<engine::Spline>()
        ->SetPoints({{0, 0, 0}, {0, 0, 200}}, false);
    occluder->Snap();
    const Vector3 snapped = occluder->transform()->position();
    EXPECT_FLOAT_EQ(snapped.x, 0.0f);
    EXPECT_FLOAT_EQ(snapped.y, 0.0f);
    // The tolerance is 200 / 16 = 12.5 along the line, since the snap need not land exactly at z =
    // 40; x and y have to be on the line itself.
    EXPECT_NEAR(snapped.z, 40.0f, 200.0f / 16.0f);
}
