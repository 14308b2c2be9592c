/*
 * Drives the garage's car preview through pointer events and update calls, then checks the
 * resulting angles, meshes, materials and object tree. The fixture first registers the bodies, the
 * LED kit and the wheels, then builds the rig, because the updates name their parts by those keys.
 * Orbit tests send begin, drag and end events in that order and read the root camera's angles. The
 * part tests hold on to pointers from a first update and compare them after a second, which shows
 * whether something was kept or rebuilt.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/menus/GarageUpgradeTemplate.h"
#include "app/race/VehicleTemplates.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"
#include "menus/Garage/Preview/VehiclePreview.h"
#include "race/Vehicle/MeshCarVisibleCallback.h"
#include "race/Vehicle/VehicleBody.h"
#include "race/VehicleEffects/EngineSoundEffect.h"
#include "state/Vehicle/VehicleColorDataSO.h"
#include "support/EngineFixture.h"

namespace {

using app::menus::GarageUpgradeTemplate;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Folds an angle into the range above -180 up to and including 180, so a tilt just under zero
// reads as a small negative number: 350 becomes -10, -190 becomes 170 and -180 becomes 180. The
// range checks on the tilt depend on this, since 359.9 would otherwise fail the upper limit
// instead of showing as -0.1.
float SignedDegrees(float degrees) {
    // The remainder keeps the sign of its input and stays within one turn, so a single correction
    // below is enough.
    float a = std::fmod(degrees, 360.0f);
    if (a > 180.0f) a -= 360.0f;
    if (a <= -180.0f) a += 360.0f;
    return a;
}

// The garage's preview rig with two body templates, an LED kit and two wheel meshes registered.
class VehiclePreviewTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::AssetCatalog& keys = engine::Addressables::Catalog();
        keys.AddTemplate("body_a", app::VehicleTemplates::Body(0));
        keys.AddTemplate("body_b", app::VehicleTemplates::Body(1));
        keys.AddTemplate("led_a", app::VehicleTemplates::Led(0));
        // Wheels are registered as plain meshes under their names, unlike the bodies and the LED
        // kit, which are catalogue templates.
        for (const char* wheel : {"wheel_a", "wheel_b"}) engine::Mesh::CreateBox(wheel, {0.2f, 0.68f, 0.68f});
        preview = GarageUpgradeTemplate::BuildPreviewRig(*GameObject::Create("PreviewScene")->transform());
        Frame();
    }

    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData event;
        event.position = {x, y};
        return event;
    }
    float Pitch() const { return SignedDegrees(preview->m_RootCamera->localEulerAngles().x); }
    float Yaw() const { return SignedDegrees(preview->m_RootCamera->localEulerAngles().y); }
    // Looks the body up afresh at each call, so a rebuilt car gives a different pointer. It is
    // null while there is no container.
    race::VehicleBody* Body() const {
        return preview->vehicleBodyContainer
                   ? preview->vehicleBodyContainer->gameObject()->GetComponent<race::VehicleBody>()
                   : nullptr;
    }
    // The kit is the container's first child, so a leftover old kit would be returned here in
    // place of the new one; the forced update therefore also checks the child count.
    engine::Transform* Led() const {
        return preview->ledContainer->childCount() > 0 ? preview->ledContainer->GetChild(0) : nullptr;
    }

    menus::VehiclePreview* preview = nullptr;
};

TEST_F(VehiclePreviewTest, DraggingUpAndDownNeverTiltsTheOrbitOutOfZeroToThirtyFiveDegrees) {
    preview->UIBeginDrag(At(500, 500));
    float y = 500;
    // From 500 the pointer goes down to -700, up to 2090 and back to 2060, far past both limits.
    // The closing -30 must raise the tilt at once. If the overshoot were stored and only the shown
    // angle limited, that small step would vanish in it and the tilt would stay at zero.
    for (const float step : {-400.0f, -400.0f, -400.0f, 90.0f, 900.0f, 900.0f, 900.0f, -30.0f}) {
        y += step;
        preview->UIDrag(At(500, y));
        EXPECT_GE(Pitch(), -1e-3f) << "after a step of " << step;
        EXPECT_LE(Pitch(), 35.0f + 1e-3f) << "after a step of " << step;
    }
    EXPECT_GT(Pitch(), 0.0f) << "the last small step tilts up again";
    EXPECT_EQ(preview->m_Camera->position(), preview->m_FlowCamera->position())
        << "the camera follows the anchor";
}

// Both drags cover 120 units from the same start, so only the sign of the movement can decide the
// expected direction.
struct DragCase {
    const char* name;
    float toX;          // the drag goes from x 500 to here
    int32_t direction;  // the automatic turn afterwards
};

class AutoTurnTest : public VehiclePreviewTest, public ::testing::WithParamInterface<DragCase> {};

INSTANTIATE_TEST_SUITE_P(Drags, AutoTurnTest,
                         ::testing::Values(DragCase{"left", 380.0f, -1}, DragCase{"right", 620.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(AutoTurnTest, TheAutomaticTurnFollowsTheLastDrag) {
    // The turn is switched on first; otherwise the check that a drag stops it could pass without
    // the drag doing anything.
    preview->ResumeRotate();
    preview->UIBeginDrag(At(500, 500));
    EXPECT_FALSE(preview->RotateEnabled()) << "a drag stops the automatic turn";
    preview->UIDrag(At(GetParam().toX, 500));
    const float afterDrag = Yaw();
    Frames(10, 0.1);
    EXPECT_FLOAT_EQ(Yaw(), afterDrag) << "no turn while the finger is down";
    preview->UIEndDrag(At(GetParam().toX, 500));
    EXPECT_EQ(preview->RotateDirection(), GetParam().direction);
    Frames(10, 0.1);  // one second at the default 10 degrees per second
    // The difference is folded again because the yaw may cross the half turn: from 175 to -175 it
    // is -350, which folds to the 10 degrees really turned.
    EXPECT_NEAR(SignedDegrees(Yaw() - afterDrag), 10.0f * static_cast<float>(GetParam().direction), 0.05f);
}

TEST_F(VehiclePreviewTest, SettingTheSameBodyWheelOrLedAgainWithoutForcingChangesNothing) {
    preview->UpdateVehicle("body_a", 1, false);
    preview->UpdateWheel("wheel_a", false);
    // The scale of 2 differs from the 1 passed later, so the repeat shows that a known key is
    // skipped even when its scale is new, and the forced call shows the new scale being applied.
    preview->UpdateLed("led_a", {2, 2, 2}, false);
    race::VehicleBody* body = Body();
    engine::Transform* led = Led();
    ASSERT_TRUE(body && led);

    preview->vehicleWheelObjects[0]->SetSharedMesh(nullptr);  // a change the repeat must not undo
    preview->UpdateVehicle("body_a", 1, false);
    preview->UpdateWheel("wheel_a", false);
    preview->UpdateLed("led_a", {1, 1, 1}, false);
    EXPECT_EQ(Body(), body);
    EXPECT_EQ(Led(), led);
    EXPECT_EQ(led->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(preview->vehicleWheelObjects[0]->sharedMesh(), nullptr);

    preview->UpdateVehicle("body_a", 1, true);
    preview->UpdateWheel("wheel_a", true);
    preview->UpdateLed("led_a", {1, 1, 1}, true);
    EXPECT_NE(Body(), body);
    ASSERT_NE(Led(), nullptr);
    EXPECT_EQ(Led()->localScale(), (Vector3{1, 1, 1}));
    EXPECT_EQ(preview->ledContainer->childCount(), 1) << "the old kit is gone";
    EXPECT_EQ(preview->vehicleWheelObjects[0]->sharedMesh(),
              engine::AssetDatabase::Find<engine::Mesh>("wheel_a"));
}

TEST_F(VehiclePreviewTest, TheBodyIsBuiltOnThePreviewLayerWithoutRacePartsAndSitsOnItsWheels) {
    // The wheel is set before the body here, the reverse of the test above, so the body must take
    // its place on wheels that were chosen earlier.
    preview->UpdateWheel("wheel_b", false);
    preview->UpdateVehicle("body_b", 2, false);
    race::VehicleBody* body = Body();
    ASSERT_NE(body, nullptr);
    GameObject* copy = body->gameObject();
    // Passing true takes in inactive children too, so a hidden part left on another layer, or a
    // race component on a hidden child, is also found.
    for (const auto* part : copy->GetComponentsInChildren<engine::Transform>(true))
        EXPECT_EQ(part->gameObject()->layer(), GarageUpgradeTemplate::kPreviewLayer)
            << part->gameObject()->name();
    EXPECT_TRUE(copy->GetComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_TRUE(copy->GetComponentsInChildren<race::EngineSoundEffect>(true).empty());
    EXPECT_TRUE(copy->GetComponentsInChildren<race::MeshCarVisibleCallback>(true).empty());
    for (const race::MeshContainer& container : body->meshRenderers)
        EXPECT_EQ(container.meshFilter->sharedMesh(), container.meshLevel2.Get());
    EXPECT_EQ(preview->CurrentMeshFilter(), body->meshRenderers.front().meshFilter.Get());

    const Vector3 front = preview->vehicleWheelObjects[0]->transform()->localPosition();
    // Wheels 0 and 2 form a pair across the car: same z, opposite x.
    const Vector3 mirrored = preview->vehicleWheelObjects[2]->transform()->localPosition();
    EXPECT_FLOAT_EQ(mirrored.x, -front.x);
    EXPECT_FLOAT_EQ(mirrored.z, front.z);
    // Measured in the preview's own space, a wheel centre at the height of its radius puts the
    // bottom of the wheel at zero.
    const Vector3 wheel =
        preview->transform()->InverseTransformPoint(preview->vehicleWheelObjects[0]->transform()->position());
    EXPECT_NEAR(wheel.y, preview->wheelCollider->radius(), 1e-4f) << "the car stands on the preview's floor";

    // Level 3 has its own mesh, while 7 lies outside the levels with one and falls back to the
    // mesh of level 1. The pairs hold member pointers, so the expected mesh is read from the body
    // being tested.
    for (const auto& [level, mesh] :
         {std::pair{3, &race::MeshContainer::meshLevel3}, std::pair{7, &race::MeshContainer::meshLevel1}}) {
        preview->UpdateLevel(level);
        EXPECT_EQ(body->meshRenderers.front().meshFilter->sharedMesh(),
                  (body->meshRenderers.front().*mesh).Get())
            << "level " << level;
    }
}

TEST_F(VehiclePreviewTest, TheColourBlendMixesTheOldPaintIntoTheNewAndRestoresTheBodysMaterial) {
    auto* oldPaint = engine::AssetDatabase::Create<state::VehicleColorDataSO>("red");
    oldPaint->colorSetting.color = engine::Color::red();
    auto* newPaint = engine::AssetDatabase::Create<state::VehicleColorDataSO>("green");
    newPaint->colorSetting.color = engine::Color::green();
    preview->UpdateVehicle("body_a", 1, false);
    preview->UpdateColor(oldPaint);
    engine::Renderer* renderer = preview->vehicleBodyObjectRenderer.Get();
    ASSERT_NE(renderer, nullptr);
    // Taken before the blend swaps the material, since this is the one that restore has to put
    // back.
    engine::Material* own = renderer->sharedMaterial();

    // The blend keeps the old colour in the shared animation material and the new one in the
    // renderer's property block, with the slider moving between them from 0. The returned object
    // only holds callbacks, so the test plays the part of the tween by calling the setter, then
    // restore.
    const menus::VehiclePreview::ColorAnimation blend = preview->UpdateColorWithAnimation(newPaint);
    engine::Material* material = preview->m_AnimationBodyMaterial;
    EXPECT_EQ(renderer->sharedMaterial(), material);
    EXPECT_EQ(material->color(), engine::Color::red()) << "the blend starts from the old paint";
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color::green());
    EXPECT_FLOAT_EQ(material->GetFloat(menus::VehiclePreview::Slider()), 0.0f);
    blend.setter(0.4f);
    EXPECT_FLOAT_EQ(material->GetFloat(menus::VehiclePreview::Slider()), 0.4f);
    blend.restore();
    EXPECT_EQ(renderer->sharedMaterial(), own);
    EXPECT_EQ(preview->CurrentColor(), newPaint);
}

}  // namespace
