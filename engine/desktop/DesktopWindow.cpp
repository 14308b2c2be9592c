/*
 * Opens an SDL window with its GL context, loads the GL functions and presents frames. Open
 * acquires the video subsystem, window and context in that order, and any failure goes through
 * Close, which releases whatever was reached. Swap rechecks the vertical sync setting before it
 * presents, so a change takes effect without reopening.
 */
#include "engine/desktop/DesktopWindow.h"

#include <GL/glew.h>
#include <SDL.h>

#include <fmt/format.h>

#include "engine/render/QualitySettings.h"

namespace engine {

DesktopWindow::DesktopWindow() = default;
DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const WindowSettings& settings) {
    Close();
    m_Error.clear();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        m_Error = fmt::format("no display: {}", SDL_GetError());
        return false;
    }
    m_VideoStarted = true;
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    m_Window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                                settings.height, flags);
    if (!m_Window) {
        m_Error = fmt::format("no window: {}", SDL_GetError());
        // Close leaves m_Error alone, so the reason set above survives the cleanup.
        Close();
        return false;
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        m_Error = fmt::format("no OpenGL 3.3 core context: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(m_Window, m_Context);
    // Makes GLEW load entry points even where the driver does not list their extension, which
    // older GLEW releases need on a core profile.
    glewExperimental = GL_TRUE;
    const GLenum glew = glewInit();
    // GLEW asks for the extension string the core profile no longer has; that error is harmless.
    while (glGetError() != GL_NO_ERROR) {
    }
    if (glew != GLEW_OK && glew != GLEW_ERROR_NO_GLX_DISPLAY) {
        m_Error = fmt::format("GLEW failed: {}", reinterpret_cast<const char*>(glewGetErrorString(glew)));
        Close();
        return false;
    }
    // No real count equals -1, so the next call applies the interval to the new context even if
    // the setting is unchanged.
    m_AppliedVSyncCount = -1;
    FollowVSyncCount();
    SDL_StartTextInput();
    return true;
}

// Releases in reverse order of creation. Each handle is tested and then cleared, so this works on
// a half-opened window and can be called repeatedly.
void DesktopWindow::Close() {
    if (m_Context) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    m_Context = nullptr;
    if (m_Window) SDL_DestroyWindow(m_Window);
    m_Window = nullptr;
    if (m_VideoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m_VideoStarted = false;
}

bool DesktopWindow::isOpen() const { return m_Window && m_Context; }

Vector2Int DesktopWindow::drawableSize() const {
    int w = 0;
    int h = 0;
    if (m_Window) SDL_GL_GetDrawableSize(m_Window, &w, &h);
    return {w, h};
}

Vector2Int DesktopWindow::windowSize() const {
    int w = 0;
    int h = 0;
    if (m_Window) SDL_GetWindowSize(m_Window, &w, &h);
    return {w, h};
}

void DesktopWindow::Swap() {
    if (!m_Window) return;
    FollowVSyncCount();
    SDL_GL_SwapWindow(m_Window);
}

void DesktopWindow::FollowVSyncCount() {
    const int count = QualitySettings::vSyncCount();
    if (count == m_AppliedVSyncCount) return;
    // Recorded before the driver answers: if a count of 2 is refused, interval 1 is used and 2 is
    // not tried again at every swap.
    m_AppliedVSyncCount = count;
    m_SwapInterval = count;
    // Intervals above 1 are not offered by every driver: every blank is the nearest.
    if (SDL_GL_SetSwapInterval(count) != 0 && count > 1) {
        m_SwapInterval = 1;
        SDL_GL_SetSwapInterval(1);
    }
}

}  // namespace engine
