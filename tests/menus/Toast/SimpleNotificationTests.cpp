/*
 * Follows one shared toast through its life: it rises and fades in over 0.15 s, holds until 1.5 s
 * and is gone 0.15 s later. SetUp creates the canvas and takes the instance from it, the tests
 * show messages through static calls, and Run moves time on between checks of text, height and
 * alpha.
 */
#include <gtest/gtest.h>

#include "app/menus/ToastCanvas.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "menus/Toast/SimpleNotification.h"
#include "menus/support/MenusFixture.h"
#include "state/Seams/DeveloperToast.h"

using menus::SimpleNotification;

namespace {

class SimpleNotificationTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        canvas = app::menus::ToastCanvas::Create();
        Frame();
        toast = SimpleNotification::Instance();
        ASSERT_NE(toast, nullptr);
    }
    bool Visible() const { return toast->gameObject()->activeSelf(); }
    engine::Text* Message() const { return toast->mess_Text->Target(); }
    float Alpha() const { return Message()->color().a; }
    float Rise() const { return toast->mess_Rect->anchoredPosition().y; }

    engine::GameObject* canvas = nullptr;
    SimpleNotification* toast = nullptr;
};

TEST_F(SimpleNotificationTest, ItRisesHoldsAndFadesAtItsPoint) {
    EXPECT_FALSE(Visible()) << "hidden until shown";
    SimpleNotification::Show("Saved", engine::Vector2{0.25f, 0.75f}, 120.0f);
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Message()->text(), "Saved");
    EXPECT_EQ(toast->mess_Rect->anchorMin(), (engine::Vector2{0.25f, 0.75f}));
    EXPECT_EQ(toast->mess_Rect->anchorMax(), (engine::Vector2{0.25f, 0.75f}));
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    Run(0.15);
    EXPECT_NEAR(Rise(), 120.0f, 1e-3f);
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f);
    Run(1.35);
    EXPECT_TRUE(Visible());
    EXPECT_NEAR(Alpha(), 1.0f, 1e-3f) << "held until 1.5 s";
    // At 1.6 s the fade is about two thirds done, so the toast is dimmer but still active.
    Run(0.1);
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_TRUE(Visible());
    // This reaches 1.7 s, past the end of the fade at 1.65 s.
    Run(0.1);
    EXPECT_FALSE(Visible()) << "gone after the 0.15 s fade";
}

TEST_F(SimpleNotificationTest, ASecondToastCompletesTheFirstAndStartsOverAtTheCentre) {
    SimpleNotification::Show("First", engine::Vector2{0.1f, 0.1f}, 50.0f);
    // The first toast is in its hold here and would have hidden itself 0.65 s later.
    Run(1.0);
    SimpleNotification::ShowLocalize("not_enough_money");
    EXPECT_EQ(Message()->text(), "Not enough cash");
    EXPECT_EQ(toast->mess_Rect->anchorMin(), SimpleNotification::DefaultPivot);
    EXPECT_FLOAT_EQ(Rise(), 0.0f) << "starts again from the point";
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Two seconds have now passed since the first toast, more than its whole life, but only one
    // since the second.
    Run(1.0);
    EXPECT_TRUE(Visible()) << "the first one's end does not hide the second";
    Run(0.7);
    EXPECT_FALSE(Visible());
}

TEST_F(SimpleNotificationTest, GameStateToastsUseTheInstanceAndAToastWithoutOneIsDroppedWithAWarning) {
    state::DeveloperToast::Show("Developer mode");
    EXPECT_TRUE(Visible());
    EXPECT_EQ(Message()->text(), "Developer mode");
    Run(0.15);
    EXPECT_NEAR(Rise(), state::DeveloperToast::kOffset, 1e-3f);

    engine::Object::Destroy(canvas);
    Frame();
    EXPECT_EQ(SimpleNotification::Instance(), nullptr);
    // Capturing starts after the canvas is gone, so the count below covers just the two late
    // calls.
    engine::ScopedLogCapture log;
    SimpleNotification::Show("Late");
    SimpleNotification::ShowLocalize("not_enough_money");
    EXPECT_EQ(log->Count(engine::LogType::Warning), 2u);
    EXPECT_TRUE(log->ContainsText("SimpleNotification: no toast to show \"Late\""));
    // The count is taken before this call, so whatever it logs cannot change the number of
    // warnings.
    state::DeveloperToast::Show("To the log");
    EXPECT_TRUE(log->ContainsText("Toast: To the log")) << "the seam is empty again";
}

}  // namespace
