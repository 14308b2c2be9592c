/*
 * Holds the application-wide flags and passes focus, pause and quit on to the engine, then to
 * event subscribers where an event exists.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {

bool Application::s_IsPlaying = false;
bool Application::s_IsFocused = true;
std::atomic<bool> Application::s_QuitRequested = false;
int Application::s_TargetFrameRate = -1;
std::string Application::s_Version = "0.1.0";
Event<bool> Application::focusChanged;
Event<> Application::quitting;

void Application::NotifyFocus(bool hasFocus) {
    // Set before anyone is told, so handlers that ask isFocused see the new value.
    s_IsFocused = hasFocus;
    Engine::SendApplicationFocus(hasFocus);
    focusChanged.Raise(hasFocus);
}

void Application::NotifyPause(bool paused) { Engine::SendApplicationPause(paused); }

void Application::NotifyQuit() {
    Engine::SendApplicationQuit();
    quitting.Raise();
}

// Drops all subscribers too; the playing flag and version stay as they are.
void Application::Reset() {
    focusChanged.Clear();
    quitting.Clear();
    s_IsFocused = true;
    s_QuitRequested = false;
    s_TargetFrameRate = -1;
}

}  // namespace engine
