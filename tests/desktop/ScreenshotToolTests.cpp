/*
 * Runs the dashboard's screenshot tool on a scene with one red camera and reads the saved PNG
 * back. The picture has to have the tool's own size, not the window's, and the camera has to be
 * left as it was.
 */
#include <stb_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DesktopFixture.h"
#include "dashboard/Screenshot/SaveRenderTexture.h"
#include "dashboard/Settings/DashboardSettings.h"
#include "engine/render/Camera.h"
#include "platform/TempFolder.h"

using namespace engine;

class ScreenshotToolTest : public DesktopFixture {};

TEST_F(ScreenshotToolTest, ThePictureHoldsTheCurrentCamerasPixelsAtTheToolsSize) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(1, 0, 0, 1));
    Engine::BeginBuild();
    // The size is set before EndBuild, so the tool already has it when the build closes.
    auto* tool = GameObject::Create("SaveRenderTexture")->AddComponent<dashboard::SaveRenderTexture>();
    tool->width = 72;
    tool->height = 128;
    Engine::EndBuild();
    const TempFolder folder;
    const std::filesystem::path path = folder / "SavedScreen.png";
    dashboard::DashboardSettings::Set({"", path});
    DrawFrame();

    tool->SaveTexture();
    int w = 0;
    int h = 0;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> png(stbi_load(path.string().c_str(), &w, &h, &channels, 4),
                                                        stbi_image_free);
    ASSERT_TRUE(png);
    EXPECT_EQ(w, 72);
    EXPECT_EQ(h, 128);
    // In a picture 72 wide these are the first pixel, row 64 column 36 in the middle, and the
    // last, so a partly filled picture is noticed.
    for (const size_t pixel : {size_t{0}, size_t{72 * 64 + 36}, size_t{72 * 128 - 1}}) {
        const unsigned char* p = png.get() + pixel * 4;
        EXPECT_GE(p[0], 252) << pixel;
        EXPECT_LE(p[1], 3) << pixel;
        EXPECT_LE(p[2], 3) << pixel;
    }
    // A target left on the camera would send its later frames to a texture instead of the screen.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    // Set is static and outlives the tool, so the default path replaces the one in the temporary
    // folder.
    dashboard::DashboardSettings::Set({"", dashboard::DashboardSettings::DefaultScreenshotPath()});
}
