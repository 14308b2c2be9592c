#include <gtest/gtest.h>

#include <cstdlib>

#include "DesktopFixture.h"
#include "app/Bootstrap.h"
#include "app/Scenes.h"
#include "engine/assets/Addressables.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StartupHooks.h"
#include "engine/desktop/Screenshot.h"
#include "engine/render/Camera.h"
#include "engine/ui/RawImage.h"
#include "flow/ElementScripts/GarageElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Garage/GarageRenderTexture.h"
#include "menus/Garage/GarageViewHandle.h"
#include "platform/adnetwork_a/MaxClient.h"
#include "platform/adnetwork_b/AdmobClient.h"
#include "race/GamePlay/GamePlayManager.h"
#include "state/Garage/GarageActiveData.h"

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
class GarageDesktopTest : public DesktopFixture {
protected:
    void SetUp() override {
        DesktopFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        platform::MaxClient::InstallFake();
        platform::AdmobClient::InstallFake();
        app::RegisterGame();
        StartupHooks::Run(StartupStage::BeforeAnySceneLoad);
        StartupHooks::Run(StartupStage::BeforeFirstSceneLoad);
        SceneManager::LoadScene(app::FirstSceneName(), LoadSceneMode::Single);
        for (int i = 0; i < 1000 && SceneManager::GetActiveScene().name() != app::kRaceScene; ++i)
            DrawFrame();
        ASSERT_EQ(SceneManager::GetActiveScene().name(), app::kRaceScene);
        for (int i = 0; i < 50; ++i) DrawFrame();
        director = GameObject::FindObjectOfType<race::GamePlayManager>();
        ASSERT_NE(director, nullptr);
    }
    void TearDown() override {
        Addressables::Catalog().Clear();
        Resources::ClearLoaders();
        StartupHooks::Clear();
        DesktopFixture::TearDown();
    }

    race::GamePlayManager* director = nullptr;
};

TEST_F(GarageDesktopTest, TheCarShowsInTheRawImageAndTheRaceCameraDrawsNothing) {
    const ScreenImage race = host.Capture();
    ASSERT_GT(CountUnlike(race, Rect(0, 0, kWidth, kHeight), race.At(0, 0), 6), 0) << "the race scene shows";
    Travion::GameCommand::Add<Travion::GarageElement>()
        .ActiveData(state::GarageActiveData{state::GarageActiveData::ViewType::Garage, {}})
        .Build();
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
