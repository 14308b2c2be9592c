/*
 * Drives the dashboard's buttons, text inputs, choice inputs and tabs through simulated key
 * presses. The panel is loaded and open before a test starts, and elements are added to it while
 * it runs. A key press can click a button, focus an input or switch the group, and a focused input
 * puts the manager into Input mode until it is submitted or left. That mode and the shortcut list
 * are static state of the manager, so tests check them along with the element itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DashboardFixture.h"
#include "engine/ui/EventSystem.h"

using namespace dashboard;
using engine::KeyCode;

class ElementTest : public DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        Load();
        Open();
    }
    // The shield is expected to be active while an input has the focus, and inactive once it is
    // submitted or left.
    static bool Shielded() { return view()->shield->activeSelf(); }
};

TEST_F(ElementTest, TheBadgeShowsTheKeyNameAndNoneHidesIt) {
    struct Case {
        KeyCode key;
        bool shown;
        const char* text;
    };
    auto* button = Add<Dashboard_Button>("win");
    // The rows run in order on the same button, so the last one depends on the one before: None
    // hides the badge but leaves the text "7" that Alpha7 wrote.
    for (const Case& c : std::vector<Case>{{KeyCode::F3, true, "F3"}, {KeyCode::Alpha7, true, "7"},
                                           {KeyCode::None, false, "7"}}) {
        button->SetKeyCode(c.key);
        EXPECT_EQ(button->keyCodeView->activeSelf(), c.shown) << c.text;
        EXPECT_EQ(button->keyCodeText->text(), c.text);
    }
    // Two keys were set and then None, so a size of 1 shows that a new key replaces the button's
    // earlier entry and None removes it.
    EXPECT_EQ(DashboardManager::DashboardInputs().size(), 1u) << "only F12 is left";
}

TEST_F(ElementTest, TouchScreensKeepTheBadgeHidden) {
    // The type has to change before SetKeyCode, which then stores None instead of F3.
    DashboardManager::SetDashboardType(DashboardType::Touch);
    auto* button = Add<Dashboard_Button>("win");
    button->SetKeyCode(KeyCode::F3);
    EXPECT_EQ(button->keyCode, KeyCode::None);
    EXPECT_FALSE(button->keyCodeView->activeSelf());
}

TEST_F(ElementTest, AButtonsActionReplacesTheEarlierOneAndItsShortcutClicksIt) {
    std::vector<std::string> runs;
    auto* button = Add<Dashboard_Button>("win");
    button->SetAction([&] { runs.emplace_back("old"); });
    button->SetAction([&] { runs.emplace_back("new"); });
    button->SetButtonName("Win race");
    button->SetKeyCode(KeyCode::F3);
    // If SetAction added to the earlier action, this press would leave both "old" and "new" in the
    // list.
    Press(KeyCode::F3);
    EXPECT_EQ(runs, std::vector<std::string>{"new"});
    EXPECT_EQ(button->buttonContent->text(), "Win race");
}

TEST_F(ElementTest, ATextInputFocusesOnItsKeyAndReturnSubmitsAndEmptiesIt) {
    std::vector<std::string> submitted;
    auto* field = Add<Dashboard_Input>("SetLevel");
    field->SetAction([&](const std::string& text) { submitted.push_back(text); });
    field->SetKeyCode(KeyCode::Alpha1);
    Press(KeyCode::Alpha1);
    EXPECT_TRUE(field->checkInput);
    EXPECT_EQ(DashboardManager::inputMode(), InputMode::Input);
    EXPECT_TRUE(field->enterView->activeSelf());
    EXPECT_TRUE(field->canvas->overrideSorting());
    EXPECT_TRUE(Shielded());

    // Typing works only after the shortcut has focused the field. Return then passes "42" to the
    // action, empties the field and undoes the focus: mode, sorting override and shield.
    Type("42");
    Press(KeyCode::Return);
    EXPECT_EQ(submitted, std::vector<std::string>{"42"});
    EXPECT_EQ(field->input->text(), "");
    EXPECT_FALSE(field->checkInput);
    EXPECT_EQ(DashboardManager::inputMode(), InputMode::Normal);
    EXPECT_FALSE(field->canvas->overrideSorting());
    EXPECT_FALSE(Shielded());
}

TEST_F(ElementTest, LeavingATextInputResetsItWithoutSubmitting) {
    int submits = 0;
    auto* field = Add<Dashboard_Input>("SetLevel");
    field->SetAction([&](const std::string&) { ++submits; });
    field->SetKeyCode(KeyCode::Alpha1);
    Press(KeyCode::Alpha1);
    // Clearing the event system's selection takes the focus away without Return, so the field must
    // undo its focus state by itself and the action must not run.
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->checkInput);
    EXPECT_FALSE(field->enterView->activeSelf());
    EXPECT_EQ(DashboardManager::inputMode(), InputMode::Normal);
    EXPECT_FALSE(Shielded());
    EXPECT_EQ(submits, 0);
}

TEST_F(ElementTest, TabStepsAChoiceAndWrapsAndReturnSubmitsChoiceAndText) {
    std::vector<std::string> submitted;
    auto* choice = Add<Dashboard_InputSelection>("Add Finance");
    choice->SetSelection({"Cash", "Nitro", "Shield"});
    choice->SetAction([&](const std::string& kind, const std::string& text) { submitted.push_back(kind + "=" + text); });
    EXPECT_EQ(choice->currentSelection->text(), "Cash");
    choice->SetKeyCode(KeyCode::Alpha2);
    Press(KeyCode::Alpha2);
    Press(KeyCode::Tab);
    EXPECT_EQ(choice->currentSelection->text(), "Nitro");
    EXPECT_TRUE(submitted.empty()) << "Tab does not submit";
    // The choice has moved from Cash to Nitro. These two presses go to Shield and back to Cash,
    // and the one after the check gives Nitro again, hence "Nitro=500" on Return.
    Press(KeyCode::Tab);
    Press(KeyCode::Tab);
    EXPECT_EQ(choice->currentSelection->text(), "Cash") << "after the last comes the first";
    Press(KeyCode::Tab);
    Type("500");
    Press(KeyCode::Return);
    EXPECT_EQ(submitted, std::vector<std::string>{"Nitro=500"});
    EXPECT_EQ(choice->input->text(), "");
    EXPECT_EQ(DashboardManager::inputMode(), InputMode::Normal);
}

TEST_F(ElementTest, LeavingAChoiceInputGivesTheShortcutsBack) {
    auto* choice = Add<Dashboard_InputSelection>("Add Finance");
    choice->SetSelection({"Cash"});
    choice->SetKeyCode(KeyCode::Alpha2);
    Press(KeyCode::Alpha2);
    ASSERT_EQ(DashboardManager::inputMode(), InputMode::Input);
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(choice->checkInput);
    EXPECT_EQ(DashboardManager::inputMode(), InputMode::Normal);
    // The manager ignores F12 in Input mode, so a panel that closes here proves the shortcuts work
    // again.
    Press(KeyCode::F12);
    EXPECT_FALSE(manager()->isOpen());
}

TEST_F(ElementTest, ATabsShortcutOpensItsGroup) {
    Add<Dashboard_Button>("win", "Game", KeyCode::F3);
    Press(KeyCode::F3);
    EXPECT_EQ(view()->currentID(), "Game");
    // Opening a group also has to hide the layout of the group shown before it.
    EXPECT_TRUE(view()->Menu("Game")->currentLayout->gameObject()->activeSelf());
    EXPECT_FALSE(view()->Menu("Default")->currentLayout->gameObject()->activeSelf());
}
