/*
 * Checks how registered entries turn into dashboard elements and groups, and how these go away
 * again. Apart from the first, the tests load the dashboard, register entries with the fixture's
 * Add and inspect the result through the view. Add returns the element given to the callback, or
 * null when none was built.
 */
#include <gtest/gtest.h>

#include "DashboardFixture.h"

using namespace dashboard;
using engine::GameObject;
using engine::KeyCode;

class BuilderTest : public DashboardFixture {};

TEST_F(BuilderTest, WithoutADashboardThereIsNothingToBuild) {
    EXPECT_FALSE(Dashboard::IsExist());
    EXPECT_FALSE(Dashboard::Element<Dashboard_Button>().has_value());
}

TEST_F(BuilderTest, OneElementPerGroupAndIdOfItsOwnKind) {
    Load();
    auto* button = Add<Dashboard_Button>("Unlock");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->buttonContent->text(), "Unlock") << "the id is the label";
    EXPECT_EQ(Add<Dashboard_Button>("Unlock"), button);
    EXPECT_EQ(Add<Dashboard_Input>("Unlock"), nullptr) << "the id holds a button";
    auto* other = Add<Dashboard_Button>("Unlock", "Game");
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, button);
    // Neither the repeated button nor the refused input left a second element behind. The button
    // in Game does not count here, since ids are kept per group.
    EXPECT_EQ(view()->Menu("Default")->elements.size(), 1u);
}

TEST_F(BuilderTest, AKindWithoutTemplateAddsNothing) {
    Load();
    // Templates are looked up by element type, so removing this entry takes away just the input
    // kind.
    std::erase_if(view()->elementTemplate,
                  [](const ElementTemplate& t) { return t.kind == std::type_index(typeid(Dashboard_Input)); });
    EXPECT_EQ(Add<Dashboard_Input>("SetLevel"), nullptr);
    EXPECT_TRUE(view()->Menu("Default")->elements.empty());
}

TEST_F(BuilderTest, ARunTimeGroupStartsClosedAndTakesItsKeyOnlyWhenCreated) {
    Load();
    Add<Dashboard_Button>("win", "Game", KeyCode::F3);
    Add<Dashboard_Button>("lose", "Game", KeyCode::F4);
    DashboardMenuElement* game = view()->Menu("Game");
    ASSERT_NE(game, nullptr);
    // The first entry creates the group and sets F3; the second only joins it, so its F4 has no
    // effect.
    EXPECT_EQ(game->keyCode, KeyCode::F3);
    EXPECT_FALSE(game->currentLayout->gameObject()->activeSelf()) << "closed";
    EXPECT_EQ(view()->currentID(), "Default");
    EXPECT_EQ(game->elements.size(), 2u);
}

TEST_F(BuilderTest, TabAndReturnNeverBecomeAGroupKey) {
    Load();
    for (KeyCode key : {KeyCode::Tab, KeyCode::Return}) {
        // The key's name serves as the group name, so each key meets a new group. That matters
        // because a key is only taken when its group is created.
        const std::string group = std::string(engine::KeyCodeName(key));
        Add<Dashboard_Button>("x", group, key);
        EXPECT_EQ(view()->Menu(group)->keyCode, KeyCode::None) << group;
    }
}

TEST_F(BuilderTest, SettingsStaysTheLastTab) {
    Load();
    // Three groups are added one after another, so Settings has to stay last through repeated
    // insertions and not just one.
    for (const char* group : {"Game", "Ads", "Cars"}) Add<Dashboard_Button>("x", group);
    engine::Transform* tabs = view()->menuContainer->transform();
    EXPECT_EQ(tabs->GetChild(tabs->childCount() - 1)->gameObject()->name(), "Settings");
    EXPECT_EQ(tabs->GetChild(0)->gameObject()->name(), "Default");
}

TEST_F(BuilderTest, DestroyingTheBoundObjectRemovesTheElementAndAnEmptiedGroupButNotDefault) {
    Load();
    GameObject* car = GameObject::Create("Car");
    GameObject* level = GameObject::Create("Level");
    Add<Dashboard_Button>("win", "Game", KeyCode::None, car);
    // Each bound entry is the only one in its group, so losing its object empties the group. The
    // entry in Other is bound to nothing and must stay.
    Add<Dashboard_Button>("SetLevel", "Default", KeyCode::None, level);
    Add<Dashboard_Button>("Keep", "Other");
    engine::Object::Destroy(car);
    engine::Object::Destroy(level);
    // Destroying takes effect over the following frames, so the groups are checked only after two
    // of them.
    Frames(2);
    EXPECT_EQ(view()->Menu("Game"), nullptr);
    ASSERT_NE(view()->Menu("Default"), nullptr);
    EXPECT_TRUE(view()->Menu("Default")->elements.empty());
    EXPECT_EQ(view()->Menu("Other")->elements.size(), 1u);
    EXPECT_EQ(view()->menuContainer->transform()->childCount(), 4) << "Default, Console, Settings, Other";
}
