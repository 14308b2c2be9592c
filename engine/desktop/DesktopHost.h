#pragma once

#include <memory>
#include <string>

#include "engine/desktop/DesktopWindow.h"
#include "engine/desktop/Screenshot.h"

namespace engine {

class GlRenderer;
class ImGuiLayer;
class SdlInputSource;

struct DesktopSettings {
    WindowSettings window;  // the window to open
    bool audio = true;      // play sound on the default device
};

// The game on the desktop: a window whose events feed the engine's input and application events,
// the GL renderer drawing the engine's cameras and canvases, the OnGUI pass through ImGui, and sound
// through SDL. Open it after Engine::Reset (a reset drops the input source and sound backend).
class DesktopHost {
public:
    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // False (with the reason in error()) when no window with GL 3.3 can be opened.
    bool Open(const DesktopSettings& settings = {});
    void Close();
    bool isOpen() const;
    const std::string& error() const { return m_Error; }

    // Handles the window's pending events: input is queued for the next frame; closing the window
    // asks the application to quit; focus changes and minimising send focus and pause.
    void PumpEvents();
    // One frame on the engine's clock: events, the engine's frame, drawing, presenting.
    void Frame();
    // The same with a fixed step (manual clocks: tests and benchmarks).
    void Step(double seconds);
    // Draws the engine's state and the OnGUI pass into the back buffer.
    void Draw();
    // The back buffer as drawn (between Draw and Present).
    ScreenImage Capture() const;
    // Draws nothing new: saves the back buffer as a PNG file.
    bool SaveScreenshot(const std::string& path) const;
    void Present();

    Vector2Int pixelSize() const;
    DesktopWindow& window() { return m_Window; }
    SdlInputSource& input() { return *m_Input; }

private:
    void HandleWindowEvent(uint8_t event);
    void SyncScreenSize();

    DesktopWindow m_Window;                   // window and GL context (outlives what draws into it)
    std::unique_ptr<GlRenderer> m_Renderer;   // engine state to pixels
    std::unique_ptr<ImGuiLayer> m_Gui;        // immediate-mode windows
    std::shared_ptr<SdlInputSource> m_Input;  // what the engine polls
    std::string m_Error;                      // why Open failed
    bool m_Focused = true;                    // focus as last sent
    bool m_Minimised = false;                 // pause as last sent
};

}  // namespace engine
