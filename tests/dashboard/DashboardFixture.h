#pragma once

#include <memory>

#include "app/dashboard/DevDashboardTemplate.h"
#include "dashboard/Builder/Dashboard.h"
#include "dashboard/Elements/Dashboard_Button.h"
#include "dashboard/Elements/Dashboard_Input.h"
#include "dashboard/Elements/Dashboard_InputSelection.h"
#include "dashboard/Manager/DashboardInstance.h"
#include "dashboard/Manager/DashboardManager.h"
#include "dashboard/View/DevDashboardView.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/EngineFixture.h"

// The shipped dashboard template keyed in the catalogue, scripted input, and helpers to load the
// dashboard, press keys and register entries.
class DashboardFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        app::dashboard::RegisterDevDashboardTemplate();
    }

    // Loads the dashboard and runs its first frame (the manager starts).
    void Load() {
        dashboard::DashboardInstance::Initialization();
        Frame();
    }
    void Open() {
        manager()->OpenDashboard();
        Frame();
    }
    static dashboard::DashboardManager* manager() { return dashboard::DashboardInstance::Manager(); }
    static dashboard::DevDashboardView* view() { return dashboard::DashboardInstance::View(); }

    // The key goes down in the next frame and up in the one after.
    void Press(engine::KeyCode key) {
        input->KeyPress(engine::Time::frameCount() + 1, key);
        Frames(2);
    }
    void Type(const std::string& text) {
        input->Type(engine::Time::frameCount() + 1, text);
        Frame();
    }

    // Registers an entry and answers the element the callback received.
    template <class T>
    T* Add(const std::string& id, const std::string& group = "Default", engine::KeyCode groupKey = engine::KeyCode::None,
           engine::GameObject* bound = nullptr) {
        T* received = nullptr;
        auto content = dashboard::Dashboard::Element<T>();
        if (!content) return nullptr;
        content->SetID(id).SetGroup(group).SetGroupKeyCode(groupKey).BindTo(bound).BuildAction(
            [&](T* element) { received = element; });
        content->Register();
        return received;
    }

    std::shared_ptr<engine::ScriptedInputSource> input;  // the frame's keys and typing
};
