/*
 * Checks what each kind of button animation does to a graphic when the button changes state. The
 * fixture builds a button with a child graphic, and Use attaches one kind of animation and
 * connects it to both. Tests then cause a state change, advance time by exact frame lengths and
 * read the graphic's scale or sprite. A table covers the single state changes, while separate
 * tests cover the repeating pulse and shake, which go on until another state or a cleared mark
 * ends them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/UISelectable/ChangeSpriteButtonAnimation.h"
#include "core/UISelectable/CommonButtonAnimation.h"
#include "core/UISelectable/GuildTabButtonAnimation.h"
#include "core/UISelectable/InGameButtonAnimation.h"
#include "core/UISelectable/RecommendClickButton.h"
#include "core/UISelectable/UIButton.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::UIButton;
using State = UIButton::SelectionState;

namespace {

void ExpectScale(const Transform* t, float s, const char* when) {
    EXPECT_NEAR(t->localScale().x, s, 1e-4f) << when;
    EXPECT_NEAR(t->localScale().y, s, 1e-4f) << when;
}

// Whether a scale shake has moved the graphic off its rest scale.
bool Shaken(const Transform* t) {
    // Either axis is enough, as a shake may move mostly along one of them. The z axis is not
    // looked at.
    return std::abs(t->localScale().x - 1.0f) > 1e-3f || std::abs(t->localScale().y - 1.0f) > 1e-3f;
}

std::string StateName(State state) {
    // The enum value is the index, so the names must stay in the order of SelectionState and cover
    // each state passed in. They become part of test names and may hold only letters, digits and
    // underscores.
    static const char* const kNames[] = {"Normal", "Highlighted", "Pressed", "Selected", "Disabled"};
    return kNames[static_cast<int>(state)];
}

}  // namespace

class ButtonAnimationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* object = GameObject::Create("Button");
        object->AddComponent<RectTransform>();
        button = object->AddComponent<UIButton>();
        // The animations scale this child, so the button's own transform is not what the tests
        // measure.
        graphic = GameObject::Create("Graphic", object->transform())->AddComponent<RectTransform>();
        Time::SetTimeScale(0.0f);  // every look runs on real time
    }
    template <class Kind>
    Kind* Use() {
        // The graphic is set before the button receives the animation, so a look started from then
        // on has its target. Other fields are left to the caller, through the returned pointer.
        auto* kind = button->gameObject()->AddComponent<Kind>();
        kind->m_Graphic = graphic;
        button->SetAnimation(kind);
        return kind;
    }

    UIButton* button = nullptr;
    RectTransform* graphic = nullptr;
};

struct StateCase {
    const char* kind;  // animation kind
    State state;       // state shown
    float halfway;     // scale after half of the step's time
    float after;       // scale once it has settled
    float seconds;     // time to settle
};

// WithParamInterface adds the table row to the ordinary fixture, so Use, button and graphic work
// here as in the plain tests.
class ButtonStateTest : public ButtonAnimationTest, public ::testing::WithParamInterface<StateCase> {};

// Every kind starts from a scale of 2 so that a look that does nothing is visible as 2.
TEST_P(ButtonStateTest, EachKindReachesItsValues) {
    const StateCase& c = GetParam();
    const std::string kind = c.kind;
    // Use needs a type while the table carries only a name, so a new kind needs its own line here
    // as well as its rows.
    if (kind == "Common") Use<core::CommonButtonAnimation>()->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    if (kind == "ChangeSprite")
        Use<core::ChangeSpriteButtonAnimation>()->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    if (kind == "InGame") Use<core::InGameButtonAnimation>()->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    if (kind == "Recommend") Use<core::RecommendClickButton>();
    // Set after the animation is attached and before the transition, so the tween starts from 2.
    graphic->SetLocalScale({2, 2, 2});
    button->DoStateTransition(c.state, false);
    // Two frames of half the time each let the test see the curve on its way as well as its end.
    Frame(c.seconds / 2);
    ExpectScale(graphic, c.halfway, "halfway");
    Frame(c.seconds / 2);
    ExpectScale(graphic, c.after, "settled");
}

// The single-step rows ease out: at half the time, 1 - 0.5 * 0.5 = 0.75 of the way is done. From 2
// to 1 that gives 1.25, from 2 to 1.1 it gives 2 - 0.9 * 0.75 = 1.325, and from 2 to 0.95 it gives
// 1.2125. InGame's Pressed has two steps instead: it is at the highlight scale 1.1 after 0.1 s and
// at 1 after 0.2 s. Rows with 2 twice are states that leave the scale alone.
INSTANTIATE_TEST_SUITE_P(Kinds, ButtonStateTest,
                         ::testing::Values(StateCase{"Common", State::Normal, 1.25f, 1.0f, 0.05f},
                                           StateCase{"Common", State::Highlighted, 1.325f, 1.1f, 0.1f},
                                           StateCase{"Common", State::Pressed, 2.0f, 2.0f, 0.1f},
                                           StateCase{"Common", State::Selected, 2.0f, 2.0f, 0.1f},
                                           StateCase{"Common", State::Disabled, 2.0f, 2.0f, 0.1f},
                                           StateCase{"ChangeSprite", State::Normal, 1.25f, 1.0f, 0.05f},
                                           StateCase{"ChangeSprite", State::Highlighted, 1.325f, 1.1f, 0.1f},
                                           StateCase{"ChangeSprite", State::Disabled, 2.0f, 2.0f, 0.1f},
                                           StateCase{"InGame", State::Normal, 2.0f, 2.0f, 0.1f},
                                           StateCase{"InGame", State::Highlighted, 2.0f, 2.0f, 0.1f},
                                           StateCase{"InGame", State::Pressed, 1.1f, 1.0f, 0.2f},
                                           StateCase{"InGame", State::Selected, 2.0f, 2.0f, 0.1f},
                                           StateCase{"InGame", State::Disabled, 2.0f, 2.0f, 0.1f},
                                           StateCase{"Recommend", State::Normal, 1.25f, 1.0f, 0.05f},
                                           StateCase{"Recommend", State::Highlighted, 1.2125f, 0.95f, 0.1f},
                                           StateCase{"Recommend", State::Pressed, 2.0f, 2.0f, 0.1f},
                                           StateCase{"Recommend", State::Selected, 2.0f, 2.0f, 0.1f},
                                           StateCase{"Recommend", State::Disabled, 2.0f, 2.0f, 0.1f}),
                         [](const auto& info) {
                             // Joins kind and state, as in CommonNormal. Test names must be unique
                             // within the suite, so a pair can appear only once in the table.
                             return std::string(info.param.kind) + StateName(info.param.state);
                         });

TEST_F(ButtonAnimationTest, AttentionPulseRunsItsCycleAndStopsWhenTheMarkIsCleared) {
    auto* common = Use<core::CommonButtonAnimation>();
    common->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    // An original scale other than 1 shows that the pulse multiplies it: a step to 1.2 ends at
    // 2.4, and one to 0.85 at 1.7.
    common->m_OriginalScale = {2, 2, 2};
    button->DoStateTransition(State::Normal, false);
    Frame(0.1);
    common->SetIsHighlight(true);  // Normal is current: the pulse starts from the original scale
    ExpectScale(graphic, 2.0f, "start");
    // Ends of the steps: 1.2, 1.0, 1.2, 1.0, 1.2, 0.85, 1.0, then a 0.7 s pause.
    const float ends[] = {0.7f, 1.05f, 1.75f, 2.1f, 2.8f, 3.35f, 3.6f, 4.3f, 5.0f};
    // The eighth value is the end of the pause, still at 2. The ninth is the first step of the
    // next cycle, 4.3 + 0.7 = 5.0 s, and proves that the pulse repeats.
    const float scales[] = {2.4f, 2.0f, 2.4f, 2.0f, 2.4f, 1.7f, 2.0f, 2.0f, 2.4f};
    float now = 0.0f;
    for (size_t i = 0; i < std::size(ends); ++i) {
        // The table holds times since the start, so each frame is the difference to the one
        // before, for example 1.05 - 0.7 = 0.35 s.
        Frame(ends[i] - now);
        now = ends[i];
        ExpectScale(graphic, scales[i], "pulse step");
    }
    // The mark is cleared at the peak of 2.4, so the way back is visible: it is under way after
    // 0.025 s and done after 0.05 s.
    common->SetIsHighlight(false);
    Frame(0.025);
    EXPECT_LT(graphic->localScale().x, 2.4f);
    Frame(0.025);
    ExpectScale(graphic, 2.0f, "back to the original");
    Frame(1.0);
    ExpectScale(graphic, 2.0f, "pulse gone");
}

TEST_F(ButtonAnimationTest, AttentionMarkWhileHighlightedWaitsForNormal) {
    auto* common = Use<core::CommonButtonAnimation>();
    common->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    button->DoStateTransition(State::Highlighted, false);
    common->SetIsHighlight(true);
    // 0.7 s is the length of the first pulse step, so a running pulse would stand at 1.2 here and
    // not at 1.1.
    Frame(0.7);
    ExpectScale(graphic, 1.1f, "no pulse while highlighted");
    button->DoStateTransition(State::Normal, false);
    Frame(0.7);
    ExpectScale(graphic, 1.2f, "pulse on Normal");
}

TEST_F(ButtonAnimationTest, ClearStopsTheLookAndInactiveAnimationSkipsIt) {
    auto* common = Use<core::CommonButtonAnimation>();
    common->m_HighlightScale = {1.1f, 1.1f, 1.1f};
    button->DoStateTransition(State::Highlighted, false);
    // Half of the 0.1 s highlight, so the scale is caught between 1 and 1.1 and a stopped tween
    // can be told from a finished one.
    Frame(0.05);
    const float reached = graphic->localScale().x;
    button->SetEnabled(false);  // OnClear
    Frame(0.1);
    EXPECT_FLOAT_EQ(graphic->localScale().x, reached);

    // The scale must stay where the clear left it and not move to 1, the scale of Normal.
    common->active = false;
    button->DoStateTransition(State::Normal, false);
    Frame(0.1);
    EXPECT_FLOAT_EQ(graphic->localScale().x, reached);
}

TEST_F(ButtonAnimationTest, ChangeSpriteShowsTheDisableSpriteWhileDisabled) {
    auto* kind = Use<core::ChangeSpriteButtonAnimation>();
    auto* image = graphic->gameObject()->AddComponent<Image>();
    kind->m_ImageGraphic = image;
    kind->m_NormalSprite = AssetDatabase::Create<Sprite>("normal");
    kind->m_DisableSprite = AssetDatabase::Create<Sprite>("disabled");
    // Sprites change within the call itself, so no frame has to pass before each check, unlike the
    // scale tweens.
    button->SetInteractable(false);
    EXPECT_EQ(image->overrideSprite(), kind->m_DisableSprite.Get());
    button->SetInteractable(true);
    EXPECT_EQ(image->overrideSprite(), kind->m_NormalSprite.Get());
    button->SetInteractable(false);
    button->DoStateTransition(State::Highlighted, false);
    EXPECT_EQ(image->overrideSprite(), kind->m_DisableSprite.Get());  // Highlighted keeps the sprite
    kind->active = false;
    button->DoStateTransition(State::Normal, false);
    EXPECT_EQ(image->overrideSprite(), kind->m_NormalSprite.Get());  // also when not active
}

TEST_F(ButtonAnimationTest, GuildTabSwapsItsBackgroundAndShowsTheTab) {
    auto* tab = Use<core::GuildTabButtonAnimation>();
    auto* background = graphic->gameObject()->AddComponent<Image>();
    tab->m_Background = background;
    tab->m_OnSprite = AssetDatabase::Create<Sprite>("on");
    tab->m_OffSprite = AssetDatabase::Create<Sprite>("off");
    tab->SetIsOn(true);
    // This kind replaces the image's own sprite, whereas ChangeSprite sets the override sprite.
    EXPECT_EQ(background->sprite(), tab->m_OnSprite.Get());
    tab->SetIsOn(false);
    EXPECT_EQ(background->sprite(), tab->m_OffSprite.Get());
    // Despite its name this call sets something: it switches the button's whole game object off.
    tab->IsActive(false);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST_F(ButtonAnimationTest, InGameLineFollowsSetUpLine) {
    auto* kind = Use<core::InGameButtonAnimation>();
    GameObject* line = GameObject::Create("Line");
    kind->m_Line = line;
    // Hiding comes first, so each of the two calls has to change the line's state to pass.
    kind->SetUpLine(false);
    EXPECT_FALSE(line->activeSelf());
    kind->SetUpLine(true);
    EXPECT_TRUE(line->activeSelf());
}

TEST_F(ButtonAnimationTest, RecommendedButtonShakesEveryFourAndAHalfSecondsAfterRelease) {
    // Each shake takes a random direction; a seed keeps it off the axis the scale does not shake on.
    Random::InitState(1);
    // Undoes the fixture's zero time scale before the shake loop starts.
    Time::SetTimeScale(1.0f);
    Use<core::RecommendClickButton>();
    button->DoStateTransition(State::Normal, false);
    Frame(0.05);
    ExpectScale(graphic, 1.0f, "back");
    Frames(29, 0.1);  // 2.9 s of the 3 s wait
    ExpectScale(graphic, 1.0f, "waiting");
    bool shook = false;
    // A shake swings through the rest scale, so a single sample could miss it. Each frame is
    // checked, and one frame off the rest scale is enough.
    for (int i = 0; i < 15; ++i) {
        Frame(0.1);
        shook = shook || Shaken(graphic);
    }
    EXPECT_TRUE(shook);
    // 2.9 + 1.5 + 0.1 = 4.5 s: the 3 s wait and a 1.5 s shake are over, and the scale is back at
    // 1.
    Frame(0.1);
    ExpectScale(graphic, 1.0f, "shake ended");
    // Goes 2.8 s into the second wait. The 15 frames after it reach 4.3 s, well into the second
    // shake.
    Frames(28, 0.1);
    bool again = false;
    for (int i = 0; i < 15; ++i) {
        Frame(0.1);
        again = again || Shaken(graphic);
    }
    EXPECT_TRUE(again);

    // The second shake still has time to run here, so the highlight must stop it as well as the
    // loop to settle at 0.95.
    button->DoStateTransition(State::Highlighted, false);
    Frame(0.1);
    ExpectScale(graphic, 0.95f, "highlight ends the loop");
    // 6 s is longer than a whole 4.5 s cycle, so a surviving loop would have shaken again.
    Frames(60, 0.1);
    ExpectScale(graphic, 0.95f, "no more shakes");
}
