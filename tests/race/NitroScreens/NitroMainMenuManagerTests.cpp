/*
 * Feeds the nitro and close-car channels by hand and checks how the challenge screen moves its
 * gauge, tip marker, full effect and warning marker; the place text is set by a direct call. A
 * rising gauge value runs as a 0.2 s animation and needs frames to show, while a falling value and
 * the warning marker take effect inside RaiseEvent. Frames last 0.02 s, which is how the step
 * counts below map to stages of the rise.
 */
#include <gtest/gtest.h>

#include "core/EventChannels/Channels.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "race/NitroScreens/NitroMainMenuManager.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;
using race::NitroMainMenuManager;

// The challenge screen's HUD parts on their own: gauge fill with its tip marker and full effect, the
// close-car marker and the place text, fed through the two channels.
class NitroHudTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* root = GameObject::Create("NitroScreen");
        // Kept inactive while the fields are filled, so that the activation at the end of SetUp
        // finds the widgets and channels in place.
        root->SetActive(false);
        screen = root->AddComponent<NitroMainMenuManager>();
        gauge = GameObject::Create("Gauge")->AddComponent<Image>();
        tip = GameObject::Create("Tip")->AddComponent<RectTransform>();
        full = GameObject::Create("Full");
        warning = GameObject::Create("Warning")->AddComponent<RectTransform>();
        rank = GameObject::Create("Rank")->AddComponent<Text>();
        full->SetActive(false);
        tip->gameObject()->SetActive(false);
        gauge->SetFillAmount(0.0f);
        screen->m_NitroProgress = gauge;
        screen->m_ProgressEffect = tip;
        screen->m_FullEffect = full;
        screen->m_Warning = warning;
        screen->m_TextRank = rank;
        screen->m_NitroChallengeChange_Channel = nitro;
        screen->m_WarningChannel = closeCar;
        root->SetActive(true);
    }

    core::FloatEventChannelSO* nitro = AssetDatabase::Create<core::FloatEventChannelSO>("NitroChannel");
    core::FloatEventChannelSO* closeCar = AssetDatabase::Create<core::FloatEventChannelSO>("WarningChannel");
    NitroMainMenuManager* screen = nullptr;
    Image* gauge = nullptr;
    RectTransform* tip = nullptr;
    GameObject* full = nullptr;
    RectTransform* warning = nullptr;
    Text* rank = nullptr;
};

TEST_F(NitroHudTest, ARisingGaugeAnimatesToFullAndAFallingOneJumps) {
    nitro->RaiseEvent(0.4f);
    // 0.3 s, well past the 0.2 s rise.
    Frames(15);
    ASSERT_FLOAT_EQ(gauge->fillAmount(), 0.4f);
    EXPECT_FALSE(tip->gameObject()->activeSelf()) << "hidden once the rise is over";

    nitro->RaiseEvent(1.0f);
    Frames(5);  // 0.1 s of 0.2
    EXPECT_GT(gauge->fillAmount(), 0.4f);
    EXPECT_LT(gauge->fillAmount(), 1.0f);
    EXPECT_TRUE(tip->gameObject()->activeSelf());
    // The tip follows the fill on display, not the target: a fill of 0.5 puts it at 198.
    EXPECT_NEAR(tip->anchoredPosition().y, gauge->fillAmount() * 396.0f, 1e-3f);
    EXPECT_FALSE(full->activeSelf());
    // Eleven steps since the event make 0.22 s, just past the end of the rise, which is when the
    // full effect comes on.
    Frames(6);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 1.0f);
    EXPECT_TRUE(full->activeSelf());
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    nitro->RaiseEvent(0.25f);
    // No frame has run since the event, so the fall is applied at once. The frames after it show
    // that no animation moves the fill again.
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.25f);
    EXPECT_FALSE(full->activeSelf());
    Frames(15);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.25f);
}

TEST_F(NitroHudTest, AFallDuringARiseStopsItWhereItJumped) {
    nitro->RaiseEvent(0.8f);
    // 0.06 s leaves the rise to 0.8 unfinished. If the fall did not cancel it, the 15 frames below
    // would carry the gauge back up.
    Frames(3);
    nitro->RaiseEvent(0.1f);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.1f);
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    Frames(15);
    EXPECT_FLOAT_EQ(gauge->fillAmount(), 0.1f);
}

TEST_F(NitroHudTest, TheCloseCarMarkerJumpsOutsideTheScreenAndEasesInside) {
    // Values outside 0 to 1 are taken over directly, as 2 and -1 are. Inside, an event moves the
    // marker 35% of the way to the new value: from 2 towards 1 gives 2 - 0.35 = 1.65, and from
    // there towards 0 gives 1.65 * 0.65 = 1.0725.
    closeCar->RaiseEvent(2.0f);
    EXPECT_FLOAT_EQ(warning->anchorMin().x, 2.0f);
    EXPECT_FLOAT_EQ(warning->anchorMax().y, 0.185f);
    closeCar->RaiseEvent(1.0f);
    EXPECT_FLOAT_EQ(warning->anchorMin().x, 1.65f);
    closeCar->RaiseEvent(0.0f);
    EXPECT_FLOAT_EQ(warning->anchorMax().x, 1.65f * 0.65f);
    closeCar->RaiseEvent(-1.0f);
    EXPECT_FLOAT_EQ(warning->anchorMin().x, -1.0f);
}

TEST_F(NitroHudTest, ThePlaceTextIsRebuiltOnlyWhenThePlaceChanges) {
    screen->SetRank(1);
    EXPECT_EQ(rank->text(), "1<size=70%>st");
    // A foreign text serves as a marker: a rebuild for the unchanged place would overwrite it.
    rank->SetText("other");
    screen->SetRank(1);
    EXPECT_EQ(rank->text(), "other");
    screen->SetRank(4);
    EXPECT_EQ(rank->text(), "4<size=70%>th");
}

}  // namespace
