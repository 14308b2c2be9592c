/*
 * Checks how pending notification entries, the dots on screen and the saved text in PlayerPrefs
 * stay in step. A dot registers with the manager when it is enabled and shows itself if its id has
 * an entry; Show and Hide then reach the registered dots. Save writes the entries as JSON, and
 * Initialization drops the state in memory and reads that JSON back, so the tests use it as a
 * restart. The last test covers the pulse of the dot graphic, which does not involve the manager.
 */
#include <string>

#include "core/NotificationSystem/Dot.h"
#include "core/NotificationSystem/DotGraphic.h"
#include "core/NotificationSystem/DotNotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::DotNotificationManager;
using core::DotNotificationType;

namespace {

class DotNotificationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The manager is static and outlives a test, so it is initialized again to drop dots and
        // entries left by the previous one.
        DotNotificationManager::Initialization();
    }

    // A button with a dot of the type; its graphic starts shown so hiding is visible.
    static core::Dot* MakeDot(DotNotificationType type, bool active = true) {
        GameObject* button = GameObject::Create("button");
        button->AddComponent<RectTransform>();
        GameObject* graphic = GameObject::Create("dot", button->transform());
        graphic->AddComponent<RectTransform>();
        auto* image = graphic->AddComponent<Image>();
        // The button is inactive while the dot gets its type, id and graphic, because the dot
        // registers on enable and needs them by then.
        button->SetActive(false);
        auto* dot = button->AddComponent<core::Dot>();
        dot->m_Type = type;
        // The id is the numeric value of the type; BattlePass, for example, is saved under "3".
        dot->m_Id = static_cast<int32_t>(type);
        dot->m_Graphic = image;
        button->SetActive(active);
        return dot;
    }
    // Reads the graphic's own flag, so the answer does not depend on whether the button above it
    // is active.
    static bool Shown(const core::Dot* dot) { return dot->m_Graphic->gameObject()->activeSelf(); }
    // Entries reach PlayerPrefs through Save, so the text is read after saving; otherwise it could
    // be out of date.
    static std::string Saved() {
        DotNotificationManager::Save();
        return platform::PlayerPrefs::GetString("DotNotification");
    }
};

}  // namespace

TEST_F(DotNotificationTest, ShowReachesEveryDotOfTheIdAndLaterOnes) {
    core::Dot* first = MakeDot(DotNotificationType::Garage);
    core::Dot* second = MakeDot(DotNotificationType::Garage);
    core::Dot* other = MakeDot(DotNotificationType::Challenge);
    EXPECT_FALSE(Shown(first));
    DotNotificationManager::Show(DotNotificationType::Garage, 0, false);
    EXPECT_TRUE(Shown(first));
    EXPECT_TRUE(Shown(second));
    EXPECT_FALSE(Shown(other));
    // This dot is created after Show, so it can learn of the entry only when it is enabled.
    EXPECT_TRUE(Shown(MakeDot(DotNotificationType::Garage)));

    DotNotificationManager::Hide(DotNotificationType::Garage);
    EXPECT_FALSE(Shown(first));
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(DotNotificationManager::CheckId(DotNotificationType::Garage), nullptr);
}

TEST_F(DotNotificationTest, HideWithoutAnEntryChangesNoDot) {
    core::Dot* dot = MakeDot(DotNotificationType::LevelUp);
    // The graphic is switched on by hand with no entry behind it. Both hide calls look for an
    // entry first, so they must leave it on.
    dot->m_Graphic->gameObject()->SetActive(true);
    DotNotificationManager::Hide(DotNotificationType::LevelUp);
    EXPECT_TRUE(Shown(dot));
    DotNotificationManager::PartiallyHide(DotNotificationType::LevelUp);
    EXPECT_TRUE(Shown(dot));
}

// For Show, an amount of 0 means "keep what is there": 5 stays 5, while 2 replaces it. The flag
// can be raised by Show but not lowered.
TEST_F(DotNotificationTest, ShowKeepsANonZeroAmountAndNeverClearsTheFlag) {
    DotNotificationManager::Show(3, 5, false);
    DotNotificationManager::Show(3, 0, true);
    EXPECT_EQ(DotNotificationManager::CheckId(3)->amount, 5);
    EXPECT_TRUE(DotNotificationManager::CheckId(3)->isGreenButton);
    DotNotificationManager::Show(3, 0, false);
    EXPECT_TRUE(DotNotificationManager::CheckId(3)->isGreenButton);
    DotNotificationManager::Show(3, 2, false);
    EXPECT_EQ(DotNotificationManager::CheckId(3)->amount, 2);

    // ShowAddValue differs from Show: it adds one to the amount, here 2 + 1 = 3, and overwrites
    // the flag in both directions. An unknown id starts from 0 and ends at 1.
    DotNotificationManager::ShowAddValue(3, false);
    EXPECT_EQ(DotNotificationManager::CheckId(3)->amount, 3);
    EXPECT_FALSE(DotNotificationManager::CheckId(3)->isGreenButton);
    DotNotificationManager::ShowAddValue(9, true);
    EXPECT_EQ(DotNotificationManager::CheckId(9)->amount, 1);
    EXPECT_TRUE(DotNotificationManager::CheckId(9)->isGreenButton);
}

