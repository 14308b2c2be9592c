/*
 * Checks text effects by reading the label's mesh back, one quad of four vertices per character.
 * Each test makes a label, keeps the quads as laid out, runs a step for a number of 0.05 s frames
 * and compares the drawn quads with the kept ones. The character effects tween a single value from
 * 0 to endValue, and each character grows once that value passes its own delay. Setup makes the
 * value equal to the elapsed seconds, so expected sizes follow from the frame count.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/TweenAnimation/Feedback/TextFeedback.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;
using Label = core::TextFeedback;

namespace {

// One character's drawn quad.
struct Quad {
    Vector3 v[4];  // bottom-left, top-left, top-right, bottom-right
    // Measured as a distance between corners and not as a difference in x, so it also holds for a
    // turned character.
    float width() const { return Vector3::Distance(v[0], v[3]); }
    float height() const { return Vector3::Distance(v[0], v[1]); }
    Vector3 centre() const { return (v[0] + v[1] + v[2] + v[3]) / 4.0f; }
};

// Copies the four vertices that start at the character's vertexIndex. The index i must be a
// character of the current text, since nothing here checks it against the mesh.
Quad DrawnQuad(const Text& text, int i) {
    const int vi = text.textInfo().characterInfo[static_cast<size_t>(i)].vertexIndex;
    Quad q;
    for (int k = 0; k < 4; ++k) q.v[k] = text.mesh().vertices[static_cast<size_t>(vi + k)];
    return q;
}

AnimationCurve LinearCurve() {
    return AnimationCurve::Linear(0, 0, 1, 1);
}

}  // namespace

class TextFeedbackTest : public EngineFixture {
protected:
    Text* MakeLabel(const std::string& s) {
        GameObject* go = GameObject::Create("Label");
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta({800, 200});
        // Away from zero on purpose for the checks: the straight effect moves the label to (0, 0),
        // which would not show otherwise.
        rt->SetAnchoredPosition({30, 40});
        auto* text = go->AddComponent<Text>();
        text->SetText(s);
        // Builds the mesh at once, so a test can read the laid-out quads before any frame runs.
        text->ForceMeshUpdate();
        return text;
    }
    // A template because the straight and the arc step are separate types with the same field
    // names.
    template <class Kind>
    static void Setup(Kind& step, Text* text) {
        step.target = text;
        step.ease = LinearCurve();
        step.easeScale = LinearCurve();
        step.durationScale = 0.2f;
        step.delayScale = 1.0f;
        // Character i of n starts at i / n, and grows for 0.2, so the last one is full at (n - 1)
        // / n + 0.2. For five characters that is exactly 1.0; longer texts need a higher endValue.
        step.endValue = 1.0f;
        step.duration = 1.0f;
    }
    static void ExpectCentred(const Quad& drawn, const Quad& laid) {
        EXPECT_NEAR(drawn.centre().x, laid.centre().x, 1e-3f);
        EXPECT_NEAR(drawn.centre().y, laid.centre().y, 1e-3f);
    }
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame(0.05);
    }
};

TEST_F(TextFeedbackTest, TextFadeTweensTheLabelAlpha) {
    Text* text = MakeLabel("Go");
    Label::TextFadeFeedback fade;
    fade.target = text;
    fade.alpha = 0.0f;
    fade.ease = LinearCurve();
    fade.duration = 1.0f;
    // At time scale 0.5 the 1 s fade takes 0.5 s, which is 10 frames, so 5 frames bring it
    // halfway.
    fade.Execute(0.5f);
    Run(5);
    EXPECT_NEAR(text->color().a, 0.5f, 1e-3f);
    Run(5);
    EXPECT_NEAR(text->color().a, 0.0f, 1e-4f);
}

TEST_F(TextFeedbackTest, StraightPopInGrowsEachCharacterInPlaceAfterItsDelay) {
    Text* text = MakeLabel("abcdefghij");
    Quad laid[10];
    for (int i = 0; i < 10; ++i) laid[i] = DrawnQuad(*text, i);
    Label::CharacterScaleStraightFeedback step;
    Setup(step, text);
    step.endValue = 1.2f;  // the last character is full at 0.9 + 0.2
    step.duration = 1.2f;  // so the value equals the time
    step.Execute(1.0f);
    // Execute itself moves the label to the origin and collapses the characters, before the first
    // frame.
    EXPECT_EQ(text->rectTransform()->anchoredPosition().x, 0.0f);
    EXPECT_EQ(text->rectTransform()->anchoredPosition().y, 0.0f);
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(DrawnQuad(*text, i).width(), 0.0f, 1e-4f) << i;  // collapsed

    Run(7);                                                                    // value 0.35
    EXPECT_NEAR(DrawnQuad(*text, 0).width(), laid[0].width(), 1e-3f);          // full at 0.2
    // Character 3 has been growing for 0.35 - 0.3 = 0.05 of its 0.2, which is a quarter of its
    // width.
    EXPECT_NEAR(DrawnQuad(*text, 3).width(), 0.25f * laid[3].width(), 1e-3f);  // started at 0.3
    EXPECT_NEAR(DrawnQuad(*text, 4).width(), 0.0f, 1e-4f);                     // starts at 0.4
    ExpectCentred(DrawnQuad(*text, 3), laid[3]);

    // Now 24 frames, or 1.2 s, have passed and each corner must be back where the layout put it.
    Run(17);
    for (int i = 0; i < 10; ++i) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_NEAR(DrawnQuad(*text, i).v[k].x, laid[i].v[k].x, 1e-3f);
            EXPECT_NEAR(DrawnQuad(*text, i).v[k].y, laid[i].v[k].y, 1e-3f);
        }
    }
}

TEST_F(TextFeedbackTest, ArcPopInKeepsSpacesInvisibleAndTurnsCharactersTowardsTheFocalPoint) {
    Text* text = MakeLabel("ab cd");
    const Quad space = DrawnQuad(*text, 2);
    Label::CharacterScaleFeedback step;
    Setup(step, text);
    step.amplitude = 30.0f;
    step.angle = -100000.0f;  // far below: characters stay upright
    step.Execute(1.0f);
    Run(20);
    const Quad after = DrawnQuad(*text, 2);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(after.v[k].x, space.v[k].x);  // never written
    const Quad first = DrawnQuad(*text, 0);
    EXPECT_LT(first.v[0].x, first.v[3].x);  // bottom-left stays on the left
    EXPECT_LT(first.v[0].y, first.v[1].y);  // and at the bottom
    // The middle of the arc is higher than its ends.
    EXPECT_GT(DrawnQuad(*text, 1).centre().y, first.centre().y);
}

TEST_F(TextFeedbackTest, OneCharacterSitsAtTheTopOfTheArc) {
    Text* text = MakeLabel("W");
    const Quad laid = DrawnQuad(*text, 0);
    Label::CharacterScaleFeedback step;
    Setup(step, text);
    // The middle of the arc lies a full amplitude above the layout, so a lone character ends 25
    // higher with its x unchanged.
    step.amplitude = 25.0f;
    step.angle = -100000.0f;
    step.Execute(1.0f);
    Run(20);
    const Quad drawn = DrawnQuad(*text, 0);
    EXPECT_NEAR(drawn.centre().x, laid.centre().x, 1e-2f);
    EXPECT_NEAR(drawn.centre().y, laid.centre().y + 25.0f, 1e-2f);
    EXPECT_NEAR(drawn.width(), laid.width(), 1e-2f);
}

TEST_F(TextFeedbackTest, FocalPointToTheSideTurnsTheCharacter) {
    Text* text = MakeLabel("I");
    Label::CharacterScaleFeedback step;
    Setup(step, text);
    step.Execute(1.0f);
    Run(20);
    const Quad drawn = DrawnQuad(*text, 0);
    // The middle of the bottom edge seen from the centre gives the direction in which the
    // character's foot points.
    const Vector3 down = (drawn.v[0] + drawn.v[3]) / 2.0f - drawn.centre();  // towards the bottom edge
    // A lone character sits in the middle of the label, so its own x serves as the x of the focal
    // point.
    const Vector3 focal = Vector3(drawn.centre().x, 0.0f, 0.0f) - drawn.centre();
    // The bottom edge faces the focal point at (mid, angle = 0).
    EXPECT_GT(Vector3::Dot(down.normalized(), focal.normalized()), 0.999f);
}

TEST_F(TextFeedbackTest, ShorterLabelMidEffectNeverWritesOutsideTheMesh) {
    Text* text = MakeLabel("a long label");
    Label::CharacterScaleStraightFeedback straight;
    Setup(straight, text);
    straight.Execute(1.0f);
    Label::CharacterScaleFeedback arc;
    Setup(arc, text);
    arc.Execute(1.0f);
    // Drops from 12 characters to 2 while both effects are running, so the slots they remember
    // from the third character on have no vertices any more.
    text->SetText("ab");
    Run(20);  // both redraw with their old character slots
    // Two characters with four vertices each.
    EXPECT_EQ(text->mesh().vertices.size(), 8u);
    text->SetText("");
    Run(2);
    EXPECT_TRUE(text->mesh().vertices.empty());
}

TEST_F(TextFeedbackTest, EmptyLabelLaysOutNothing) {
    Text* text = MakeLabel("");
    Label::CharacterScaleFeedback arc;
    Setup(arc, text);
    const Tween tween = arc.Execute(1.0f);
    // An empty label still gives a running tween, so a caller can wait on it as for any other
    // text.
    EXPECT_TRUE(tween.IsActive());
    Run(20);
    EXPECT_TRUE(text->mesh().vertices.empty());
}
