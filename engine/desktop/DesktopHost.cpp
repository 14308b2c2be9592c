/*
 * Runs the engine inside a desktop window, feeding it SDL events and drawing its frames. Frame and
 * Step share one order, events, engine, drawing, present, and differ in whether time comes from
 * the clock or the caller. Open hooks the host into the global input, audio and engine settings;
 * Close takes the hooks back and also serves the destructor, a reopening and a failed start.
 */
#include "engine/desktop/DesktopHost.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/desktop/GlRenderer.h"
#include "engine/desktop/ImGuiLayer.h"
#include "engine/desktop/SdlAudioBackend.h"
#include "engine/desktop/SdlInputSource.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/log/Debug.h"

namespace engine {

DesktopHost::DesktopHost() : m_Input(std::make_shared<SdlInputSource>()) {}

DesktopHost::~DesktopHost() { Close(); }

bool DesktopHost::Open(const DesktopSettings& settings) {
    Close();
    m_Error.clear();
    if (!m_Window.Open(settings.window)) {
        m_Error = m_Window.error();
        return false;
    }
    m_Renderer = std::make_unique<GlRenderer>();
    if (!m_Renderer->Init()) {
        m_Error = "the renderer's shaders do not build";
        Close();
        return false;
    }
    m_Gui = std::make_unique<ImGuiLayer>();
    // Not fatal: m_Gui stays set, so the event loop and Draw can use it without a null test.
    if (!m_Gui->Init(m_Window.sdlWindow(), m_Window.glContext()))
        Debug::LogWarning("Desktop: ImGui could not start; OnGUI runs without immediate-mode windows.");
    if (settings.audio) AudioSystem::SetBackend(std::make_unique<SdlAudioBackend>());
    m_Focused = true;
    m_Minimised = false;
    SyncScreenSize();
    Input::SetSource(m_Input);
    // Draw runs the GUI pass itself once the scene is rendered.
    Engine::SetGuiPassInFrame(false);
    return true;
}

void DesktopHost::Close() {
    // Only the host's own source and backend are removed; ones installed by others meanwhile stay.
    if (Input::source() == m_Input.get()) Input::SetSource(nullptr);
    if (dynamic_cast<SdlAudioBackend*>(&AudioSystem::backend())) AudioSystem::SetBackend(nullptr);
    // The GUI and renderer go before the window, whose GL context they were set up with.
    m_Gui.reset();
    m_Renderer.reset();
    m_Window.Close();
    Engine::SetGuiPassInFrame(true);
}

bool DesktopHost::isOpen() const { return m_Window.isOpen() && m_Renderer; }

Vector2Int DesktopHost::pixelSize() const { return m_Window.drawableSize(); }

void DesktopHost::SyncScreenSize() {
    const Vector2Int pixels = m_Window.drawableSize();
    m_Input->SetGeometry(m_Window.windowSize(), pixels);
    // The resolution is set only when it differs, as this runs twice per pump.
    if (Screen::width() != pixels.x || Screen::height() != pixels.y) Screen::SetResolution(pixels.x, pixels.y);
}

void DesktopHost::PumpEvents() {
    if (!isOpen()) return;
    // A reset of the engine drops the source; the window keeps feeding it.
    if (Input::source() != m_Input.get()) Input::SetSource(m_Input);
    SyncScreenSize();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // ImGui sees each event first, but taking one only keeps it from the game's input;
        // quitting and this window's own events are handled regardless.
        const bool guiTook = m_Gui->Handle(event);
        if (event.type == SDL_QUIT) {
            Application::Quit();
        } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(m_Window.sdlWindow())) {
            HandleWindowEvent(event.window.event);
        } else if (!guiTook) {
            m_Input->Handle(event);
        }
    }
    // The events may have resized the window, and the coming tick should see the new size.
    SyncScreenSize();
}

void DesktopHost::HandleWindowEvent(uint8_t event) {
    switch (event) {
        case SDL_WINDOWEVENT_CLOSE: Application::Quit(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // Keys let go while another window has focus are not reported here, so they would seem
            // held.
            m_Input->ReleaseAll();
            // The flag makes repeated events notify only once per change.
            if (m_Focused) Application::NotifyFocus(false);
            m_Focused = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!m_Focused) Application::NotifyFocus(true);
            m_Focused = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!m_Minimised) Application::NotifyPause(true);
            m_Minimised = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        // A minimised window can come back directly as maximised, so both end the pause.
        case SDL_WINDOWEVENT_MAXIMIZED:
            if (m_Minimised) Application::NotifyPause(false);
            m_Minimised = false;
            break;
        default: break;
    }
}

void DesktopHost::Frame() {
    PumpEvents();
    Engine::TickFromClock();
    Draw();
    Present();
}

void DesktopHost::Step(double seconds) {
    PumpEvents();
    Engine::Step(seconds);
    Draw();
    Present();
}

void DesktopHost::Draw() {
    if (!isOpen()) return;
    m_Renderer->Render(m_Window.drawableSize());
    m_Gui->RunGuiPass();
}

ScreenImage DesktopHost::Capture() const {
    if (!isOpen()) return {};
    return Screenshot::Capture(m_Window.drawableSize());
}

bool DesktopHost::SaveScreenshot(const std::string& path) const { return Screenshot::WritePng(path, Capture()); }

void DesktopHost::Present() { m_Window.Swap(); }

}  // namespace engine
