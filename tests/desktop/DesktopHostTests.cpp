/*
 * Feeds synthetic SDL events to a real desktop window and checks what the engine makes of them:
 * clicks, key states, focus, pause and quit callbacks, and ImGui drawing. The push helpers only
 * put an event on SDL's queue, so nothing changes until a later DrawFrame or host.Step takes it
 * off. An input test therefore pushes first, runs a frame, and then reads Input or a component's
 * record. The closing tests hand the host to RunDesktop instead, whose own loop has to notice the
 * request.
 */
#include <SDL.h>
#include <imgui.h>

#include <csignal>
#include <string>
#include <vector>

#include "DesktopFixture.h"
#include "app/desktop/DesktopLoop.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "platform/prefs/MemoryPreferencesStore.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
// Records the application events and frames it sees.
class AppEventRecorder : public Component {
public:
    void Update() override { ++frames; }
    void OnApplicationFocus(bool focus) override { log.push_back(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { log.push_back("quit"); }

    std::vector<std::string> log;  // events in order
    int frames = 0;                // Update calls
};

class DesktopHostTest : public DesktopFixture {
protected:
    uint32_t WindowId() { return SDL_GetWindowID(host.window().sdlWindow()); }

    // Only queues the event. Several pushed in a row are handled in order by the next frame.
    void PushWindowEvent(uint8_t event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = WindowId();
        e.window.event = event;
        SDL_PushEvent(&e);
    }

    // A left-button press or release at window coordinates (top-left origin).
    void PushMouseButton(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = WindowId();
        e.button.which = 0;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }

    // Sets the keycode alone; the repeat count stays zero, so the event reads as a first press and
    // not as auto-repeat.
    void PushKey(bool down, SDL_Keycode key) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = WindowId();
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }

    AppEventRecorder* MakeRecorder() { return GameObject::Create("Recorder")->AddComponent<AppEventRecorder>(); }
};

TEST_F(DesktopHostTest, MousePressInTheWindowClicksTheButtonUnderIt) {
    GameObject* es = GameObject::Create("EventSystem");
    es->AddComponent<EventSystem>();
    es->AddComponent<StandaloneInputModule>();
    RectTransform* canvas = MakeCanvas();
    RectTransform* rt = MakeRect("Play", canvas, 20, 20, 100, 50);  // pixels (20, 20)..(120, 70) from the bottom
    rt->gameObject()->AddComponent<Image>();
    auto* button = rt->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    DrawFrame();

    // Above the button (window y grows downward): no click.
    PushMouseButton(true, 60, kHeight - 150);
    // Press and release go into separate frames, so the UI sees the button held before it is let
    // go. This press is 150 pixels from the bottom, above the button's top edge at 70.
    DrawFrame();
    PushMouseButton(false, 60, kHeight - 150);
    DrawFrame();
    EXPECT_EQ(clicks, 0);

    // Window y is 240 - 40 = 200 from the top, which is 40 from the bottom: inside the button's
    // 20..70, as x 60 is inside its 20..120.
    PushMouseButton(true, 60, kHeight - 40);
    DrawFrame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    // Input turns the window's y over: 240 - 200 = 40.
    EXPECT_EQ(Input::mousePosition(), (Vector3{60, 40, 0}));
    PushMouseButton(false, 60, kHeight - 40);
    DrawFrame();
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopHostTest, EscapeIsTheBackKey) {
    DrawFrame();
    PushKey(true, SDLK_ESCAPE);
    DrawFrame();
    // The key edges are read straight after the frame that took in their event, before another
    // frame can clear them.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    PushKey(false, SDLK_ESCAPE);
    DrawFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

enum class Closing { WindowClose, QuitEvent, Signal };

struct CloseCase {
    const char* name;
    Closing how;  // what ends the run
};

class CloseTest : public DesktopHostTest, public ::testing::WithParamInterface<CloseCase> {};

// The last argument builds the test name's suffix from the case's name, so each name must be
// unique and made of characters that GoogleTest allows.
INSTANTIATE_TEST_SUITE_P(Closing, CloseTest,
                         ::testing::Values(CloseCase{"WindowClose", Closing::WindowClose},
                                           CloseCase{"Quit", Closing::QuitEvent},
                                           CloseCase{"Terminate", Closing::Signal}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(CloseTest, ClosingTheWindowEndsTheRunRunsTheQuitHooksAndSaves) {
    auto prefs = std::make_unique<platform::MemoryPreferencesStore>();
    // Taken before the move, since the unique_ptr is empty afterwards. PlayerPrefs owns the store
    // from then on and must still hold it when SaveCount is read below.
    platform::MemoryPreferencesStore* store = prefs.get();
    platform::PlayerPrefs::SetStore(std::move(prefs));
    AppEventRecorder* recorder = MakeRecorder();
    int quittingRaised = 0;
    Application::quitting.Add([&quittingRaised] {
        ++quittingRaised;
        platform::PlayerPrefs::SetInt("WrittenAtQuit", 1);
    });
    // The one frame that the recorder counts: it proves that the recorder was running before the
    // close.
    host.Step(0.02);
    switch (GetParam().how) {
        case Closing::WindowClose:
            PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
            break;
        // The braces give the event its own scope; without them the jump to the next case would
        // skip its initialisation and not compile.
        case Closing::QuitEvent: {
            SDL_Event e{};
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
            break;
        }
        case Closing::Signal:
            // The handler has to be in place before the raise, because SIGTERM's default action
            // would kill the test process.
            app::QuitOnSignals();
            std::raise(SIGTERM);
            break;
    }
    app::RunOptions options;
    // Far more frames than a noticed close needs. A close that went unseen would show as extra
    // frames in the recorder.
    options.frames = 1000;
    EXPECT_EQ(app::RunDesktop(host, options), 0);
    // Quit is the whole log: closing must not send a blur or a pause on the way out.
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"quit"}));
    EXPECT_EQ(quittingRaised, 1);
    EXPECT_EQ(recorder->frames, 1);  // no frame ran after the close
    EXPECT_EQ(store->SaveCount(), 1);  // after the quit hooks: their write is in it
}

TEST_F(DesktopHostTest, FocusAndMinimisingSendFocusAndPauseOnce) {
    AppEventRecorder* recorder = MakeRecorder();
    host.Step(0.02);
    // Six events give four callbacks. The second focus loss and the last restore change nothing,
    // so they must stay silent, and all six are taken in by the single step below.
    for (uint8_t event : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED,
                          SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED})
        PushWindowEvent(event);
    host.Step(0.02);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_TRUE(Application::isFocused());
}

