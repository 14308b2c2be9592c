/*
 * Draws a small window asking for a code and turns developer mode on when it matches. Show adds
 * the component, Awake works out the sizes, and each OnGUI call redraws the window and checks the
 * button. A match stores a flag, which the static Initialization reads to load the dashboard
 * without asking again, and then tells the receivers to build their entries.
 */
#include "dashboard/Unlock/BecomeDeveloperGUI.h"

#include <exception>

#include "dashboard/Builder/IDevFunc_Build_DataAsset.h"
#include "dashboard/Builder/IDevFunc_Build_PersistentRoot.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/Settings/DashboardSettings.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GUI.h"
#include "engine/display/Screen.h"
#include "platform/prefs/PlayerPrefs.h"

namespace dashboard {

void BecomeDeveloperGUI::Initialization() {
    if (platform::PlayerPrefs::GetInt(kDeveloperKey, 0) != 0) DashboardInstance::Initialization();
}

void BecomeDeveloperGUI::Show(engine::GameObject* target) {
    if (target) target->AddComponent<BecomeDeveloperGUI>();
}

void BecomeDeveloperGUI::Awake() {
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    m_WindowWidth = 0.75f * width;
    m_WindowHeight = 0.15f * height;
    // Centred: a 1080 x 1920 screen gives a window of 810 x 288 at (135, 816).
    m_WindowRect = engine::Rect((width - m_WindowWidth) / 2.0f, (height - m_WindowHeight) / 2.0f, m_WindowWidth,
                                m_WindowHeight);
    m_Space = 0.1f * m_WindowHeight;
}

// Needs the window size from Awake. The skin's styles are copied, so the changes stay with this
// window.
void BecomeDeveloperGUI::BuildStyles() {
    const engine::GUISkin& skin = engine::GUI::skin();
    const auto fontSize = static_cast<int>(0.1f * m_WindowHeight);
    m_StyleInput = skin.textField;
    m_StyleInput.fontSize = fontSize;
    m_StyleInput.fixedWidth = 0.7f * m_WindowWidth;
    m_StyleInput.fixedHeight = 0.45f * m_WindowHeight;
    m_StyleButton = skin.button;
    m_StyleButton.fontSize = fontSize;
    m_StyleButton.fixedWidth = 0.5f * m_WindowWidth;
    m_StyleButton.fixedHeight = 0.25f * m_WindowHeight;
    m_StylesBuilt = true;
}

void BecomeDeveloperGUI::OnGUI() {
    if (!m_StylesBuilt) BuildStyles();
    // The returned rectangle is kept, or a drag would be lost on the next call.
    m_WindowRect = engine::GUI::Window(0, m_WindowRect, [this](int) { DrawWindow(); }, "");
}

void BecomeDeveloperGUI::DrawWindow() {
    using engine::GUILayout;
    GUILayout::Space(m_Space);
    GUILayout::BeginHorizontal();
    GUILayout::FlexibleSpace();
    m_InputText = GUILayout::TextField(m_InputText, m_StyleInput);
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    GUILayout::Space(m_Space);
    GUILayout::BeginHorizontal();
    GUILayout::FlexibleSpace();
    const bool entered = GUILayout::Button("Enter", m_StyleButton);
    GUILayout::FlexibleSpace();
    GUILayout::EndHorizontal();
    // Comes after the field and the button so that they get the mouse before the drag does.
    engine::GUI::DragWindow();
    if (!entered) return;
    const std::string& code = DashboardSettings::Get().accessCode;
    // With no code configured nothing matches, not even an empty field.
    if (!code.empty() && m_InputText == code) BecomeDeveloper();
    engine::Object::Destroy(this);
}

void BecomeDeveloperGUI::BecomeDeveloper() {
    platform::PlayerPrefs::SetInt(kDeveloperKey, 1);
    DashboardInstance::Initialization();
    DashboardManager* manager = DashboardInstance::Manager();
    // The flag is already stored at this point, so a later Initialization still loads the
    // dashboard.
    if (!manager) return;
    for (engine::GameObject* root : manager->gameObject()->scene().GetRootGameObjects()) {
        // Caught per root: a receiver that throws also ends the turn of the later receivers on the
        // same root.
        try {
            for (auto* receiver : root->GetComponents<IDevFunc_Build_PersistentRoot>())
                receiver->DevFunc_Build_PersistentRoot();
        } catch (const std::exception&) {
            // A failing root is skipped; the next one gets the message.
        }
    }
    for (engine::DataAsset* asset : engine::AssetDatabase::All())
        if (auto* builder = dynamic_cast<IDevFunc_Build_DataAsset*>(asset)) builder->DevFunc_Build_DataAsset();
}

}  // namespace dashboard
