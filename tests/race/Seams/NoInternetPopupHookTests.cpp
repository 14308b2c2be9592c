/*
 * Checks that a request for the no-internet popup reaches whichever implementation is installed in
 * the hook, with its arguments unchanged, and that it only logs a warning when none is.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/AssetDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Keeps the arguments of the latest call; both stay null until one arrives.
class FakeNoInternetPopup : public race::INoInternetPopup {
public:
    void ShowPopupNoInternet(Component& host, Sprite* sprite) override {
        shownOn = &host;
        shownSprite = sprite;
    }
    Component* shownOn = nullptr;
    const Sprite* shownSprite = nullptr;
};

class NoInternetPopupTest : public EngineFixture {};

TEST_F(NoInternetPopupTest, ReachesTheInstalledPopupWithTheScreenAndSprite) {
    auto* screen = GameObject::Create("Screen")->AddComponent<Image>();
    Sprite* sprite = AssetDatabase::Create<Sprite>("no_internet");
    {
        // Runs before the install, so the call has no popup to reach.
        ScopedLogCapture log;
        race::ShowPopupNoInternet(*screen, sprite);
        EXPECT_TRUE(log->Contains(LogType::Warning, "No no-internet popup is installed"));
    }
    FakeNoInternetPopup popup;
    race::NoInternetPopupHook::Install(&popup);
    race::ShowPopupNoInternet(*screen, sprite);
    // The popup is a local, so the hook must let go of it before the test returns.
    race::NoInternetPopupHook::Uninstall(&popup);
    EXPECT_EQ(popup.shownOn, screen);
    EXPECT_EQ(popup.shownSprite, sprite);
}

}  // namespace
