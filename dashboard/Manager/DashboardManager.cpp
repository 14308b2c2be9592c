/*
 * Runs the dashboard from its root object. Start chooses between two modes: the keyboard mode
 * registers F12 to toggle the panel, the touch mode shows the miniature button and fits the panel
 * to the safe area. Update measures heap and frame rate and, in keyboard mode, runs shortcuts;
 * LateUpdate then writes the rate to whichever displays are visible. The shortcut list, mode and
 * input state are shared by the static methods, while the panel height and miniature position go
 * through DashboardPrefs.
 */
#include "dashboard/Manager/DashboardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardPrefs.h"
#include "dashboard/View/DevDashboardMainButton.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/ResettableState.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/display/Screen.h"
#include "platform/Services.h"
#include "platform/device/IDeviceInfo.h"

namespace dashboard {

namespace {

struct SharedState {
    DashboardType type = DashboardType::Keyboard;  // desktop builds only
    InputMode inputMode = InputMode::Normal;
    std::vector<DashboardInput> inputs;  // the shortcut list, in registration order
};

SharedState& Shared() { return engine::ResettableState<SharedState>(); }

}  // namespace

std::string FrameRateText(float fps) {
    // The cast cuts off the fraction: 59.9 is shown as 59.
    return fmt::format("<b>{}</b><size=45> fps</size>", static_cast<int>(fps));
}

DashboardType DashboardManager::dashboardType() { return Shared().type; }
void DashboardManager::SetDashboardType(DashboardType type) { Shared().type = type; }
InputMode DashboardManager::inputMode() { return Shared().inputMode; }
void DashboardManager::SetInputMode(InputMode mode) { Shared().inputMode = mode; }
const std::vector<DashboardInput>& DashboardManager::DashboardInputs() { return Shared().inputs; }

// Updating in place keeps the entry's position, and with it its priority in DispatchShortcuts. It
// also stops an item that is enabled repeatedly from piling up entries.
void DashboardManager::RegisterInput(engine::GameObject* object, engine::KeyCode key, std::function<void()> action) {
    auto& inputs = Shared().inputs;
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
        if (it->bindObject.Raw() != object) continue;
        it->keyCode = key;
        it->action = std::move(action);
        return;
    }
    inputs.push_back({object, key, std::move(action)});
}

void DashboardManager::UnregisterInput(engine::GameObject* object) {
    auto& inputs = Shared().inputs;
    for (auto it = inputs.rbegin(); it != inputs.rend(); ++it) {
        if (it->bindObject.Raw() != object) continue;
        // A reverse iterator's base() points one element further on, so the step comes first: for
        // a match at index 1, it.base() is index 2 and next(it).base() is index 1.
        inputs.erase(std::next(it).base());
        return;
    }
}

bool DashboardManager::isOpen() const { return view && view->gameObject()->activeSelf(); }

void DashboardManager::SetMiniatureVisible(bool visible) {
    if (engine::GameObject* miniature = miniatureView.Get()) miniature->SetActive(visible);
}

void DashboardManager::OpenDashboard() {
    if (view) view->gameObject()->SetActive(true);
    // On touch the miniature and the panel take turns: opening hides the button and closing brings
    // it back.
    if (dashboardType() == DashboardType::Touch) SetMiniatureVisible(false);
}

void DashboardManager::CloseDashboard() {
    if (view) view->gameObject()->SetActive(false);
    if (dashboardType() == DashboardType::Touch) SetMiniatureVisible(true);
}

// Leaves the miniature alone, unlike OpenDashboard and CloseDashboard; the F12 shortcut uses it in
// keyboard mode.
void DashboardManager::ToggleDashboard() {
    if (!view) return;
    view->gameObject()->SetActive(!view->gameObject()->activeSelf());
}

engine::RectTransform* DashboardManager::OwnRect() const { return GetComponent<engine::RectTransform>(); }

void DashboardManager::OnHeightChange(float fraction) {
    // Saved before the checks, so the value is kept even when there is no panel to move.
    DashboardPrefs::SetIgnoreHeight(fraction);
    engine::RectTransform* own = OwnRect();
    if (!view || !own) return;
    // The fraction is of the root's height: 0.1 of 1000 puts the bottom offset at 100. The left
    // offset is kept.
    view->SetOffsetMin({view->offsetMin().x, fraction * own->rect().height});
}

void DashboardManager::ApplySafeArea(engine::Rect safeArea) {
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    if (engine::RectTransform* panel = view.Get()) {
        // Anchors are fractions of the screen. On a 1000 x 2000 screen, a safe area at y 100 with
        // height 1800 and full width gives (0, 0.05) to (1, 0.95).
        panel->SetAnchorMin({safeArea.x / width, safeArea.y / height});
        panel->SetAnchorMax({(safeArea.x + safeArea.width) / width, (safeArea.y + safeArea.height) / height});
    }
    if (engine::CanvasScaler* scaler = canvasScaler.Get()) scaler->MatchWidthOrHeightToScreen();
    // Reapplies the saved height after the anchors and scaler have changed, and before the panel's
    // size is read below.
    OnHeightChange(DashboardPrefs::IgnoreHeight());
    engine::RectTransform* panel = view.Get();
    engine::GameObject* miniature = miniatureView.Get();
    auto* miniatureRect = miniature ? miniature->GetComponent<engine::RectTransform>() : nullptr;
    if (!panel || !miniatureRect) return;
    const engine::Vector2 size = panel->rect().size();
    // The inverse of SaveMiniaturePosition: a saved x of 0.5 on a panel 400 wide gives 200.
    // Storing fractions lets the place carry over to another panel size.
    miniatureRect->SetAnchoredPosition({size.x * DashboardPrefs::MiniatureX(), size.y * DashboardPrefs::MiniatureY()});
}

