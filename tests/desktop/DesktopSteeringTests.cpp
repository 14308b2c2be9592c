/*
 * Checks how held arrow keys and mouse presses become a pointer that slides sideways, without
 * opening a window. Events go straight into an SdlInputSource, which Input polls on the next
 * Frame, and the tests then read the primary pointer and the touch count. UI under the press point
 * changes the outcome: the mouse then stays an ordinary pointer, and an arrow key gives none.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/desktop/DesktopSteering.h"
#include "engine/desktop/SdlInputSource.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.1f;                                                // seconds per frame
// The 200 is the window width set in SetUp and has to change with it. Speed is in window widths,
// so a rate of 1 would give 1 × 200 × 0.1 = 20 pixels a frame.
constexpr float kStep = DesktopSteering::kWidthsPerSecond * 200.0f * kFrame;  // pixels per frame

// The window's input as the engine polls it, in a 200 × 100 window, one frame of 0.1 s at a time.
class DesktopSteeringTest : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetResolution(200, 100);
        source = std::make_shared<SdlInputSource>();
        // Both sizes are equal and match the screen, so coordinates need no scaling, only the flip
        // of y.
        source->SetGeometry({200, 100}, {200, 100});
        Input::SetSource(source);
    }

    // Bypasses SDL's queue: the source has the event at once, but Input shows it only after the
    // next Frame.
    void Key(Uint32 type, SDL_Keycode key) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        source->Handle(e);
    }
    // x, y in window points from the top-left.
    void Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // SDL_Event is a union, so the member filled in has to be the one that belongs to the
        // type.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
        }
        source->Handle(e);
    }
    // A raycast target over the whole window.
    static void CoverWithUi() {
        GameObject* root = GameObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<Canvas>();
        auto* panel = GameObject::Create("Panel", root->transform())->AddComponent<RectTransform>();
        // Anchors at opposite corners with no size delta stretch the panel over its whole parent,
        // whatever the window size.
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetSizeDelta({0, 0});
        panel->gameObject()->AddComponent<Image>();
    }
    // Hides the base class's Frame, so the call inside must be qualified to reach it.
    static void Frame() { EngineFixture::Frame(kFrame); }

    std::shared_ptr<SdlInputSource> source;  // the window's input
};

struct SteeringCase {
    const char* name;
    bool ui;                                             // UI covers the window
    std::function<void(DesktopSteeringTest&)> press;     // the player's input
    std::optional<Vector2> start;                        // the primary pointer at the press; none: no pointer held
    float perFrame;                                      // its sideways movement per later frame
};

TEST_F(DesktopSteeringTest, ArrowKeysAndMouseHalvesMoveAHeldPointerSideways) {
    const Vector2 spot{100.0f, 30.0f};  // the arrow keys' finger spot in this window
    // The arrow keys start exactly at the spot and move from the following frame. The mouse has
    // already moved one step in its first frame, hence 40 - kStep. Expected y counts from the
    // bottom: a press at 20 becomes 100 - 20 = 80.
    const SteeringCase cases[] = {
        {"right arrow", false, [](auto& t) { t.Key(SDL_KEYDOWN, SDLK_RIGHT); }, spot, kStep},
        {"left arrow", false, [](auto& t) { t.Key(SDL_KEYDOWN, SDLK_LEFT); }, spot, -kStep},
        {"up arrow holds", false, [](auto& t) { t.Key(SDL_KEYDOWN, SDLK_UP); }, spot, 0.0f},
        {"left and right cancel", false,
         [](auto& t) {
             t.Key(SDL_KEYDOWN, SDLK_LEFT);
             t.Key(SDL_KEYDOWN, SDLK_RIGHT);
         },
         spot, 0.0f},
        {"arrow with UI under its spot", true, [](auto& t) { t.Key(SDL_KEYDOWN, SDLK_RIGHT); }, std::nullopt, 0.0f},
        {"mouse on the left half", false, [](auto& t) { t.Mouse(SDL_MOUSEBUTTONDOWN, 40, 50); },
         Vector2{40 - kStep, 50}, -kStep},
        {"mouse on the right half", false, [](auto& t) { t.Mouse(SDL_MOUSEBUTTONDOWN, 150, 20); },
         Vector2{150 + kStep, 80}, kStep},
        {"mouse pressed on the UI", true, [](auto& t) { t.Mouse(SDL_MOUSEBUTTONDOWN, 40, 50); }, Vector2{40, 50},
         0.0f},
    };
    for (const SteeringCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives every case a fresh engine and source, so no held key or UI leaks into the next.
        // GoogleTest has already called SetUp once and calls TearDown once at the end, so the
        // pairs stay balanced.
        TearDown();
        SetUp();
        if (c.ui) CoverWithUi();
        Frame();
        c.press(*this);
        Frame();
        PointerState pointer = Input::pointer();
        if (!c.start) {
            EXPECT_FALSE(pointer.held);
            EXPECT_EQ(Input::touchCount(), 0);
            continue;
        }
        EXPECT_TRUE(pointer.held && pointer.pressed);
        EXPECT_FLOAT_EQ(pointer.position.x, c.start->x);
        EXPECT_FLOAT_EQ(pointer.position.y, c.start->y);
        Frame();
        Frame();
        pointer = Input::pointer();
        EXPECT_TRUE(pointer.held);
        // Two more frames have run since the first reading. On the right half that makes 150 +
        // kStep + 2 × kStep.
        EXPECT_FLOAT_EQ(pointer.position.x, c.start->x + 2 * c.perFrame);
        EXPECT_FLOAT_EQ(pointer.position.y, c.start->y);
    }
}

TEST_F(DesktopSteeringTest, LettingGoReleasesThePointerAndTheMouseMovesFromItsOwnPlaceAgain) {
    Key(SDL_KEYDOWN, SDLK_RIGHT);
    Frame();
    Key(SDL_KEYUP, SDLK_RIGHT);
    Frame();
    EXPECT_TRUE(Input::pointer().released);
    // The release lasts one frame; the touch is gone only in the frame after it.
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);

    Mouse(SDL_MOUSEBUTTONDOWN, 40, 50);
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, 40, 50);
    Frame();
    EXPECT_TRUE(Input::pointer().released);
    Mouse(SDL_MOUSEMOTION, 60, 50);
    Frame();
    // The pointer is exactly at the mouse, 100 - 50 = 50 from the bottom, with no steering offset
    // left over.
    EXPECT_EQ(Input::pointer().position, (Vector2{60, 50}));
}

}  // namespace
