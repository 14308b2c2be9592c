#include <gtest/gtest.h>

#include <cstdlib>

#include "GameDesktopFixture.h"
#include "app/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/desktop/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "menus/Garage/GarageRenderTexture.h"
#include "menus/Garage/GarageViewHandle.h"
#include "menus/Home/MainMenuManager.h"
#include "race/GamePlay/GamePlayManager.h"

namespace {

using namespace engine;

int Distance(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// Pixels of the screen rectangle (y from the bottom) that differ from a colour.
int CountUnlike(const ScreenImage& image, Rect area, Color32 colour, int tolerance = 30) {
    int count = 0;
    for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
        for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
            if (Distance(image.At(x, y), colour) > tolerance) ++count;
    return count;
}

// The game in a window, run on the platform fakes into the race scene.
class GarageDesktopTest : public GameDesktopFixture {
protected:
    void SetUp() override {
        GameDesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (int i = 0; i < 1000 && SceneManager::GetActiveScene().name() != app::kRaceScene; ++i)
            DrawFrame();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), app::kRaceScene);
        for (int i = 0; i < 50; ++i) DrawFrame();
        director = GameObject::FindObjectOfType<race::GamePlayManager>();
        ASSERT_NE(director, nullptr);
    }

    race::GamePlayManager* director = nullptr;
};

TEST_F(GarageDesktopTest, TheCarShowsInTheRawImageAndTheRaceCameraDrawsNothing) {
    const ScreenImage race = host.Capture();
    ASSERT_GT(CountUnlike(race, Rect(0, 0, kWidth, kHeight), race.At(0, 0), 6), 0) << "the race scene shows";
    // The home screen's garage button: the home screen goes and its release opens the garage.
    auto* home = GameObject::FindObjectOfType<::menus::MainMenuManager>();
    for (int i = 0; i < 200 && !(home && home->isActiveAndEnabled()); ++i) {
        DrawFrame();
        home = GameObject::FindObjectOfType<::menus::MainMenuManager>();
    }
    ASSERT_TRUE(home && home->isActiveAndEnabled());
    home->OnClick_Garage();
    for (int i = 0; i < 60; ++i) DrawFrame();
    auto* texture = GameObject::FindObjectOfType<::menus::GarageRenderTexture>();
    ASSERT_NE(texture, nullptr);
    ASSERT_NE(texture->Texture(), nullptr);
    Camera* preview = texture->m_RenderCamera.Get();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->targetTexture(), texture->Texture());
    EXPECT_EQ(texture->GetComponent<RawImage>()->texture(), texture->Texture());
    EXPECT_EQ(director->MainCamera()->cullingMask(), 0);

    // Only the raw image left on the screen: the view above the break point shows the preview camera's
    // picture, its clear colour around the car.
    auto* handle = GameObject::FindObjectOfType<::menus::GarageViewHandle>();
    ASSERT_NE(handle, nullptr);
    Transform* image = texture->transform();
    for (Transform* child = image; child != handle->canvas->transform(); child = child->parent())
        for (int i = 0; i < child->parent()->childCount(); ++i)
            if (Transform* sibling = child->parent()->GetChild(i); sibling != child)
                sibling->gameObject()->SetActive(false);
    DrawFrame();
    const ScreenImage garage = host.Capture();
    const Color background = preview->backgroundColor();
    const auto byte = [](float v) { return static_cast<uint8_t>(v * 255.0f + 0.5f); };
    const Color32 clear{byte(background.r), byte(background.g), byte(background.b), 255};
    const Rect view(0, kHeight * 0.55f, kWidth, kHeight * 0.45f);
    EXPECT_GT(CountUnlike(garage, view, clear), static_cast<int>(view.width * view.height * 0.03f))
        << "car pixels in the raw image";
    EXPECT_LT(CountUnlike(garage, view, clear), static_cast<int>(view.width * view.height * 0.9f))
        << "the preview's own clear colour around the car";

    // Without the garage's UI only the scene cameras draw on the screen: the race camera clears and no more.
    image->gameObject()->SetActive(false);
    DrawFrame();
    const ScreenImage bare = host.Capture();
    EXPECT_EQ(CountUnlike(bare, Rect(0, 0, kWidth, kHeight), bare.At(0, 0), 6), 0)
        << "nothing from the race camera";
}

}  // namespace
