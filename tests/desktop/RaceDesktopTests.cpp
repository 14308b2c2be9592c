#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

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

    // The HUD's controls would cover whatever lies under them: the picture is taken of the 3D view alone.
    for (Canvas* canvas : GameObject::FindObjectsOfType<Canvas>()) canvas->SetEnabled(false);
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

    // The car's shell about its middle, and the road behind the car, low in the picture: the other cars may
    // stand on parts of it, so most of its points must show the road.
    const MeshRenderer* shell = body->meshRenderers.front().mesh.Get();
    ASSERT_NE(shell, nullptr);
    const race::MapSplineManager* track = director->currentRoadMap->splineManager;
    const race::RoadPoint under = race::RoadPointUtility::GetClosestRoadPoint(
        player->transform()->position(), static_cast<int32_t>(track->roadPoints.size()) - 1, true, *track);
    std::vector<Vector3> behind;  // the centre line's points and two beside each, across the road
    for (size_t i = 0; i + 1 < track->roadPoints.size(); ++i) {
        const race::RoadPoint& point = track->roadPoints[i];
        const Vector3 across =
            Vector3::Cross(Vector3::up(), track->roadPoints[i + 1].position - point.position).normalized() * 2.0f;
        for (const Vector3& spot : {point.position, point.position + across, point.position - across}) {
            const Vector3 viewport = camera->WorldToViewportPoint(spot);
            if (point.progress < under.progress && viewport.z > 0.0f && viewport.x > 0.0f && viewport.x < 1.0f &&
                viewport.y > 0.03f && viewport.y < 0.3f)
                behind.push_back(spot);
        }
    }
    ASSERT_FALSE(behind.empty()) << "road points behind the car in the lower part of the picture";
    const auto* road = director->currentRoadMap->transform()->Find("Road")->GetComponent<MeshRenderer>();
    const Color roadColour = road->sharedMaterial()->color();

    size_t roadLike = 0;
    for (const Vector3& point : behind) {
        const Color32 pixel = pixelAt(point);
        const bool isRoad = Distance(Hue(pixel), Hue(roadColour)) < 0.1f &&
                            Distance(Hue(pixel), Hue(roadColour)) < Distance(Hue(pixel), Hue(kPaint));
        if (isRoad) ++roadLike;
    }
    EXPECT_GE(roadLike * 2, behind.size()) << roadLike << " of " << behind.size() << " road points show the road";

    const Vector3 centre = shell->transform()->position();
    const Vector3 up = shell->transform()->up() * 0.25f;
    const Vector3 side = shell->transform()->right() * 0.5f;
    const Vector3 along = shell->transform()->forward() * 1.0f;
    bool carShows = false;  // somewhere about the middle: a roadside object may hide a part of the car
    for (const Vector3& point : {centre, centre + up, centre - up, centre + side, centre - side, centre + along,
                                 centre - along}) {
        const Color32 pixel = pixelAt(point);
        carShows = carShows || (Distance(Hue(pixel), Hue(kPaint)) < 0.1f &&
                                Distance(Hue(pixel), Hue(kPaint)) < Distance(Hue(pixel), Hue(roadColour)));
    }
    EXPECT_TRUE(carShows) << "the car's paint about its shell's middle";
    Key(SDL_KEYUP, SDLK_UP);
}

}  // namespace
