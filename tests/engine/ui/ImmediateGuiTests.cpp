/*
 * Runs a small immediate-mode window against a scripted backend, which records the controls drawn
 * and plays back typing, presses and drags. The component draws itself in OnGUI and keeps the
 * text, rectangle and counters between passes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GUI.h"
#include "engine/ui/ScriptedGui.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Prompt : public Component {
public:
    Rect rect{10, 20, 300, 100};
    std::string text;
    int presses = 0;
    int passes = 0;
    void OnGUI() override {
        ++passes;
        // Each call returns the new state, which has to be stored: dropping the returned rectangle
        // would lose the drag, and dropping the field's result would lose the typing. The id 3 is
        // the key the test uses to look the window up.
        rect = GUI::Window(3, rect, [this](int) {
            GUILayout::Space(5);
            GUILayout::BeginHorizontal();
            GUILayout::FlexibleSpace();
            text = GUILayout::TextField(text, GUIStyle{12, 200, 40});
            GUILayout::FlexibleSpace();
            GUILayout::EndHorizontal();
            if (GUILayout::Button("OK", GUI::skin().button)) ++presses;
            GUI::DragWindow();
        }, "Prompt");
    }
};

}  // namespace

class ImmediateGuiTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        gui = std::make_shared<ScriptedGui>();
        GUI::SetBackend(gui);
    }
    // The backend is removed before the base fixture tears down, so it does not stay installed for
    // the next test.
    void TearDown() override {
        GUI::SetBackend(nullptr);
        EngineFixture::TearDown();
    }
    std::shared_ptr<ScriptedGui> gui;
};

TEST_F(ImmediateGuiTest, HeadlessFramesRunTheGuiPassAndPlayTypingPressesAndDrags) {
    auto* prompt = GameObject::Create("Prompt")->AddComponent<Prompt>();
    Frame();
    EXPECT_EQ(prompt->passes, 1);
    const ScriptedGui::DrawnWindow* window = gui->window(3);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title, "Prompt");
    // Space, begin, flexible space, field, flexible space, end and button make seven, which puts
    // the field at 3 and the button at 6. DragWindow adds no entry.
    ASSERT_EQ(window->controls.size(), 7u);
    EXPECT_EQ(window->controls[3].kind, ScriptedGui::ControlKind::TextField);
    EXPECT_FLOAT_EQ(window->controls[3].style.fixedWidth, 200);
    EXPECT_EQ(window->controls[6].text, "OK");

    // These are only queued, and the next frame plays them. The drag takes the window from (10,
    // 20) to (15, 10).
    gui->Type("pelzu947");
    gui->Press("OK");
    gui->DragBy({5, -10});
    Frame();
    EXPECT_EQ(prompt->text, "pelzu947");
    EXPECT_EQ(prompt->presses, 1);
    EXPECT_FLOAT_EQ(prompt->rect.x, 15);
    EXPECT_FLOAT_EQ(prompt->rect.y, 10);
    Frame();
    EXPECT_EQ(prompt->text, "pelzu947") << "the text stays with its owner";
    EXPECT_EQ(prompt->presses, 1) << "a press counts once";
}
