/*
 * Checks that screen values can be set by a test, that unusable ones are replaced, and that
 * Engine::Reset restores the defaults.
 */
#include "engine/display/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

using ScreenTest = EngineFixture;

TEST_F(ScreenTest, SettableInTestsAndRestoredByReset) {
    Screen::SetResolution(2400, 1080);
    Screen::SetDpi(0);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi);  // never 0
    Screen::SetDpi(420);
    // No safe area has been set yet, so it covers the whole resolution.
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080));
    Screen::SetSafeArea(Rect(0, 80, 2400, 1000));
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 80, 2400, 1000));
    EXPECT_FLOAT_EQ(Screen::dpi(), 420);
    // Zero and negative sizes are both raised to 1.
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    EXPECT_EQ(Screen::height(), 1);

    // Every value changed above must go back, or it would leak into the next test.
    Engine::Reset(std::make_unique<ManualClock>());
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_FLOAT_EQ(Screen::dpi(), Screen::kDefaultDpi);
    EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 1920));
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
}
