/*
 * Drives a MotionContainer frame by frame and checks the sequence it builds from its items: when
 * they start, how long they last, and what they leave on their targets. Tests push items into the
 * Motion list, call Execute, then advance time with Run. Values read straight after Execute show
 * what is applied at once, while values read after Run show what the tweens did. The container and
 * the CanvasGroup come from the fixture and are new for each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Motion/CallbackMotion.h"
#include "core/Motion/CameraMotion.h"
#include "core/Motion/CanvasMotion.h"
#include "core/Motion/ImageMotion.h"
#include "core/Motion/MotionContainer.h"
#include "core/Motion/RectTransformMotion.h"
#include "core/Motion/SpriteMotion.h"
#include "core/Motion/TransformMotion.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::MotionContainer;
using Fade = core::CanvasMotion::CanvasFadeMotion;

namespace {
// The curve returns its input between 0 and 1, so expected values can be worked out by hand:
// halfway through an item gives half the change.
AnimationCurve LinearCurve() {
    return AnimationCurve::Linear(0, 0, 1, 1);
}
}  // namespace

class MotionContainerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        container = GameObject::Create("Motion")->AddComponent<MotionContainer>();
        group = GameObject::Create("Group")->AddComponent<CanvasGroup>();
    }
    // Start and end alpha are left at their defaults, which the tests observe as 0 and 1. With a
    // linear ease the alpha then equals the elapsed share of the duration.
    std::shared_ptr<Fade> AddFade(float timeStart, float duration) {
        auto fade = std::make_shared<Fade>();
        fade->target = group;
        fade->ease = Ease::Linear;
        fade->timeStart = timeStart;
        fade->duration = duration;
        container->Motion.push_back(fade);
        return fade;
    }
    // A frame is 0.05 s, so Run(10) is half a second.
    static void Run(int frames) {
        for (int i = 0; i < frames; ++i) Frame(0.05);
    }

    MotionContainer* container = nullptr;
    CanvasGroup* group = nullptr;
};

TEST_F(MotionContainerTest, ExecuteStopsTheRunningRunWithoutItsCompletion) {
    AddFade(0.0f, 1.0f);
    int done = 0;
    container->Execute().OnComplete([&] { ++done; });
    Run(10);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    // The second run gets no completion callback, so any later increment of done could come only
    // from the replaced run. Run(30) covers 1.5 s, well past the 1 s either run needs.
    container->Execute();
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);  // the new run starts from the start values
    Run(30);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(group->alpha(), 1.0f, 1e-4f);
}

// TimeScale multiplies start times and the fade's duration: the fade grows from 0.5 s to 1 s and
// the shake start moves from 0.5 s to 1 s. The shake's own length stays 0.5 s, hence 1.5 s in
// total.
TEST_F(MotionContainerTest, TimeScaleStretchesFadesButNotTheCameraShake) {
    AddFade(0.0f, 0.5f);
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto shake = std::make_shared<core::CameraMotion::CameraPositionCurveMotion>();
    shake->target = camera;
    shake->strength = {1, 1, 0};
    shake->curve = LinearCurve();
    shake->timeStart = 0.5f;
    shake->duration = 0.5f;
    container->Motion.push_back(shake);
    container->TimeScale = 2.0f;
    const Sequence run = container->Execute();
    EXPECT_NEAR(run.Duration(), 1.5f, 1e-4f);  // shake from 1 s for 0.5 s
    Run(10);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);  // the fade lasts 1 s
    Run(10);
    EXPECT_EQ(camera->transform()->position().magnitude(), 0.0f);  // the shake begins at 1 s
    bool moved = false;
    // The shake may pass near the origin on some frame, so movement on one of the nine frames is
    // enough. They end at 1.45 s, just before the shake does.
    for (int i = 0; i < 9; ++i) {
        Frame(0.05);
        moved = moved || camera->transform()->position().magnitude() > 1e-3f;
    }
    EXPECT_TRUE(moved);
    Run(2);
    EXPECT_NEAR(camera->transform()->position().magnitude(), 0.0f, 1e-4f);
}

// Scaling moves the callback from 0.4 s to 0.8 s. Fifteen frames reach 0.75 s and must not fire
// it; two more reach 0.85 s and must fire it exactly once.
TEST_F(MotionContainerTest, CallbackItemFiresAtItsScaledTime) {
    auto event = std::make_shared<core::CallbackMotion::VoidEventMotion>();
    EXPECT_TRUE(event->isCallback);
    event->timeStart = 0.4f;
    int fired = 0;
    event->callback.Add([&] { ++fired; });
    container->Motion.push_back(event);
    AddFade(0.0f, 1.0f);
    container->TimeScale = 2.0f;
    container->Execute();
    EXPECT_EQ(fired, 0);
    Run(15);
    EXPECT_EQ(fired, 0);
    Run(2);
    EXPECT_EQ(fired, 1);
}

TEST_F(MotionContainerTest, StopAndDisableLeaveTargetsWhereTheRunLeftThem) {
    AddFade(0.0f, 1.0f);
    container->Loop = -1;
    container->Execute();
    Run(6);
    container->Stop();
    const float reached = group->alpha();
    Run(10);
    EXPECT_FLOAT_EQ(group->alpha(), reached);
    // AutoPlay starts a run when the component is enabled, so it needs the off and on pair. The
    // alpha falling back to 0 shows that a new run has begun.
    container->AutoPlay = true;
    container->SetEnabled(false);
    container->SetEnabled(true);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Run(6);
    // Disabling ends the run as Stop does: the alpha is neither completed nor reset.
    container->SetEnabled(false);
    const float held = group->alpha();
    Run(10);
    EXPECT_FLOAT_EQ(group->alpha(), held);
}

// Two passes of 0.5 s take 1 s. At 0.75 s the second pass is halfway, so alpha is 0.5 and
// completion is still pending; at 1.05 s it has come once.
TEST_F(MotionContainerTest, LoopsAsSet) {
    AddFade(0.0f, 0.5f);
    container->Loop = 2;
    int done = 0;
    container->Execute().OnComplete([&] { ++done; });
    Run(15);
    EXPECT_EQ(done, 0);
    EXPECT_NEAR(group->alpha(), 0.5f, 1e-3f);
    Run(6);
    EXPECT_EQ(done, 1);
}

// The old scale of 5 must survive until 0.5 s. At 0.75 s the item is halfway from 0 to 2, which
// gives 1.
TEST_F(MotionContainerTest, LocalScaleItemSetsItsStartWhenItStartsNotWhenBuilt) {
    auto* t = GameObject::Create("Icon")->transform();
    t->SetLocalScale({5, 5, 5});
    auto scale = std::make_shared<core::TransformMotion::LocalScaleCurveMotion>();
    scale->target = t;
    scale->start = {0, 0, 0};
    scale->result = {2, 2, 2};
    scale->curve = LinearCurve();
    scale->timeStart = 0.5f;
    scale->duration = 0.5f;
    container->Motion.push_back(scale);
    container->Execute();
    EXPECT_EQ(t->localScale().x, 5.0f);
    Run(9);
    EXPECT_EQ(t->localScale().x, 5.0f);
    Run(6);  // 0.75 s
    EXPECT_NEAR(t->localScale().x, 1.0f, 1e-3f);
}

TEST_F(MotionContainerTest, ImageAndRectItemsApplyStartsNowAndReachTheirEnds) {
    auto* rect = GameObject::Create("Panel")->AddComponent<RectTransform>();
    auto* image = rect->gameObject()->AddComponent<Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    auto fade = std::make_shared<core::ImageMotion::FadeImageEaseMotion>();
    fade->target = image;
    fade->start = 0.0f;
    fade->end = 0.5f;
    fade->ease = Ease::Linear;
    fade->duration = 1.0f;
    auto anchors = std::make_shared<core::RectTransformMotion::AnchorEaseMotion>();
    anchors->target = rect;
    rect->SetAnchorMin({0.1f, 0.2f});
    rect->SetAnchorMax({0.3f, 0.4f});
    anchors->startMin = {0, 0};
    anchors->startMax = {0, 0};
    anchors->endMin = {1, 1};
    anchors->endMax = {1, 1};
    anchors->ignore = core::IgnoreAnchor::IGNORE_HORIZONTAL;
    anchors->ease = Ease::Linear;
    anchors->duration = 1.0f;
    auto size = std::make_shared<core::RectTransformMotion::SizeDeltaCurveMotion>();
    size->target = rect;
    size->start = {10, 10};
    size->end = {30, 50};
    size->ease = LinearCurve();
    size->duration = 1.0f;
    auto sprite = std::make_shared<core::SpriteMotion::SpriteRenderFadeMotion>();
    // This item has no target, so it yields an inactive tween. It joins the list below to show
    // that such an item does not hold back the others.
    EXPECT_FALSE(sprite->Execute(1.0f).IsActive());
    container->Motion = {fade, anchors, size, sprite};
    container->Execute();
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    // The fade writes alpha alone; the colour channels set on the image stay as they were.
    EXPECT_FLOAT_EQ(image->color().b, 0.6f);
    EXPECT_FLOAT_EQ(rect->anchorMin().x, 0.1f);  // horizontal kept
    EXPECT_FLOAT_EQ(rect->anchorMin().y, 0.0f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 10.0f);
    Run(20);
    EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color().r, 0.2f, 1e-5f);
    EXPECT_NEAR(rect->anchorMin().x, 0.1f, 1e-5f);
    EXPECT_NEAR(rect->anchorMin().y, 1.0f, 1e-4f);
    EXPECT_NEAR(rect->anchorMax().x, 0.3f, 1e-5f);
    EXPECT_NEAR(rect->sizeDelta().y, 50.0f, 1e-3f);

    // This item has one start and one end, which it applies to both anchorMin and anchorMax.
    // Replacing the whole list keeps the earlier items out of the second run.
    auto curveAnchors = std::make_shared<core::RectTransformMotion::AnchorCurveMotion>();
    curveAnchors->target = rect;
    curveAnchors->start = {0.5f, 0.5f};
    curveAnchors->end = {0, 1};
    curveAnchors->ease = LinearCurve();
    curveAnchors->duration = 0.5f;
    container->Motion = {curveAnchors};
    container->Execute();
    EXPECT_FLOAT_EQ(rect->anchorMax().x, 0.5f);
    Run(10);
    EXPECT_NEAR(rect->anchorMax().x, 0.0f, 1e-4f);
    EXPECT_NEAR(rect->anchorMin().y, 1.0f, 1e-4f);
}
