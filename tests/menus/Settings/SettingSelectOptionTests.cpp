/*
 * Tests an on/off switch built on a slider, assembled here by hand without the game's flow.
 * Initialization places it silently, while the end of a drag and a tap on the button also raise
 * OnChangeValue, which the fixture records. The slider value, the visible marks and the recorded
 * states are compared, so that the three can't drift apart.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "menus/Settings/SettingSelectOption.h"
#include "support/EngineFixture.h"

namespace {

using menus::SettingSelectOption;

// A switch whose handle has an on-mark, with its two backgrounds; the raised states are recorded.
class SettingSelectOptionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::GameObject* root = engine::GameObject::Create("Switch");
        root->AddComponent<engine::RectTransform>();
        option = root->AddComponent<SettingSelectOption>();
        option->m_Slider = root->AddComponent<engine::Slider>();
        engine::GameObject* handle = engine::GameObject::Create("Handle", root->transform());
        option->m_Slider->SetHandleRect(handle->AddComponent<engine::RectTransform>());
        // The switch is given no pointer to its on-mark and has to find it under the handle, where
        // it comes after this first child.
        engine::GameObject::Create("Shadow", handle->transform())->AddComponent<engine::RectTransform>();
        onMark = engine::GameObject::Create("OnMark", handle->transform());
        onMark->AddComponent<engine::RectTransform>();
        // Background 0 belongs to the on state and background 1 to the off state.
        for (auto& background : option->m_BackgroundText)
            background = engine::GameObject::Create("Text", root->transform());
        option->OnChangeValue.Add([this](bool on) { raised.push_back(on); });
    }
    // Not the opposite of ShowsOff: with the marks half changed, both are false.
    bool ShowsOn() const {
        return onMark->activeSelf() && option->m_BackgroundText[0]->activeSelf() &&
               !option->m_BackgroundText[1]->activeSelf();
    }
    bool ShowsOff() const {
        return !onMark->activeSelf() && !option->m_BackgroundText[0]->activeSelf() &&
               option->m_BackgroundText[1]->activeSelf();
    }

    SettingSelectOption* option = nullptr;
    engine::GameObject* onMark = nullptr;
    std::vector<bool> raised;
};

TEST_F(SettingSelectOptionTest, InitializationSetsTheEndAndMarksWithoutRaising) {
    option->Initialization(true);
    EXPECT_FLOAT_EQ(option->m_Slider->value(), 1);
    EXPECT_TRUE(ShowsOn());
    option->Initialization(false);
    EXPECT_FLOAT_EQ(option->m_Slider->value(), 0);
    EXPECT_TRUE(ShowsOff());
    EXPECT_TRUE(raised.empty());
}

TEST_F(SettingSelectOptionTest, ADragSnapsAtOneHalf) {
    struct Case {
        float dropped;
        bool on;
    };
    // One half itself counts as on, while 0.49 falls back to off.
    for (const Case c : {Case{0.49f, false}, Case{0.5f, true}, Case{0.9f, true}, Case{0.1f, false}}) {
        SCOPED_TRACE(c.dropped);
        // Starting from the opposite state means the marks have to change: the drop at 0.49 begins
        // with the switch on.
        option->Initialization(!c.on);
        raised.clear();
        // Moves the handle as a drag would but without a notification, leaving OnEndDrag as the
        // source of the recorded state.
        option->m_Slider->SetValueWithoutNotify(c.dropped);
        option->OnEndDrag();
        EXPECT_FLOAT_EQ(option->m_Slider->value(), c.on ? 1 : 0);
        EXPECT_EQ(raised, std::vector<bool>{c.on});
        EXPECT_TRUE(c.on ? ShowsOn() : ShowsOff());
    }
}

TEST_F(SettingSelectOptionTest, ATapTravelsForTheDurationTimesTheDistanceAndIgnoresTapsMeanwhile) {
    // This is the time for the full way from 0 to 1.
    option->m_AnimationDuration = 0.4f;
    option->Initialization(false);
    option->OnChangeByButton();
    Frames(5, 0.02);  // 0.1 s of 0.4 s
    // Neither call may take effect during the travel: the tap would turn the switch round and the
    // drop would snap it to an end.
    option->OnChangeByButton();
    option->OnEndDrag();
    EXPECT_TRUE(option->m_ChangeByAnimation);
    EXPECT_TRUE(raised.empty());
    EXPECT_GT(option->m_Slider->value(), 0);
    EXPECT_LT(option->m_Slider->value(), 1);
    // 5 + 13 frames of 0.02 s make 0.36 s, still short of 0.4 s, so nothing is raised. Three more
    // make 0.42 s and finish the travel.
    Frames(13, 0.02);  // 0.36 s
    EXPECT_TRUE(raised.empty());
    Frames(3, 0.02);  // 0.42 s
    EXPECT_FLOAT_EQ(option->m_Slider->value(), 1);
    EXPECT_FALSE(option->m_ChangeByAnimation);
    EXPECT_EQ(raised, std::vector<bool>{true});
    EXPECT_TRUE(ShowsOn());
}

TEST_F(SettingSelectOptionTest, WithoutADurationATapSwitchesAtOnce) {
    option->Initialization(true);
    // No frames are run afterwards, so the whole change has to happen inside this call.
    option->OnChangeByButton();
    EXPECT_FLOAT_EQ(option->m_Slider->value(), 0);
    EXPECT_EQ(raised, std::vector<bool>{false});
    EXPECT_TRUE(ShowsOff());
}

}  // namespace
