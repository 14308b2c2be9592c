/*
 * Draws a dialog through the engine's immediate GUI calls and checks that it appears on screen and
 * stays put. Each pass feeds the previous rectangle and text back in, so any drift would build up
 * from frame to frame.
 */
#include "DesktopFixture.h"
#include "engine/core/Component.h"
#include "engine/ui/GUI.h"

using namespace engine;

namespace {

// A window with a field and a button, centred in the row, as the game's dialogs draw them.
class Dialog : public Component {
public:
    Rect rect{60, 40, 200, 120};
    std::string text = "abc";
    int passes = 0;
    void OnGUI() override {
        ++passes;
        // The returned rectangle is kept for the next pass; without that, a drag could not last.
        rect = GUI::Window(7, rect, [this](int) {
            GUILayout::BeginHorizontal();
            GUILayout::FlexibleSpace();
            text = GUILayout::TextField(text, GUIStyle{20, 120, 30});
            GUILayout::FlexibleSpace();
            GUILayout::EndHorizontal();
            GUILayout::Button("Enter", GUIStyle{20, 100, 30});
            GUI::DragWindow();
        }, "");
    }
};

}  // namespace

class ImmediateGuiTest : public DesktopFixture {};

TEST_F(ImmediateGuiTest, WindowsDrawThroughImGuiInTheHostsPassAndKeepTheirPlace) {
    auto* dialog = GameObject::Create("Dialog")->AddComponent<Dialog>();
    DrawFrame();
    DrawFrame();
    EXPECT_EQ(dialog->passes, 2) << "one OnGUI pass per drawn frame, none in the engine's frame";
    EXPECT_FLOAT_EQ(dialog->rect.x, 60);
    EXPECT_FLOAT_EQ(dialog->rect.y, 40);
    EXPECT_FLOAT_EQ(dialog->rect.width, 200);
    EXPECT_FLOAT_EQ(dialog->rect.height, 120);
    EXPECT_EQ(dialog->text, "abc");
    const ScreenImage image = host.Capture();
    // This point is 100 pixels below the top, inside the window's 40..160; the other is 230 below
    // it, outside.
    const Color32 inside = image.At(160, kHeight - 100);
    const Color32 outside = image.At(10, 10);
    EXPECT_NE(inside, outside) << "the window covers its rectangle";
}