TEST_F(DotNotificationTest, PartialHideKeepsACountedEntryForTheNextScreen) {
    core::Dot* dot = MakeDot(DotNotificationType::BattlePass);
    DotNotificationManager::Show(DotNotificationType::BattlePass, 2, false);
    DotNotificationManager::PartiallyHide(DotNotificationType::BattlePass);
    EXPECT_FALSE(Shown(dot));
    ASSERT_NE(DotNotificationManager::CheckId(DotNotificationType::BattlePass), nullptr);
    EXPECT_EQ(Saved(), R"({"3":{"amount":2,"isGreenButton":false}})");
    // Switching the button off and on enables the dot again, as when its screen is reopened, and
    // the kept entry shows it once more.
    dot->gameObject()->SetActive(false);
    dot->gameObject()->SetActive(true);
    EXPECT_TRUE(Shown(dot));

    // With an amount of 0 there is nothing to keep, so a partial hide removes the entry entirely.
    DotNotificationManager::Show(DotNotificationType::Challenge, 0, false);
    DotNotificationManager::PartiallyHide(DotNotificationType::Challenge);
    EXPECT_EQ(DotNotificationManager::CheckId(DotNotificationType::Challenge), nullptr);
}

TEST_F(DotNotificationTest, SavedEntriesComeBackAfterARestart) {
    EXPECT_EQ(Saved(), "{}");
    DotNotificationManager::Show(DotNotificationType::Challenge, 0, false);
    DotNotificationManager::Show(DotNotificationType::DailyBonus, 0, false);
    EXPECT_EQ(Saved(), R"({"1":{"amount":0,"isGreenButton":false},"5":{"amount":0,"isGreenButton":false}})");

    DotNotificationManager::Show(DotNotificationType::Garage, 0, false);  // never saved
    // Garage was shown after the last save, so reloading loses it, while the two saved entries
    // return.
    DotNotificationManager::Initialization();
    EXPECT_EQ(DotNotificationManager::CheckId(DotNotificationType::Garage), nullptr);
    EXPECT_TRUE(Shown(MakeDot(DotNotificationType::DailyBonus)));
    EXPECT_NE(DotNotificationManager::CheckId(DotNotificationType::Challenge), nullptr);
}

// The dot stays enabled throughout and so does not register again; the later Show cannot reach it.
TEST_F(DotNotificationTest, InitializationForgetsDotsRegisteredBefore) {
    core::Dot* dot = MakeDot(DotNotificationType::Garage);
    DotNotificationManager::Initialization();
    DotNotificationManager::Show(DotNotificationType::Garage, 0, false);
    EXPECT_FALSE(Shown(dot));
}

TEST_F(DotNotificationTest, CorruptSavedValueStartsEmpty) {
    // The samples fail at different depths: the syntax, the root type, the key, a field type and
    // the entry type. In the last one entry 1 is valid, yet the bad entry 2 discards the whole
    // text.
    const char* corrupt[] = {
        "not json",
        "[1,2]",
        R"({"x":{"amount":1}})",
        R"({"1":{"amount":"many"}})",
        R"({"1":3})",
        R"({"1":{"amount":1,"isGreenButton":false},"2":{"isGreenButton":7}})",
    };
    for (const char* text : corrupt) {
        SCOPED_TRACE(text);
        // An entry is pending in memory before the load, so the empty result also proves that a
        // failed load clears old entries.
        DotNotificationManager::Show(4, 1, false);
        platform::PlayerPrefs::SetString("DotNotification", text);
        ScopedLogCapture log;
        DotNotificationManager::Initialization();
        EXPECT_TRUE(
            log->Contains(LogType::Error, "Saved red dots could not be read; starting with none pending."));
        EXPECT_EQ(Saved(), "{}");
    }
    // An entry without fields is valid, unlike the samples above: the missing amount reads as 0.
    platform::PlayerPrefs::SetString("DotNotification", R"({"6":{}})");
    DotNotificationManager::Initialization();
    ASSERT_NE(DotNotificationManager::CheckId(DotNotificationType::LuckyWheel), nullptr);
    EXPECT_EQ(DotNotificationManager::CheckId(DotNotificationType::LuckyWheel)->amount, 0);
}

TEST_F(DotNotificationTest, DotHideClearsItsOwnId) {
    core::Dot* dot = MakeDot(DotNotificationType::Challenge);
    DotNotificationManager::Show(DotNotificationType::Challenge, 0, false);
    dot->Hide();
    EXPECT_FALSE(Shown(dot));
    EXPECT_EQ(DotNotificationManager::CheckId(DotNotificationType::Challenge), nullptr);
}

TEST_F(DotNotificationTest, DotGraphicPulsesEveryFourSecondsWhileEnabled) {
    GameObject* go = GameObject::Create("dot");
    go->AddComponent<RectTransform>();
    // A scale other than 1 makes it visible that adding the graphic resets the scale.
    go->transform()->SetLocalScale({2, 2, 2});
    auto* graphic = go->AddComponent<core::DotGraphic>();
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(Tweens::IsTweening(go->transform()));
    Frames(10, 0.02);  // 0.2 s: inside the shake
    EXPECT_NE(go->transform()->localScale(), Vector3(1, 1, 1));
    Frames(18, 0.1);  // 2.0 s: in the pause
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    Frames(22, 0.1);  // 4.2 s: inside the second pulse
    EXPECT_NE(go->transform()->localScale(), Vector3(1, 1, 1));
    EXPECT_TRUE(Tweens::IsTweening(go->transform()));
    // Disabling must kill the repeating tween, or it would go on changing the transform.
    graphic->SetEnabled(false);
    EXPECT_FALSE(Tweens::IsTweening(go->transform()));
}
