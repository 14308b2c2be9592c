#pragma once

#include <memory>
#include <string>

#include "engine/math/Vector.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Racer";  // window title
    int width = 540;               // client size in screen points
    int height = 960;
    bool resizable = true;         // the user may resize it
};

// An SDL window with an OpenGL 3.3 core context, functions loaded through GLEW. Its swap interval follows
// QualitySettings::vSyncCount, checked at every swap.
class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False (with the reason in error()) when there is no display or no GL 3.3.
    bool Open(const WindowSettings& settings);
    void Close();
    bool isOpen() const;
    const std::string& error() const { return m_Error; }

    // Framebuffer size in pixels (larger than the window size on high-density screens).
    Vector2Int drawableSize() const;
    // Window size in screen points (what mouse events report).
    Vector2Int windowSize() const;
    // Applies a changed vSyncCount, then presents the back buffer.
    void Swap();
    // The swap interval asked of the driver (0: no vertical sync, n: every n blanks); a software driver may
    // present without waiting whatever it was asked.
    int swapInterval() const { return m_SwapInterval; }

    SDL_Window* sdlWindow() const { return m_Window; }
    void* glContext() const { return m_Context; }

private:
    void FollowVSyncCount();

    SDL_Window* m_Window = nullptr;  // the window
    void* m_Context = nullptr;       // its GL context
    bool m_VideoStarted = false;     // this window started the SDL video subsystem
    int m_AppliedVSyncCount = -1;    // the vSyncCount last applied, -1 before the first
    int m_SwapInterval = 0;          // the interval last asked for
    std::string m_Error;             // why Open failed
};

}  // namespace engine
