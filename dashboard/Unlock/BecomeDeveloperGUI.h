#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/ui/GUIStyle.h"

namespace engine {
class GameObject;
}

namespace dashboard {

// The access-code window. The right code switches developer mode on for good; either way the window
// closes, a wrong code without a word.
class BecomeDeveloperGUI : public engine::Component {
public:
    static constexpr const char* kDeveloperKey = "IsDeveloper";

    // Loads the dashboard when developer mode was switched on before.
    static void Initialization();
    // Opens the window on the target (it goes with the target).
    static void Show(engine::GameObject* target);

    engine::Rect windowRect() const { return m_WindowRect; }

    void Awake() override;
    void OnGUI() override;

private:
    // Sets the flag, loads the dashboard and asks the persistent roots and data assets for their entries.
    static void BecomeDeveloper();
    void BuildStyles();
    void DrawWindow();

    engine::Rect m_WindowRect;           // place and size on screen, moved by drags
    std::string m_InputText;             // what has been typed
    engine::GUIStyle m_StyleInput;       // built on the first pass
    engine::GUIStyle m_StyleButton;
    bool m_StylesBuilt = false;
    float m_Space = 0.0f;                // gap between the rows
    float m_WindowWidth = 0.0f;
    float m_WindowHeight = 0.0f;
};

}  // namespace dashboard
