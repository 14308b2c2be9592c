/*
 * Feeds hand-made SDL events to SdlInputSource and checks the InputState that comes out. Events
 * gather in the source through Handle and reach the state only when Poll runs, so a test sends
 * events, polls once for a frame, and then looks. The cases cover the mouse, touches, keys with
 * typed text, and letting go of everything at once.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/desktop/SdlInputSource.h"

using namespace engine;

namespace {
// A window of 100 × 50 points drawn at twice the density (200 × 100 pixels).
class SdlInputSourceTest : public ::testing::Test {
protected:
    void SetUp() override { source.SetGeometry({100, 50}, {200, 100}); }

    // Motion and button events use different members of the SDL_Event union, so the type decides
    // which one is filled in. Handle has to return true even for a mouse echo of a touch, which it
    // drops.
    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        EXPECT_TRUE(source.Handle(e));
    }
    // SDL gives finger positions as shares of the window from the top left, so (0.25, 0.5) becomes
    // pixel (50, 50) and a y of 0 becomes 100, the top.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        source.Handle(e);
    }
    void Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        source.Handle(e);
    }
    void Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        // The event starts zeroed and the last byte is never written, so the text stays terminated
        // even when strncpy cuts it short.
        std::strncpy(e.text.text, text, sizeof e.text.text - 1);
        source.Handle(e);
    }
    void Poll() {
        // Begins a new frame in the state before the source fills it, so presses and releases are
        // reported for one frame.
        state.BeginFrame();
        source.Poll(state);
    }

    SdlInputSource source;
    InputState state;
};

TEST_F(SdlInputSourceTest, LeftButtonIsThePrimaryPointerInPixelsFromTheBottom) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 5);
    Poll();
    PointerState p = state.primary();
    EXPECT_TRUE(p.pressed);
    EXPECT_TRUE(p.held);
    // (10, 5) points are (20, 10) pixels from the top left, and 100 - 10 = 90 from the bottom.
    EXPECT_EQ(p.position, (Vector2{20, 90}));

    Mouse(SDL_MOUSEMOTION, 30, 5);
    Poll();
    p = state.primary();
    EXPECT_TRUE(p.held);
    // A move of 20 points is 40 pixels at this density.
    EXPECT_EQ(p.delta, (Vector2{40, 0}));

    Mouse(SDL_MOUSEBUTTONUP, 30, 5);
    Poll();
    EXPECT_TRUE(state.primary().released);
    EXPECT_FALSE(state.primary().held);
}

TEST_F(SdlInputSourceTest, TouchesBecomeFingersAndTheirMouseEchoesAreDropped) {
    Finger(SDL_FINGERDOWN, 1001, 0.25f, 0.5f);
    Finger(SDL_FINGERDOWN, 2002, 0.75f, 0.0f);
    // SDL marks mouse events it makes up from touches with this id. Taking them as real would
    // count the first finger twice.
    Mouse(SDL_MOUSEBUTTONDOWN, 25, 25, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    Poll();
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[0].id, 0);
    EXPECT_EQ(state.touches()[0].position, (Vector2{50, 50}));
    EXPECT_EQ(state.touches()[1].id, 1);
    EXPECT_EQ(state.touches()[1].position, (Vector2{150, 100}));
    EXPECT_EQ(state.mouseButton(0), nullptr);

    // A finger that lifts frees its id for the next one.
    Finger(SDL_FINGERUP, 1001, 0.25f, 0.5f);
    // This frame reports the lift, and after it id 0 is free. The new finger takes 0 but comes
    // after finger 1 in the list.
    Poll();
    Finger(SDL_FINGERDOWN, 3003, 0.5f, 0.5f);
    Poll();
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_EQ(state.touches()[1].id, 0);
    EXPECT_EQ(state.touches()[1].position, (Vector2{100, 50}));
}

TEST_F(SdlInputSourceTest, KeysMapToKeyCodesAndEditingKeysReachTheTypedText) {
    Key(SDL_KEYDOWN, SDLK_ESCAPE);
    Key(SDL_KEYDOWN, SDLK_a);
    Key(SDL_KEYDOWN, SDLK_F5);
    Key(SDL_KEYDOWN, SDLK_7);
    Typed("h\xc3\xa9");
    Key(SDL_KEYDOWN, SDLK_BACKSPACE);
    Key(SDL_KEYDOWN, SDLK_BACKSPACE, true);
    Key(SDL_KEYDOWN, SDLK_RETURN);
    Poll();
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::F5));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Alpha7));
    EXPECT_TRUE(state.GetKeyDown(KeyCode::Backspace));
    // The a and 7 key presses add no text, since characters come from the text event. Each
    // Backspace, the repeated one included, adds \b, and Return adds \n.
    EXPECT_EQ(state.text(), "h\xc3\xa9\b\b\n");

    Key(SDL_KEYUP, SDLK_a);
    Poll();
    EXPECT_TRUE(state.GetKeyUp(KeyCode::A));
    // No key-up came for Escape, so it is still held two frames later.
    EXPECT_TRUE(state.GetKey(KeyCode::Escape));
}

TEST_F(SdlInputSourceTest, ReleaseAllLetsGoOfWhatIsHeld) {
    Key(SDL_KEYDOWN, SDLK_LEFT);
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
    Poll();
    // Takes effect in the state at the next Poll, where everything held shows as released for one
    // frame.
    source.ReleaseAll();
    Poll();
    EXPECT_TRUE(state.GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(state.GetKey(KeyCode::LeftArrow));
    EXPECT_TRUE(state.mouseButton(0)->released);
    // The device's finger and the arrow key's steering finger.
    ASSERT_EQ(state.touches().size(), 2u);
    EXPECT_TRUE(state.touches()[0].released);
    EXPECT_TRUE(state.touches()[1].released);
    // The finger's later events are ignored rather than pressing again.
    Finger(SDL_FINGERMOTION, 7, 0.6f, 0.5f);
    Poll();
    EXPECT_TRUE(state.touches().empty());
}

}  // namespace