void DashboardManager::Start() { StartCoroutine(IEStart()); }

engine::Routine DashboardManager::IEStart() {
    if (view) view->gameObject()->SetActive(false);
    if (engine::GameObject* miniature = miniatureView.Get())
        if (auto* rect = miniature->GetComponent<engine::RectTransform>()) m_MainButtonRect = rect->rect();
    if (dashboardType() == DashboardType::Keyboard) {
        // Bound to the manager's own object, not the panel: DispatchShortcuts skips inactive
        // owners, so a hidden panel that owned the key could not be opened with it.
        Shared().inputs.push_back({gameObject(), engine::KeyCode::F12, [this] { ToggleDashboard(); }});
        co_return;
    }
    SetMiniatureVisible(true);
    co_await engine::NextFrame();
    ApplySafeArea(engine::Screen::safeArea());
}

void DashboardManager::Update() {
    Measure();
    if (dashboardType() == DashboardType::Keyboard) DispatchShortcuts();
}

void DashboardManager::Measure() {
    const auto heapBytes = static_cast<double>(platform::Services::Device().HeapBytesInUse());
    m_GCTotalMemory = static_cast<float>(heapBytes / 1024.0 / 1024.0);
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // The first frame only sets the starting time; otherwise the first interval would be counted
    // from zero.
    if (m_FirstTime) {
        m_FirstTime = false;
        m_LastUpdate = now;
        m_Frames = 0;
        return;
    }
    ++m_Frames;
    const double elapsed = now - m_LastUpdate;
    // Both limits must be passed. At a steady 20 fps, 0.25 s goes by within a few frames, but the
    // count must reach 11, so the rate is updated after 0.55 s as 11 / 0.55 = 20.
    if (elapsed > updateInterval && m_Frames > requiredFrames) {
        m_FPS = static_cast<float>(m_Frames / elapsed);
        m_LastUpdate = now;
        m_Frames = 0;
    }
}

void DashboardManager::DispatchShortcuts() {
    // Input mode blocks every shortcut here, F12 included.
    if (inputMode() == InputMode::Input || !engine::Input::anyKeyDown()) return;
    const auto& inputs = Shared().inputs;
    // Walks from the newest entry, so when two active items share a key the one registered last
    // wins.
    for (size_t i = inputs.size(); i-- > 0;) {
        const DashboardInput& entry = inputs[i];
        const engine::GameObject* object = entry.bindObject.Get();
        // An entry whose object is gone or inactive is passed over, leaving the key to an older
        // entry.
        if (!engine::Input::GetKeyDown(entry.keyCode) || !object || !object->activeInHierarchy()) continue;
        // The action may change the list: run a copy.
        if (auto action = entry.action) action();
        // One key press runs at most one entry per frame. The action may have changed the list and
        // invalidated the entry reference, so nothing is read from it afterwards.
        return;
    }
}

void DashboardManager::LateUpdate() { ShowFrameRate(); }

void DashboardManager::ShowFrameRate() {
    const std::string text = FrameRateText(m_FPS);
    // Hidden displays are skipped; they get the current rate on the first LateUpdate after they
    // are shown.
    if (DevDashboardView* panel = DashboardInstance::View(); panel && panel->gameObject()->activeInHierarchy())
        if (engine::Text* fps = panel->FPSText.Get()) fps->SetText(text);
    engine::GameObject* miniature = miniatureView.Get();
    if (!miniature || !miniature->activeInHierarchy()) return;
    if (auto* button = miniature->GetComponent<DevDashboardMainButton>())
        if (engine::Text* fps = button->FPS.Get()) fps->SetText(text);
}

// The panel and the miniature go before their root's components: quitting saves the place while they exist.
void DashboardManager::OnApplicationQuit() { SaveMiniaturePosition(); }

// Covers a dashboard that is destroyed without quitting. If the panel or miniature is already
// gone, the save returns early and the stored place stays.
void DashboardManager::OnDestroy() { SaveMiniaturePosition(); }

void DashboardManager::SaveMiniaturePosition() {
    engine::RectTransform* panel = view.Get();
    engine::GameObject* miniature = miniatureView.Get();
    auto* miniatureRect = miniature ? miniature->GetComponent<engine::RectTransform>() : nullptr;
    if (!panel || !miniatureRect) return;
    panel->gameObject()->SetActive(true);
    const engine::Vector2 size = panel->rect().size();
    const engine::Vector2 position = miniatureRect->anchoredPosition();
    // A zero size would divide by zero, so it saves 0. A button at 500 on a panel 400 wide gives
    // 1.25, clamped to 1, so the restored place stays within the panel's size.
    const float x = size.x > 0 ? std::clamp(position.x / size.x, 0.0f, 1.0f) : 0.0f;
    const float y = size.y > 0 ? std::clamp(position.y / size.y, 0.0f, 1.0f) : 0.0f;
    DashboardPrefs::SetMiniaturePosition(x, y);
}

}  // namespace dashboard