TEST_F(DesktopHostTest, LosingFocusLetsGoOfHeldKeysAndButtons) {
    host.Step(0.02);
    PushKey(true, SDLK_w);
    PushMouseButton(true, 10, 10);
    host.Step(0.02);
    ASSERT_TRUE(Input::GetKey(KeyCode::W));
    ASSERT_TRUE(Input::GetMouseButton(0));
    // No key-up or button-up is pushed: the loss of focus alone must end both holds.
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    host.Step(0.02);
    EXPECT_FALSE(Input::GetKey(KeyCode::W));
    // The forced release is reported as an ordinary key-up, so code waiting for that edge still
    // gets it.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
    EXPECT_FALSE(Input::GetMouseButton(0));
}

}  // namespace

namespace {
// Builds an ImGui window in the OnGUI pass and notes what it saw.
class GuiWindow : public engine::Component {
public:
    void OnGUI() override {
        ++calls;
        // The frame count must have grown since the last pass. Starting from -1 lets the first
        // pass succeed, while a second pass within one ImGui frame would leave the flag false.
        insideFrame = ImGui::GetCurrentContext() != nullptr && ImGui::GetFrameCount() > lastFrame;
        lastFrame = ImGui::GetFrameCount();
        // A fixed place and size, so that the test knows which pixels the window covers.
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({100, 80});
        ImGui::Begin("Debug");
        ImGui::Text("fps");
        ImGui::End();
    }
    int calls = 0;           // OnGUI passes
    bool insideFrame = false;  // the last pass ran in a fresh ImGui frame
    int lastFrame = -1;      // ImGui frame of the last pass
};

TEST_F(DesktopHostTest, OnGuiRunsOncePerDrawInsideAnImGuiFrame) {
    auto* gui = engine::GameObject::Create("Gui")->AddComponent<GuiWindow>();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(gui->calls, 2);
    EXPECT_TRUE(gui->insideFrame);
    // The window is drawn over the (black) screen at the top-left.
    const engine::ScreenImage shot = host.Capture();
    // Captured rows count from the bottom, so 240 - 50 = 190 lies 50 pixels below the top, inside
    // the 100 × 80 window. The other sample, at x 200, is well to its right.
    const engine::Color32 inside = shot.At(50, kHeight - 50);
    EXPECT_GT(inside.r + inside.g + inside.b, 0);
    const engine::Color32 outside = shot.At(200, 100);
    EXPECT_EQ(outside.r + outside.g + outside.b, 0);
}
}  // namespace
