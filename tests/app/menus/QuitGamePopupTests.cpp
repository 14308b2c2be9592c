/*
 * Checks that the back key on the home screen brings up the quit popup, and that its two buttons
 * either keep the game running or request the quit. Setup boots the game with a scripted input
 * source and steps frames until home is usable. The tests then press back, tap a control by its
 * path, and read the popup from the flow's element collection and the quit request from the
 * application.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "app/support/GameFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/RectTransform.h"
#include "flow/ElementScripts/PopupQuitGameElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "menus/Home/MainMenuManager.h"

namespace {

using engine::GameObject;

// The game on the platform fakes up to its home screen; keys and taps are scripted.
class QuitGamePopupTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        input = std::make_shared<engine::ScriptedInputSource>();
        // The scripted source is installed before the game starts, so the game runs on it from its
        // first frame.
        engine::Input::SetSource(input);
        Start();
        // The cap of 1500 frames keeps a failed start from hanging the run; the assertion after
        // the loop then reports it.
        for (int i = 0; i < 1500 && !HomeShown(); ++i) Frame();
        ASSERT_TRUE(HomeShown());
    }

    // The home screen up and the loading cover gone, so that the back key reaches it.
    static bool HomeShown() {
        auto* home = GameObject::FindObjectOfType<menus::MainMenuManager>();
        return home && home->isActiveAndEnabled() && !Travion::LoadingController::IsShow();
    }
    static GameObject* Popup() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        const auto* element =
            elements ? elements->GetElement(&Travion::ElementType::Of<Travion::PopupQuitGameElement>()) : nullptr;
        GameObject* screen = element ? element->runtimeInstance.Get() : nullptr;
        return screen && screen->activeInHierarchy() ? screen : nullptr;
    }
    static void Seconds(double seconds) {
        // Steps fixed frames of 0.02 s, so one second is about 50 frames regardless of how fast
        // the test machine runs.
        for (double t = 0.0; t < seconds; t += 0.02) Frame(0.02);
    }
    void PressBack() {
        input->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        Seconds(1);
    }
    void Tap(const std::string& path) {
        GameObject* popup = Popup();
        // A failed ASSERT returns from Tap alone; the calling test goes on to its own checks.
        ASSERT_NE(popup, nullptr);
        auto* control = static_cast<engine::RectTransform*>(popup->transform()->Find(path));
        ASSERT_NE(control, nullptr) << path;
        std::array<engine::Vector3, 4> corners;
        control->GetWorldCorners(corners);
        const engine::Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        input->Tap(engine::Time::frameCount() + 1, centre);
        Seconds(0.6);
    }

    std::shared_ptr<engine::ScriptedInputSource> input;  // the player's keys and taps
};

TEST_F(QuitGamePopupTest, TheBackKeyAsksAndTheCloseButtonKeepsTheGameRunning) {
    PressBack();
    ASSERT_NE(Popup(), nullptr);
    Tap("SafeView/Panel/CloseButton");
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_TRUE(HomeShown());
}

TEST_F(QuitGamePopupTest, TheQuitButtonQuits) {
    PressBack();
    ASSERT_NE(Popup(), nullptr);
    // Checked with the popup open, so the request seen at the end must come from the button and
    // not from the back key.
    EXPECT_FALSE(engine::Application::quitRequested());
    Tap("SafeView/Panel/QuitButton");
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
