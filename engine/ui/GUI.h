#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/ui/GUIStyle.h"
#include "engine/ui/IImmediateGui.h"

namespace engine {

// Immediate-mode windows, called from OnGUI. The window's backend draws them: Dear ImGui on the
// desktop, a scripted one headless and in tests.
class GUI {
public:
    static GUISkin& skin();
    static Rect Window(int id, Rect rect, const std::function<void(int id)>& content, std::string_view title);
    static void DragWindow();

    // None installs a fresh scripted backend.
    static void SetBackend(std::shared_ptr<IImmediateGui> backend);
    static IImmediateGui& backend();
};

// Controls laid out inside the current window.
class GUILayout {
public:
    static std::string TextField(std::string_view text, const GUIStyle& style);
    static bool Button(std::string_view label, const GUIStyle& style);
    static void Space(float pixels);
    static void FlexibleSpace();
    static void BeginHorizontal();
    static void EndHorizontal();
};

}  // namespace engine
