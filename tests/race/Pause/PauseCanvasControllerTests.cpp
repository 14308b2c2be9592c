/*
 * Checks the pause overlay, which turns time-scale events into its own opacity and visibility.
 * Initialization is called by hand: it connects the canvas to the UI camera, fits the scaler to
 * the screen and subscribes to the channel. After that the tests speak to the controller only by
 * raising events, and read the result from the canvas group and the active flag.
 */
#include <gtest/gtest.h>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/display/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "flow/Runtime/Components/FlowUICamera.h"
#include "race/Pause/PauseCanvasController.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A hidden overlay canvas on a tall screen, with the flow's UI camera and the time-scale channel.
class PauseCanvasControllerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A width to height ratio of 0.45, against 0.5625 for the 1080 by 1920 reference set
        // below.
        Screen::SetResolution(1080, 2400);
        GameObject* uiCamera = GameObject::Create("UICamera");
        camera = uiCamera->AddComponent<Camera>();
        uiCamera->AddComponent<Travion::FlowUICamera>();
        channel = AssetDatabase::Create<core::FloatEventChannelSO>("TimeScaleChange");
        overlay = GameObject::Create("PauseCanvas");
        overlay->AddComponent<RectTransform>();
        canvas = overlay->AddComponent<Canvas>();
        scaler = overlay->AddComponent<CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        // Starts at matching the height, so that a later value of 0 must come from the controller.
        scaler->SetMatchWidthOrHeight(1.0f);
        group = overlay->AddComponent<CanvasGroup>();
        pause = overlay->AddComponent<race::PauseCanvasController>();
        pause->_timeScaleChange_Channel = channel;
        // Hidden last, once the components and the channel are in place, so initialization has to
        // work on an inactive object.
        overlay->SetActive(false);
    }

    Camera* camera = nullptr;
    core::FloatEventChannelSO* channel = nullptr;
    GameObject* overlay = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;
    CanvasGroup* group = nullptr;
    race::PauseCanvasController* pause = nullptr;
};

TEST_F(PauseCanvasControllerTest, InitialisationUsesTheUiCameraAndFitsTheScreen) {
    pause->Initialization();
    EXPECT_EQ(canvas->worldCamera(), camera);
    EXPECT_EQ(scaler->matchWidthOrHeight(), 0.0f);  // narrower than the reference: match the width
}

// The alpha is one minus the time scale, held at zero or above: 0.25 gives 0.75, while 1.5 would
// give -0.5 and stays at 0. The steps go back and forth, so a hidden overlay must still hear the
// channel to show itself again.
TEST_F(PauseCanvasControllerTest, AlphaFollowsTheTimeScaleAndTheOverlayShowsOnlyAboveZero) {
    pause->Initialization();
    struct Step {
        float timeScale, alpha;
        bool shown;
    };
    for (const Step step : {Step{1.0f, 0.0f, false}, Step{0.25f, 0.75f, true}, Step{0.0f, 1.0f, true},
                            Step{1.5f, 0.0f, false}, Step{0.5f, 0.5f, true}, Step{1.0f, 0.0f, false}}) {
        channel->RaiseEvent(step.timeScale);
        EXPECT_FLOAT_EQ(group->alpha(), step.alpha) << step.timeScale;
        EXPECT_EQ(overlay->activeSelf(), step.shown) << step.timeScale;
    }
}

// Covers the overlay that starts out active, where the first event has to hide it.
TEST_F(PauseCanvasControllerTest, AnOverlayBuiltShownHidesAtNormalSpeed) {
    overlay->SetActive(true);
    pause->Initialization();
    channel->RaiseEvent(1.0f);
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(PauseCanvasControllerTest, InitialisingTwiceListensOnceAndDestructionStopsListening) {
    pause->Initialization();
    pause->Initialization();
    EXPECT_EQ(channel->OnEventRaised.Count(), 1u);
    Object::DestroyImmediate(overlay);
    EXPECT_EQ(channel->OnEventRaised.Count(), 0u);
    // Raising once more shows that the channel can still be used after its listener has gone.
    channel->RaiseEvent(0.5f);
}

}  // namespace
