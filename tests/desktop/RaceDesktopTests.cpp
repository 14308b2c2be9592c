#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "GameDesktopFixture.h"
#include "app/Scenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/desktop/Screenshot.h"
#include "engine/desktop/SdlInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/ElementScripts/MainMenuElement.h"
#include "flow/ElementScripts/UIInGameElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "menus/Home/MainMenuManager.h"
#include "race/Actors/CarActor.h"
#include "race/Actors/CarActorManager.h"
#include "race/GamePlay/GamePlayManager.h"
#include "race/Track/LevelRoadMap.h"
#include "race/Track/MapSplineManager.h"
#include "race/Track/RoadPointUtility.h"
#include "race/Vehicle/VehicleBody.h"

namespace {

using namespace engine;

constexpr double kStep = 1.0 / 30.0;
constexpr Color kPaint{0.9f, 0.15f, 0.55f, 1.0f};  // the player's car, unlike the road

// A colour's share of each channel: what stays of it under white light of any strength.
Vector3 Hue(float r, float g, float b) {
    const float sum = std::max(r + g + b, 1e-4f);
    return {r / sum, g / sum, b / sum};
}
Vector3 Hue(Color c) { return Hue(c.r, c.g, c.b); }
Vector3 Hue(Color32 c) { return Hue(float(c.r), float(c.g), float(c.b)); }
float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }

bool Shown(const Travion::ElementType& type) {
    const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
    const auto* element = elements ? elements->GetElement(&type) : nullptr;
    GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
    return screen && screen->activeInHierarchy();
}

// The game in a window on the platform fakes, played through the window's own input: a click on the home
// screen's start area, then the up arrow held to drive.
class RaceDesktopTest : public GameDesktopFixture {
protected:
    // Frames without drawing (the picture is read only at the end).
    static bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Engine::Step(kStep);
        return done();
    }
    void Send(const SDL_Event& e) { host.input().Handle(e); }
    // A click at a pixel of the window, y from the bottom (window points are pixels here).
    void Click(Vector2 pixel) {
        SDL_Event e{};
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(pixel.x);
        e.button.y = kHeight - static_cast<int>(pixel.y);
        e.type = SDL_MOUSEBUTTONDOWN;
        Send(e);
        Engine::Step(kStep);
        e.type = SDL_MOUSEBUTTONUP;
        Send(e);
    }
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        Send(e);
    }
    static menus::MainMenuManager* Home() {
        auto* home = GameObject::FindObjectOfType<menus::MainMenuManager>();
        return home && home->isActiveAndEnabled() ? home : nullptr;
    }
};

TEST_F(RaceDesktopTest, MidRaceTheRoadAndThePlayersCarShowWhereTheRaceCameraPutsThem) {
    ASSERT_TRUE(StepUntil([] { return Home() && Home()->enableClickStartGame; }, 3000));
    auto* director = GameObject::FindObjectOfType<race::GamePlayManager>();
    ASSERT_NE(director, nullptr);
    race::CarActor* player = director->TotalCar()->GetPlayerActor();
    ASSERT_NE(player, nullptr);
    auto* body = player->gameObject()->GetComponentInChildren<race::VehicleBody>();
    ASSERT_NE(body, nullptr);
    MaterialPropertyBlock paint;
    paint.SetColor("_Color", kPaint);
    for (const race::MeshContainer& part : body->meshRenderers)
        if (MeshRenderer* renderer = part.mesh.Get()) {
            renderer->SetPropertyBlock(paint);
            renderer->SetPropertyBlock(paint, 0);
        }

    Click({kWidth * 0.5f, kHeight * 0.2f});  // the start area
    ASSERT_TRUE(StepUntil([] { return Shown(Travion::ElementType::Of<Travion::UIInGameElement>()); }, 300));
    Key(SDL_KEYDOWN, SDLK_UP);
    const Vector3 start = player->transform()->position();
    StepUntil([] { return false; }, 120);
    ASSERT_GT((player->transform()->position() - start).magnitude(), 20.0f) << "the up arrow drives";

    DrawFrame(kStep);
    const ScreenImage picture = host.Capture();
    const Camera* camera = director->MainCamera();
    ASSERT_NE(camera, nullptr);
    const auto pixelAt = [&](Vector3 world) {
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        EXPECT_GT(viewport.z, 0.0f);
        EXPECT_TRUE(viewport.x > 0.0f && viewport.x < 1.0f && viewport.y > 0.0f && viewport.y < 1.0f)
            << viewport.x << ", " << viewport.y;
        return picture.At(static_cast<int32_t>(viewport.x * kWidth), static_cast<int32_t>(viewport.y * kHeight));
    };

    // The middle of the car's shell, and the road's centre line behind the car, low in the picture.
    const MeshRenderer* shell = body->meshRenderers.front().mesh.Get();
    ASSERT_NE(shell, nullptr);
    const race::MapSplineManager* track = director->currentRoadMap->splineManager;
    const race::RoadPoint under = race::RoadPointUtility::GetClosestRoadPoint(
        player->transform()->position(), static_cast<int32_t>(track->roadPoints.size()) - 1, true, *track);
    std::optional<Vector3> behind;
    for (size_t i = track->roadPoints.size(); i-- > 0 && !behind;) {
        const race::RoadPoint& point = track->roadPoints[i];
        const Vector3 viewport = camera->WorldToViewportPoint(point.position);
        if (point.progress < under.progress && viewport.z > 0.0f && viewport.y > 0.05f && viewport.y < 0.2f)
            behind = point.position;
    }
    ASSERT_TRUE(behind) << "a road point behind the car in the lower part of the picture";
    const auto* road = director->currentRoadMap->transform()->Find("Road")->GetComponent<MeshRenderer>();
    const Color roadColour = road->sharedMaterial()->color();

    const Color32 carPixel = pixelAt(shell->transform()->position());
    const Color32 roadPixel = pixelAt(*behind);
    EXPECT_LT(Distance(Hue(carPixel), Hue(kPaint)), Distance(Hue(carPixel), Hue(roadColour)))
        << "car pixel " << int(carPixel.r) << " " << int(carPixel.g) << " " << int(carPixel.b);
    EXPECT_LT(Distance(Hue(roadPixel), Hue(roadColour)), Distance(Hue(roadPixel), Hue(kPaint)))
        << "road pixel " << int(roadPixel.r) << " " << int(roadPixel.g) << " " << int(roadPixel.b);
    EXPECT_LT(Distance(Hue(roadPixel), Hue(roadColour)), 0.05f);
    EXPECT_LT(Distance(Hue(carPixel), Hue(kPaint)), 0.1f);
    Key(SDL_KEYUP, SDLK_UP);
}

}  // namespace
