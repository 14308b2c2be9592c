/*
 * Checks the popup that announces an unlocked feature: it shows a picture and a text, can be
 * tapped away after a delay, and otherwise flies onto the feature's place and closes by itself.
 * Open() passes the picture, the target place and size and an optional callback through the flow,
 * then notes the engine time. The tests move that time on with Run and Frames, so the ninety
 * seconds don't pass in real time.
 */
#include <gtest/gtest.h>

#include "app/menus/UnlockFeaturePopupTemplate.h"
#include "core/Motion/RectTransformMotion.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupUnlockFeatureElement.h"
#include "flow/Runtime/GameCommand.h"
#include "menus/Popups/UnlockFeature/PopupUnlockFeatureUIHandle.h"
#include "menus/support/MenusFixture.h"

using menus::PopupUnlockFeatureUIHandle;
using Travion::PopupUnlockFeatureElement;

namespace {

class PopupUnlockFeatureTest : public MenusFixture {
protected:
    void SetUp() override {
        MenusFixture::SetUp();
        StartFlow();
        picture = engine::AssetDatabase::Create<engine::Sprite>("wheels", engine::Rect{0, 0, 64, 64});
    }
    void Open(bool withCallback = true) {
        PopupUnlockFeatureElement::ActiveData data{.content = "wheels",
                                                   .imageContent = picture,
                                                   .viewPort = {0.2f, 0.1f},
                                                   .sizeDelta = {120, 90},
                                                   .onClose = {}};
        // Keeps the time of each call, so the size of closedAt also tells whether the callback ran
        // exactly once.
        if (withCallback) data.onClose = [this] { closedAt.push_back(engine::Time::timeAsDouble()); };
        Travion::GameCommand::Add<PopupUnlockFeatureElement>().ActiveData(data).Build();
        Frames(3);
        // Taken after three frames, so slightly later than the opening itself; the tolerance of
        // 0.15 s in the timing test allows for that.
        openedAt = engine::Time::timeAsDouble();
        ASSERT_NE(ScreenOf<PopupUnlockFeatureElement>(), nullptr);
        popup = ScreenOf<PopupUnlockFeatureElement>()->GetComponent<PopupUnlockFeatureUIHandle>();
        instance = popup->gameObject();
    }
    bool Shown() const { return instance && instance->activeInHierarchy(); }
    bool TapReady() const {
        const auto* tap = popup->tapToContinue.Get();
        return tap->gameObject()->activeInHierarchy() && tap->m_Button->interactable();
    }
    // The close animation sits on the panel it moves, so this rectangle shows how far the fly-out
    // has come.
    engine::RectTransform* Panel() const {
        return popup->closeAnimation->GetComponent<engine::RectTransform>();
    }

    engine::Sprite* picture = nullptr;
    PopupUnlockFeatureUIHandle* popup = nullptr;
    engine::Ref<engine::GameObject> instance;  // the popup's object while it lives
    std::vector<double> closedAt;
    double openedAt = 0;
};

TEST_F(PopupUnlockFeatureTest, ItShowsTheFeatureAndOffersTapToContinueOneSecondAfterItsClip) {
    Open();
    EXPECT_EQ(popup->icon->sprite(), picture);
    EXPECT_EQ(popup->contentLocalization->Target()->text(), "Wheels unlocked");
    // The two runs enclose the one-second delay: not ready 0.9 s after the clip, ready at 1.1 s.
    Run(app::menus::UnlockFeaturePopupTemplate::kOpenSeconds + 0.9);
    EXPECT_FALSE(TapReady());
    Run(0.2);
    EXPECT_TRUE(TapReady());
    PressBack();
    EXPECT_TRUE(Shown()) << "the back key is ignored";

    popup->tapToContinue->m_Button->onClick.Raise();
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(closedAt.size(), 1u);
}

TEST_F(PopupUnlockFeatureTest, LeftAloneItFliesOntoTheFeatureAfterNinetySecondsAndCallsBack) {
    Open();
    // The three runs end at 89.5, 90.25 and 90.75 s: before the fly-out, in the middle of it, and
    // after its end at 90.5 s.
    Run(89.5, 0.25);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(closedAt.empty());
    Run(0.75, 0.05);
    EXPECT_TRUE(Shown()) << "flying out";
    Run(0.5, 0.05);
    ASSERT_EQ(closedAt.size(), 1u);
    EXPECT_FALSE(Shown());
    EXPECT_NEAR(closedAt[0] - openedAt, 90.5, 0.15) << "90 s, then the half-second fly-out";
}

TEST_F(PopupUnlockFeatureTest, TheFlyOutEndsOnTheOpenersPlaceAndSizeAndWithoutCallbackItOnlyCloses) {
    Open(false);
    // The order of the motions counts: entry 1 moves the anchors and entry 2 the size. A cast to a
    // reference throws if another kind of motion is found there.
    auto& motion = popup->closeAnimation->Motion;
    EXPECT_EQ(dynamic_cast<core::RectTransformMotion::AnchorCurveMotion&>(*motion[1]).end,
              (engine::Vector2{0.2f, 0.1f}));
    EXPECT_EQ(dynamic_cast<core::RectTransformMotion::SizeDeltaCurveMotion&>(*motion[2]).end,
              (engine::Vector2{120, 90}));
    // Starts the fly-out directly instead of waiting for the ninety seconds.
    popup->ReleaseCanvas();
    // 0.45 s is nine tenths of the half-second flight, so the panel is close to its target but
    // still shown. That is why the size and anchors are checked with some slack.
    Run(0.45);
    ASSERT_TRUE(Shown());
    EXPECT_LT(Panel()->sizeDelta().x, 250.0f) << "shrinking onto the feature";
    EXPECT_NEAR(Panel()->anchorMin().x, 0.2f, 0.05f);
    EXPECT_NEAR(Panel()->anchorMin().y, 0.1f, 0.05f);
    Run(0.5);
    EXPECT_FALSE(Shown());
    EXPECT_TRUE(closedAt.empty());
}

}  // namespace
