/*
 * Checks what a camera sees and how it converts points, mostly through cameras made by one fixture
 * helper. The first tests compare world, viewport and screen coordinates with values worked out by
 * hand. The next ones cover which camera counts as main or current, headless rendering and PNG
 * encoding. The visibility tests change a camera or an object, run a frame and then read the
 * renderer's flag and the callback counts, since visibility is brought up to date by the frame and
 * not by the change itself.
 */
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageConversion.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public EngineFixture {
protected:
    // The tag is set before the camera is added, so the camera is never present under another tag.
    Camera* MakeCamera(const std::string& tag = "Untagged") {
        GameObject* go = GameObject::Create("camera");
        go->SetTag(tag);
        return go->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, WorldScreenRoundTripForBothProjections) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({3, 2, -10});
    camera->transform()->SetRotation(Quaternion::Euler(10, 30, 5));
    // The view starts a quarter of the way across and is half as wide as the screen, so both an
    // offset and a scale enter the screen x and have to be undone on the way back.
    camera->SetRect({0.25f, 0.0f, 0.5f, 1.0f});
    // All three points lie in front of the turned camera at different depths. The z of a converted
    // point carries that depth, without which a perspective point could not be turned back into a
    // world position.
    const Vector3 points[] = {{0, 0, 0}, {4, 1, 3}, {-2, 5, 20}};
    for (bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        for (const Vector3 world : points) {
            const Vector3 screen = camera->WorldToScreenPoint(world);
            ExpectNear(camera->ScreenToWorldPoint(screen), world);
            const Vector3 viewport = camera->WorldToViewportPoint(world);
            ExpectNear(camera->ViewportToWorldPoint(viewport), world);
        }
    }
}

TEST_F(CameraTest, ViewportMapsTheViewVolume) {
    Camera* camera = MakeCamera();
    camera->SetFieldOfView(90.0f);
    Screen::SetResolution(200, 100);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // Looking along +z from the origin: the centre, and the top-right corner at distance 10.
    ExpectNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10});
    // With a 90° vertical field the half height at distance 10 is 10 * tan(45°) = 10, and aspect 2
    // makes the half width 20.
    ExpectNear(camera->WorldToViewportPoint({20, 10, 10}), {1, 1, 10});
    ExpectNear(camera->WorldToScreenPoint({20, 10, 10}), {200, 100, 10});
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {100, 50, 10});

    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    // Size 5 is the half height, so the half width is 10 at aspect 2. The point is the
    // bottom-right corner, and its depth of 3 does not affect x and y.
    ExpectNear(camera->WorldToViewportPoint({10, -5, 3}), {1, 0, 3});

    // A target texture replaces the screen as the source of the size: 64 / 64 gives aspect 1 in
    // place of 200 / 100.
    auto* target = AssetDatabase::Create<RenderTexture>("target", 64, 64, 16);
    camera->SetTargetTexture(target);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    EXPECT_EQ(camera->pixelWidth(), 64);
    // An aspect set by hand wins over the one derived from the target.
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
}

TEST_F(CameraTest, ScreenPointToRayStartsAtNearPlaneThroughThePixel) {
    Camera* camera = MakeCamera();
    camera->transform()->SetPosition({1, 2, 3});
    const Vector3 target{4, 0, 20};
    const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(target));
    EXPECT_NEAR(camera->WorldToViewportPoint(ray.origin).z, camera->nearClipPlane(), 1e-4f);
    // The ray passes through the target if going the straight distance from its origin ends there,
    // which also requires a direction of unit length.
    const float along = Vector3::Distance(ray.origin, target);
    ExpectNear(ray.GetPoint(along), target, 1e-2f);

    camera->SetOrthographic(true);
    // Orthographic rays are parallel, so an arbitrary pixel will do. The camera was never turned,
    // hence the world's forward.
    const Ray straight = camera->ScreenPointToRay({10, 10, 0});
    ExpectNear(straight.direction, Vector3::forward());
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = MakeCamera();
    Camera* first = MakeCamera("MainCamera");
    Camera* second = MakeCamera("MainCamera");
    EXPECT_EQ(Camera::allCameras().size(), 3u);
    EXPECT_EQ(Camera::main(), first);
    // A disabled camera is passed over, and the next one with the tag takes its place.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // Deactivating the object counts like disabling the camera: it leaves both the main lookup and
    // the list. The untagged camera that remains is not used as a substitute for main.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});
}

