/*
 * Checks the tool that renders the main camera into a PNG when Space is pressed. The settings
 * point to a temporary folder, the tool writes there, and the tests read the picture's size back
 * from the file's header. The output path is static state, so it is set before a test and put back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "DashboardFixture.h"
#include "dashboard/Screenshot/SaveRenderTexture.h"
#include "dashboard/Settings/DashboardSettings.h"
#include "engine/render/Camera.h"
#include "platform/TempFolder.h"

using namespace dashboard;

namespace {

struct PngSize {
    uint32_t width = 0;
    uint32_t height = 0;
};

// The size in a PNG file's header; zero when there is no PNG.
PngSize ReadPngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The width and height end at byte 24, so a shorter file cannot be read. Such a file, or one
    // without the letters PNG, gives the zero size.
    if (bytes.size() < 24 || bytes[1] != 'P' || bytes[2] != 'N' || bytes[3] != 'G') return {};
    auto word = [&](size_t at) {
        // PNG numbers have their highest byte first: 00 00 02 D0 is 2 * 256 + 208 = 720. Widening
        // each byte before its shift keeps a high top byte from overflowing a signed int.
        return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
    };
    return {word(16), word(20)};
}

}  // namespace

class ScreenshotTest : public DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        DashboardSettings::Set({"", folder / "SavedScreen.png"});
    }
    void TearDown() override {
        // Without this, the static settings would go on naming a file in this test's folder.
        DashboardSettings::Set({"", DashboardSettings::DefaultScreenshotPath()});
        DashboardFixture::TearDown();
    }
    SaveRenderTexture* MakeTool(int32_t width, int32_t height) {
        engine::Engine::BeginBuild();
        auto* tool = engine::GameObject::Create("SaveRenderTexture")->AddComponent<SaveRenderTexture>();
        // The size is set before EndBuild, so the tool does not go into use with its default size.
        tool->width = width;
        tool->height = height;
        engine::Engine::EndBuild();
        return tool;
    }
    static engine::Camera* MakeCamera() {
        engine::GameObject* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        return object->AddComponent<engine::Camera>();
    }
    TempFolder folder;
};

TEST_F(ScreenshotTest, SpaceWritesAPictureOfTheSetSizeToTheSetPathReplacingTheLast) {
    engine::Camera* camera = MakeCamera();
    MakeTool(720, 1280);
    Press(engine::KeyCode::Space);
    const std::filesystem::path shot = folder / "SavedScreen.png";
    EXPECT_EQ(ReadPngSize(shot).width, 720u);
    EXPECT_EQ(ReadPngSize(shot).height, 1280u);
    EXPECT_EQ(camera->renderRequests(), 1);
    EXPECT_EQ(camera->targetTexture(), nullptr) << "back on the screen";

    // Cuts the file below the 24 bytes that ReadPngSize needs. A width of 720 afterwards can only
    // come from a new write, not from the first picture.
    std::filesystem::resize_file(shot, 10);
    Press(engine::KeyCode::Space);
    EXPECT_EQ(ReadPngSize(shot).width, 720u) << "the same file, written again";
    EXPECT_EQ(camera->renderRequests(), 2);
    // A single entry in the folder means that the second picture replaced the first and no other
    // file was left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(ScreenshotTest, TheDefaultSizeIsPortraitFullHd) {
    MakeCamera();
    // Added without MakeTool, which would overwrite the default size. The frame lets the tool
    // start before the key is pressed.
    engine::GameObject::Create("Tool")->AddComponent<SaveRenderTexture>();
    Frame();
    Press(engine::KeyCode::Space);
    EXPECT_EQ(ReadPngSize(folder / "SavedScreen.png").width, 1080u);
    EXPECT_EQ(ReadPngSize(folder / "SavedScreen.png").height, 1920u);
}

TEST_F(ScreenshotTest, WithoutACameraNothingIsWritten) {
    MakeTool(32, 32);
    Press(engine::KeyCode::Space);
    EXPECT_FALSE(std::filesystem::exists(folder / "SavedScreen.png"));
}

TEST_F(ScreenshotTest, AnUnwritablePathIsLoggedAndTheGameGoesOn) {
    MakeCamera();
    MakeTool(32, 32);
    // Replaces the path from SetUp with one in a missing folder, so the write fails; the tool must
    // log that as an error, and the frame at the end must still run.
    DashboardSettings::Set({"", "/nonexistent/racer/SavedScreen.png"});
    engine::ScopedLogCapture capture;
    Press(engine::KeyCode::Space);
    EXPECT_TRUE(capture->Contains(engine::LogType::Error,
                                  "Dashboard: the screenshot could not be written to /nonexistent/racer/SavedScreen.png"));
    Frame();
}
