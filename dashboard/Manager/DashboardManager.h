#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dashboard/Manager/DashboardInput.h"
#include "dashboard/Manager/DashboardTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace dashboard {

// "<b>{fps}</b><size=45> fps</size>" with the rate truncated to a whole number.
std::string FrameRateText(float fps);

// The dashboard's root: frame-rate and heap measurement, opening and closing the panel, the keyboard
// shortcuts, the safe area on touch screens and the saved place of the miniature button.
class DashboardManager : public engine::Component {
public:
    static constexpr int requiredFrames = 10;
    static constexpr float updateInterval = 0.25f;

    // Keyboard on desktop builds; tests may force touch.
    static DashboardType dashboardType();
    static void SetDashboardType(DashboardType type);
    static InputMode inputMode();
    static void SetInputMode(InputMode mode);
    // Searching from the last entry, the first entry of the object gets the key and action; else one is added.
    static void RegisterInput(engine::GameObject* object, engine::KeyCode key, std::function<void()> action);
    // Removes the last entry bound to the object.
    static void UnregisterInput(engine::GameObject* object);
    static const std::vector<DashboardInput>& DashboardInputs();

    engine::Ref<engine::RectTransform> view;          // the panel
    engine::Ref<engine::GameObject> miniatureView;    // the miniature button (touch)
    engine::Ref<engine::CanvasScaler> canvasScaler;   // the dashboard canvas's scaler

    float FPS() const { return m_FPS; }
    // Heap in use by the game, in MB.
    float GCTotalMemory() const { return m_GCTotalMemory; }
    bool isOpen() const;

    void OpenDashboard();
    void CloseDashboard();
    void ToggleDashboard();
    // Saves the fraction and lifts the panel's bottom edge by it.
    void OnHeightChange(float fraction);
    // Fits the panel into the safe area (touch).
    void ApplySafeArea(engine::Rect safeArea);

    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    engine::Routine IEStart();
    void Measure();
    void DispatchShortcuts();
    void ShowFrameRate();
    engine::RectTransform* OwnRect() const;
    void SetMiniatureVisible(bool visible);
    // Shows the panel (so its size is valid) and saves the miniature's place as clamped fractions of it.
    void SaveMiniaturePosition();

    float m_FPS = 0.0f;               // frames per second
    float m_GCTotalMemory = 0.0f;     // MB
    engine::Rect m_MainButtonRect;    // the miniature's rectangle at start
    bool m_FirstTime = true;          // until the first frame
    double m_LastUpdate = 0.0;        // real time of the last measurement
    int m_Frames = 0;                 // frames since
};

}  // namespace dashboard