TEST_F(CameraTest, TheCurrentCameraIsTheMainOneElseTheFirstEnabled) {
    EXPECT_EQ(Camera::current(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    EXPECT_EQ(Camera::current(), first);
    // Created last, yet it comes before the two untagged cameras, so the tag outweighs the order
    // of creation.
    Camera* main = MakeCamera("MainCamera");
    EXPECT_EQ(Camera::current(), main);
    main->SetEnabled(false);
    // With the tagged camera and the first one both disabled, the choice falls to the remaining
    // enabled camera.
    first->SetEnabled(false);
    EXPECT_EQ(Camera::current(), second);
}

TEST_F(CameraTest, HeadlessARenderIsCountedAndAReadBackGivesClearedPixels) {
    Camera* camera = MakeCamera();
    RenderTexture target(4, 2, 32);
    ASSERT_TRUE(target.Create());
    camera->SetTargetTexture(&target);
    camera->Render();
    EXPECT_EQ(camera->renderRequests(), 1);
    Texture2D image(4, 2);
    // Marks a pixel first, so the comparison below can only succeed if the read back really
    // overwrote the image.
    image.SetPixel(1, 1, Color::red());
    ASSERT_TRUE(image.ReadPixels(target));
    // A 4 x 2 image has 8 pixels, each expected to equal a default Color32.
    EXPECT_EQ(image.GetPixels32(), std::vector<Color32>(8));
    // One column short of the target, so the read is refused instead of being cropped or scaled.
    Texture2D wrongSize(3, 2);
    EXPECT_FALSE(wrongSize.ReadPixels(target));
}

TEST_F(CameraTest, AnImageEncodesAsAPngOfItsSize) {
    Texture2D image(3, 2);
    image.SetPixel(0, 0, Color::red());
    const std::vector<uint8_t> png = ImageConversion::EncodeToPNG(image);
    // The checks below index up to byte 23, so a shorter result has to end the test here.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
              (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    // The 8-byte signature, a 4-byte chunk length and a 4-byte chunk type come first, so the width
    // fills bytes 16 to 19 and the height bytes 20 to 23. Small values show in the last byte of
    // each.
    EXPECT_EQ(png[19], 3);  // width, big-endian
    EXPECT_EQ(png[23], 2);  // height
    EXPECT_TRUE(ImageConversion::EncodeToPNG(Texture2D(3, 2, false)).empty()) << "no pixels kept";
    EXPECT_FALSE(ImageConversion::WriteFile("/nonexistent-folder/a.png", png));
}

// Counts changes of visibility, not frames, so a test can tell one lasting state from repeated
// notifications.
class VisibilityProbe : public Component {
public:
    int visible = 0;
    int invisible = 0;
    void OnBecameVisible() override { ++visible; }
    void OnBecameInvisible() override { ++invisible; }
};

TEST_F(CameraTest, RendererVisibilityFollowsCamerasAndCullingMask) {
    Camera* camera = MakeCamera();
    GameObject* box = GameObject::Create("box");
    box->transform()->SetPosition({0, 0, 10});
    auto* probe = box->AddComponent<VisibilityProbe>();
    auto* renderer = box->AddComponent<MeshRenderer>();
    EXPECT_EQ(Renderer::All(), std::vector<Renderer*>{renderer});
    Frame();
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(probe->visible, 1);

    box->SetLayer(5);
    // Every layer bit except bit 5 stays set, so the box drops out through its layer alone while
    // still standing in view.
    camera->SetCullingMask(~(1 << 5));
    Frame();
    EXPECT_FALSE(renderer->isVisible());
    EXPECT_EQ(probe->invisible, 1);

    // All bits are set again, which leaves the position as the only reason for the box to stay
    // hidden.
    camera->SetCullingMask(-1);
    box->transform()->SetPosition({0, 0, -10});  // behind the camera
    Frame();
    EXPECT_FALSE(renderer->isVisible());
    box->transform()->SetPosition({0, 0, 10});
    Frame();
    EXPECT_TRUE(renderer->isVisible());
    // The count is two after three visible or hidden stretches: one call for the first frame and
    // one for the return.
    EXPECT_EQ(probe->visible, 2);

    camera->SetEnabled(false);
    Frame();
    EXPECT_FALSE(renderer->isVisible());
}

// On becoming visible, destroys a component at once, adds one and enables a second camera.
class VisibilityMeddler final : public Component {
public:
    Component* victim = nullptr;
    Camera* secondCamera = nullptr;
    void OnBecameVisible() override {
        // Takes effect inside the callback, so the object's components change while they are still
        // being told.
        if (victim) Object::DestroyImmediate(victim);
        // Cleared so that a later callback does not destroy the same component twice.
        victim = nullptr;
        gameObject()->AddComponent<VisibilityProbe>();
        if (secondCamera) secondCamera->SetEnabled(true);
    }
};

TEST_F(CameraTest, VisibilityFollowsCameraMovesAndViewChangesFromFrameToFrame) {
    Camera* camera = MakeCamera();
    GameObject* box = GameObject::Create("box");
    box->transform()->SetPosition({0, 2, 10});
    auto* renderer = box->AddComponent<MeshRenderer>();
    // The steps build on each other, each starting from the state the previous one left, so their
    // order matters. The box is 2 up at depth 10: a 20° field reaches only 10 * tan(10°) = 1.76
    // there, but about 7 from depth 40 after stepping back. A near plane at 50 then lies behind
    // the box.
    const struct {
        const char* what;
        std::function<void()> change;
        bool visible;
    } steps[] = {
        {"inside the view", [] {}, true},
        {"turned away", [&] { camera->transform()->SetRotation(Quaternion::Euler(0, 180, 0)); }, false},
        {"turned back", [&] { camera->transform()->SetRotation(Quaternion::identity()); }, true},
        {"narrowed", [&] { camera->SetFieldOfView(20); }, false},
        {"stepped back", [&] { camera->transform()->SetPosition({0, 0, -30}); }, true},
        {"near plane beyond", [&] { camera->SetNearClipPlane(50); }, false},
        {"parent moved", [&] {
             // The near plane is restored first, so that only the parent's move can hide the box.
             camera->SetNearClipPlane(0.3f);
             GameObject* rig = GameObject::Create("rig");
             // Passing false keeps the local pose, so the camera follows the rig to x = 100 and
             // leaves the box far to its left.
             camera->transform()->SetParent(rig->transform(), false);
             rig->transform()->SetPosition({100, 0, 0});
         }, false},
    };
    for (const auto& step : steps) {
        step.change();
        Frame();
        EXPECT_EQ(renderer->isVisible(), step.visible) << step.what;
    }
}

TEST_F(CameraTest, VisibilityCallbacksMayChangeComponentsAndCamerasOnTheWay) {
    Camera* camera = MakeCamera();
    camera->SetCullingMask(1 << 0);
    Camera* second = MakeCamera();
    // The two masks share no layer: layer 0 belongs to the first camera and layer 3 to this one,
    // which starts disabled.
    second->SetCullingMask(1 << 3);
    second->SetEnabled(false);
    GameObject* first = GameObject::Create("first");
    first->transform()->SetPosition({0, 0, 10});
    // Added before both probes, so its callback destroys one and adds another while the rest of
    // the list is still waiting.
    auto* meddler = first->AddComponent<VisibilityMeddler>();
    auto* renderer = first->AddComponent<MeshRenderer>();
    auto* victim = first->AddComponent<VisibilityProbe>();
    auto* after = first->AddComponent<VisibilityProbe>();
    meddler->victim = victim;
    meddler->secondCamera = second;
    GameObject* later = GameObject::Create("later");  // seen only by the second camera
    later->SetLayer(3);
    later->transform()->SetPosition({0, 0, 10});
    auto* laterRenderer = later->AddComponent<MeshRenderer>();
    Frame();
    EXPECT_TRUE(renderer->isVisible());
    EXPECT_EQ(after->visible, 1) << "the components after the destroyed one are still told";
    // One probe was destroyed, one survived and one was added during the callback, which makes
    // two.
    EXPECT_EQ(first->GetComponents<VisibilityProbe>().size(), 2u);
    EXPECT_TRUE(laterRenderer->isVisible()) << "a camera enabled on the way sees the renderers after";
}

}  // namespace
