/*
 * Checks that the preview texture is sized from its container, handed to both the camera and the
 * raw image, and kept or freed as the image is hidden and shown. Make builds the whole arrangement
 * and activates the image last. The tests then toggle or destroy that object and look at the
 * texture and the camera.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "menus/Garage/GarageRenderTexture.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;

// A container of 1080 × 864 canvas units, and the raw image over it drawn by a preview camera.
class GarageRenderTextureTest : public EngineFixture {
protected:
    menus::GarageRenderTexture* Make(float quality, bool releaseOnDisable) {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        container = GameObject::Create("View", root->transform())->AddComponent<engine::RectTransform>();
        container->SetSizeDelta({1080, 864});
        GameObject* image = GameObject::Create("Image", container->transform());
        // The image stays inactive until its fields are filled, so the component first becomes
        // active with camera, container and quality already set.
        image->SetActive(false);
        image->AddComponent<engine::RectTransform>();
        image->AddComponent<engine::RawImage>();
        image->AddComponent<engine::AspectRatioFitter>();
        // The camera sits outside the canvas, so it survives the destruction of the image and can
        // still be asked for its target.
        camera = GameObject::Create("PreviewCamera")->AddComponent<engine::Camera>();
        auto* texture = image->AddComponent<menus::GarageRenderTexture>();
        texture->m_RenderCamera = camera;
        texture->m_Container = container;
        texture->m_ImageQuality = quality;
        texture->m_ReleaseOnDisable = releaseOnDisable;
        image->SetActive(true);
        return texture;
    }

    engine::RectTransform* container = nullptr;
    engine::Camera* camera = nullptr;
};

TEST_F(GarageRenderTextureTest, TheTextureTakesTheContainersSizeTimesTheQualityAndGoesToCameraAndImage) {
    menus::GarageRenderTexture* target = Make(0.5f, false);
    engine::RenderTexture* texture = target->Texture();
    ASSERT_NE(texture, nullptr);
    // 1080 × 0.5 = 540 and 864 × 0.5 = 432.
    EXPECT_EQ(texture->width(), 540);
    EXPECT_EQ(texture->height(), 432);
    EXPECT_EQ(texture->depth(), 16);
    EXPECT_TRUE(texture->IsCreated());
    EXPECT_EQ(camera->targetTexture(), texture);
    EXPECT_EQ(target->GetComponent<engine::RawImage>()->texture(), texture);
    const auto* fitter = target->GetComponent<engine::AspectRatioFitter>();
    EXPECT_EQ(fitter->aspectMode(), engine::AspectRatioFitter::AspectMode::EnvelopeParent);
    // The ratio is the container's, 1.25, and quality does not change it because it scales both
    // sides alike.
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 1080.0f / 864.0f);

    target->gameObject()->SetActive(false);
    EXPECT_TRUE(texture->IsCreated()) << "kept while hidden";
    target->gameObject()->SetActive(true);
    // Showing the image again must not make a second texture, as camera and image both refer to
    // the first.
    EXPECT_EQ(target->Texture(), texture) << "made once";
    engine::Object::DestroyImmediate(target->gameObject());
    // Destroying the image has to detach the camera, which would otherwise go on pointing at the
    // texture.
    EXPECT_EQ(camera->targetTexture(), nullptr);
}

TEST_F(GarageRenderTextureTest, AReleasingTargetFreesItsTextureWhileHiddenAndMakesItAgainWhenShown) {
    menus::GarageRenderTexture* target = Make(1.0f, true);
    engine::RenderTexture* texture = target->Texture();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 1080);
    target->gameObject()->SetActive(false);
    // Only the texture's memory is given up. The object itself remains, so the pointer can still
    // be asked for its state.
    EXPECT_FALSE(texture->IsCreated());
    target->gameObject()->SetActive(true);
    EXPECT_TRUE(texture->IsCreated());
    // It is the same object created anew, so the references held by camera and image stay valid.
    EXPECT_EQ(target->Texture(), texture);
}

}  // namespace
