#pragma once

#include <atomic>
#include <string>

#include "engine/core/Event.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

// Facts and switches of the running application.
class Application {
public:
    // True while the game loop runs (false in tools and plain tests).
    static bool isPlaying() { return s_IsPlaying; }
    static void SetIsPlaying(bool playing) { s_IsPlaying = playing; }
    static RuntimePlatform platform() { return RuntimePlatform::LinuxPlayer; }
    static bool isFocused() { return s_IsFocused; }
    static int targetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }
    static const std::string& version() { return s_Version; }
    static void SetVersion(std::string version) { s_Version = std::move(version); }

    // Asks the main loop to end after this frame. Safe to call from a signal handler.
    static void Quit() { s_QuitRequested.store(true); }
    static bool quitRequested() { return s_QuitRequested.load(); }

    // Sends focus, pause and quit to every component and raises the matching events.
    static void NotifyFocus(bool hasFocus);
    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static Event<bool> focusChanged;
    static Event<> quitting;

    static void Reset();

private:
    static_assert(std::atomic<bool>::is_always_lock_free);

    static bool s_IsPlaying;        // inside the game loop
    static bool s_IsFocused;        // window or app has focus
    static std::atomic<bool> s_QuitRequested;  // Quit was called (lock-free: signal handlers set it)
    static int s_TargetFrameRate;   // -1 for the platform default
    static std::string s_Version;   // build version text
};

}  // namespace engine
