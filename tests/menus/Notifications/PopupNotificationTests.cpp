/*
 * Drives the notification popup through the real element flow: a test builds a data object, queues
 * a command that opens the popup's element with it, runs frames and then reads the live popup
 * instance. The fixture loads the manager scene and waits for the flow's runtime controller,
 * because commands and element lookups go through it. The second fixture opens the popup through
 * the race code's no-internet seam instead and plays the retry check against a fake connection.
 * Time passes only by the frames a test runs, so the delays are counted in simulated seconds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/flow/FlowAssets.h"
#include "app/menus/MenuPopupTemplates.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/display/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/log/Debug.h"
#include "engine/ui/Text.h"
#include "flow/ElementScripts/PopupNotificationElement.h"
#include "flow/Runtime/Components/TravionRuntimeController.h"
#include "flow/Runtime/Elements/ElementCollection.h"
#include "flow/Runtime/GameCommand.h"
#include "flow/Runtime/Loading/LoadingController.h"
#include "menus/Notifications/PopupNotificationController.h"
#include "menus/Notifications/PopupNotificationImage.h"
#include "menus/Notifications/PopupNotificationManager.h"
#include "platform/reachability/FakeReachability.h"
#include "race/Notifications/PopupNotificationDirectional.h"
#include "race/Seams/NoInternetPopupHook.h"
#include "support/EngineFixture.h"

namespace {

using menus::PopupNotificationManager;
using Travion::PopupNotificationElement;

// The game's manager scene with the notification popup's template, English texts and a connection.
class PopupNotificationTest : public EngineFixture {
protected:
    // Order matters here: the locale must exist before it is looked up and selected, and the
    // templates and flow assets are registered before the scene that needs them loads.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::SetResolution(1080, 1920);
        input = std::make_shared<engine::ScriptedInputSource>();
        engine::Input::SetSource(input);
        engine::LocalizationDatabase& database = engine::LocalizationSettings::Database();
        database.AddLocale({"en", "English"});
        // Each text is derived from its key, for example "question" becomes "text of question", so
        // a test can tell a resolved text from a bare key.
        for (const char* entry :
             {"question", "question_body", "no_internet", "no_internet_content", "try_again"})
            database.SetString("en", "KestrunString", entry, std::string("text of ") + entry);
        engine::LocalizationSettings::SetDefaultStringTable("KestrunString");
        engine::LocalizationSettings::SetSelectedLocale(engine::LocalizationSettings::GetLocale("en"));
        SetConnected(true);
        app::menus::RegisterMenuPopupTemplates();
        app::flow::RegisterFlowAssets();
        engine::SceneManager::LoadScene(app::flow::kManagerScene, engine::LoadSceneMode::Additive);
        // The controller becomes active some frames after the load. Five frames bound the wait,
        // and the assertion then stops the test before its body can use a controller that isn't
        // there.
        for (int i = 0; i < 5 && !Started(); ++i) Frame();
        ASSERT_TRUE(Started());
    }
    // The hook is static and would otherwise stay installed for the next test. One test has
    // already removed it by this point, so the removal must bear being called twice.
    void TearDown() override {
        menus::PopupNotificationController::UninstallNoInternetHook();
        EngineFixture::TearDown();
    }

    static bool Started() {
        auto* runtime = Travion::TravionRuntimeController::instance();
        return runtime && runtime->isActive();
    }
    void SetConnected(bool connected) {
        fakes.reachability->SetReachability(connected
                                                ? platform::NetworkReachability::ReachableViaLocalAreaNetwork
                                                : platform::NetworkReachability::NotReachable);
    }
    // Doubles as the test for whether the popup is open: it answers null when there is no element
    // collection, no element, no instance or an inactive instance. Fetch it again after a close,
    // since an earlier pointer says nothing about the current state.
    static PopupNotificationManager* Popup() {
        const Travion::ElementCollection* elements = Travion::TravionRuntimeController::GetElements();
        auto* element =
            elements ? elements->GetElement(&Travion::ElementType::Of<PopupNotificationElement>()) : nullptr;
        engine::GameObject* instance = element ? element->runtimeInstance.Get() : nullptr;
        return instance && instance->activeInHierarchy() ? instance->GetComponent<PopupNotificationManager>()
                                                         : nullptr;
    }
    // The loading screen is read from the second controller slot; the size check keeps the lookup
    // in range while fewer are registered.
    static bool LoadingShown() {
        auto* loading = Travion::LoadingController::instance();
        return loading && loading->controllers.size() > 1 && loading->controllers[1]->isShow();
    }
    // Both conditions count, because a control that is visible but can't be pressed yet is not
    // offered to the player.
    static bool TapShown(PopupNotificationManager& popup) {
        return popup.tapToContinue->gameObject()->activeInHierarchy() &&
               popup.tapToContinue->m_Button->interactable();
    }
    // The command is carried out over the following frames, so three of them pass before a caller
    // looks for the popup.
    void Open(race::PopupNotificationDataPtr data) {
        Travion::GameCommand::Add<PopupNotificationElement>().ActiveData(std::move(data)).Build();
        Frames(3);
    }

public:
    // Public because a lambda in a test calls it through a reference to this base class, which
    // protected access would refuse. The key is scheduled for the next frame, as input for the
    // current one may already have been read, and the three frames then deliver it.
    void PressBack() {
        input->KeyPress(engine::Time::frameCount() + 1, engine::KeyCode::Escape);
        Frames(3);
    }

protected:
    // The small tolerance absorbs the rounding of repeated additions. Run(1.0) with steps of 0.05
    // gives 20 frames; without it, a sum landing just below 1.0 would add a 21st.
    static void Run(double seconds, double step = 0.05) {
        for (double t = 0; t < seconds - 1e-9; t += step) Frame(step);
    }
    static std::string Entry(const engine::Ref<core::LocalizedTextComponent>& text) {
        return text->TableEntryReference();
    }

    std::shared_ptr<engine::ScriptedInputSource> input;
};

// A null back action selects the popup's default of releasing itself; a non-null one takes over
// that step.
race::PopupNotificationDataPtr Question(std::function<void()> onKeyBack, std::function<void()> onOk,
                                        bool tapToContinue = false) {
    return std::make_shared<race::PopupNotificationDirectional>(
        "question", "question_body", std::move(onKeyBack), std::move(onOk), tapToContinue);
}

TEST_F(PopupNotificationTest, AQuestionShowsItsTextsAndTheYesNoPair) {
    int yes = 0;
    Open(Question(nullptr, [&] { ++yes; }));
    PopupNotificationManager* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Entry(popup->UIContent.titleString), "question");
    // The entry name shows which key was chosen, while the target's text shows that the key was
    // also resolved in the selected locale.
    EXPECT_EQ(popup->UIContent.titleString->Target()->text(), "text of question");
    EXPECT_EQ(Entry(popup->UIContent.contentString), "question_body");
    // A question uses the yes and no pair, so the single button of the image popup has to be
    // switched off on the shared layout.
    EXPECT_FALSE(popup->UIContent.okButton->gameObject()->activeSelf());
    EXPECT_TRUE(popup->UIContent.yesButton->gameObject()->activeInHierarchy());
    EXPECT_TRUE(popup->UIContent.noButton->gameObject()->activeInHierarchy());
    popup->UIContent.yesButton->Press();
    EXPECT_EQ(yes, 1);
}

TEST_F(PopupNotificationTest, WithoutABackActionTheNoButtonBackKeyAndCloseControlRelease) {
    // Each way gets both the fixture and the popup and uses the one it needs: the back key goes
    // through the input source, the other two act on the popup directly.
    const std::vector<
        std::pair<const char*, std::function<void(PopupNotificationTest&, PopupNotificationManager&)>>>
        ways{{"no button", [](auto&, PopupNotificationManager& popup) { popup.UIContent.noButton->Press(); }},
             {"back key", [](PopupNotificationTest& test, auto&) { test.PressBack(); }},
             {"close control", [](auto&, PopupNotificationManager& popup) { popup.CanvasKeyBack(); }}};
    for (const auto& [name, close] : ways) {
        SCOPED_TRACE(name);
        Open(Question(nullptr, [] {}));
        PopupNotificationManager* popup = Popup();
        ASSERT_NE(popup, nullptr);
        close(*this, *popup);
        // The release plays a closing animation, so the popup is still active for a while after
        // the close call; one second outlasts it.
        Run(1.0);
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(PopupNotificationTest, ABackActionReplacesTheReleaseForTheNoButtonAndBackKey) {
    int back = 0;
    Open(Question([&] { ++back; }, [] {}));
    PopupNotificationManager* popup = Popup();
    ASSERT_NE(popup, nullptr);
    popup->UIContent.noButton->Press();
    PressBack();
    // One count comes from the button and one from the key. The popup is still open afterwards,
    // which shows that the action ran in place of the release and not in addition to it.
    EXPECT_EQ(back, 2);
    EXPECT_EQ(Popup(), popup);
}

TEST_F(PopupNotificationTest, APopupShownAgainRunsOnlyTheNewActions) {
    std::vector<std::string> ran;
    Open(Question([&] { ran.push_back("old no"); }, [&] { ran.push_back("old yes"); }));
    PopupNotificationManager* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The data is handed straight to the popup while it is open, without a close in between.
    // Listeners left over from the first question would then put "old" entries into the list, and
    // the exact comparison would fail.
    popup->OnActiveWithData(Question([&] { ran.push_back("new no"); }, [&] { ran.push_back("new yes"); }));
    popup->UIContent.yesButton->Press();
    popup->UIContent.noButton->Press();
    EXPECT_EQ(ran, (std::vector<std::string>{"new yes", "new no"}));
}

TEST_F(PopupNotificationTest, TapToContinueShowsAfterTwoSecondsOnlyWhenAsked) {
    // Starting with the asked case also checks that the control does not stay visible when the
    // same element opens again without it.
    for (const bool asked : {true, false}) {
        SCOPED_TRACE(asked);
        Open(Question(
            nullptr, [] {}, asked));
        PopupNotificationManager* popup = Popup();
        ASSERT_NE(popup, nullptr);
        // The two runs bracket the delay: 1.9 seconds must be too early, and 1.9 + 0.2 = 2.1
        // seconds must be enough.
        Run(1.9);
        EXPECT_FALSE(TapShown(*popup));
        Run(0.2);
        EXPECT_EQ(TapShown(*popup), asked);
        popup->CanvasKeyBack();
        Run(1.0);  // the release ends with the popup's closing animation
    }
}

TEST_F(PopupNotificationTest, AnImagePopupShowsItsPictureAndOneButton) {
    // The picture is deliberately not square, so a stretched or swapped size would change the
    // ratio of 64 / 48, about 1.33, that is compared below.
    auto* picture = engine::AssetDatabase::Create<engine::Sprite>("picture", engine::Rect{0, 0, 64, 48});
    int ok = 0;
    Open(std::make_shared<menus::PopupNotificationImage>(
        picture, "try_again", "no_internet", "no_internet_content", [&] { ++ok; }, nullptr, false));
    PopupNotificationManager* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Entry(popup->UIContent.titleString), "no_internet");
    EXPECT_EQ(Entry(popup->UIContent.contentString), "no_internet_content");
    EXPECT_EQ(popup->UIContent.buttonText->Target()->text(), "text of try_again");
    EXPECT_EQ(popup->UIContent.image->sprite(), picture);
    EXPECT_TRUE(popup->UIContent.image->gameObject()->activeInHierarchy());
    const engine::Vector2 size = popup->UIContent.image->rectTransform()->sizeDelta();
    // The ratio is compared and not the size, which leaves the layout free to scale the picture.
    EXPECT_FLOAT_EQ(size.x / size.y, 64.0f / 48.0f);
    popup->UIContent.okButton->Press();
    EXPECT_EQ(ok, 1);
    // The button runs its action and leaves the popup open; closing is up to that action.
    EXPECT_NE(Popup(), nullptr);
}

// Adds the no-internet popup on top of the base fixture, opened by the same call the race code
// makes.
class NoInternetTest : public PopupNotificationTest {
protected:
    void OpenNoInternet() {
        host = engine::GameObject::Create("Screen")->AddComponent<engine::Component>();
        race::ShowPopupNoInternet(*host, nullptr);
        Frames(3);
        // A failed assertion returns from this helper only, so the calling test goes on even when
        // no popup has opened.
        ASSERT_NE(Popup(), nullptr);
    }
    // Taps try again and answers the seconds until the loading screen hid.
    double TryAgain() {
        Popup()->UIContent.okButton->Press();
        EXPECT_TRUE(LoadingShown());
        // Real time is measured because it keeps running while the time scale is zero. The limit
        // of 10 seconds ends the wait if the loading screen never hides.
        const double start = engine::Time::realtimeSinceStartupAsDouble();
        while (LoadingShown() && engine::Time::realtimeSinceStartupAsDouble() - start < 10) Frame(0.05);
        return engine::Time::realtimeSinceStartupAsDouble() - start;
    }
    engine::Component* host = nullptr;
};

TEST_F(NoInternetTest, WithoutTheMenusTheSeamLogsAndOpensNothing) {
    // Puts the seam into the state it has when the menus are not part of the program; the race
    // code must then cope without a popup.
    menus::PopupNotificationController::UninstallNoInternetHook();
    auto log = std::make_shared<engine::CaptureLogSink>();
    engine::Debug::AddSink(log);
    race::ShowPopupNoInternet(*engine::GameObject::Create("Screen")->AddComponent<engine::Component>(),
                              nullptr);
    Frames(3);
    // The sink is removed before the expectations, so messages they cause don't end up in the log
    // being examined.
    engine::Debug::RemoveSink(log);
    EXPECT_TRUE(log->Contains(engine::LogType::Warning, "No no-internet popup is installed"));
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(NoInternetTest, ItAsksToTryAgainWithTapToContinue) {
    OpenNoInternet();
    PopupNotificationManager* popup = Popup();
    EXPECT_EQ(Entry(popup->UIContent.titleString), "no_internet");
    EXPECT_EQ(Entry(popup->UIContent.contentString), "no_internet_content");
    EXPECT_EQ(Entry(popup->UIContent.buttonText), "try_again");
    // Just past the two seconds after which the tap control appears.
    Run(2.1);
    EXPECT_TRUE(TapShown(*popup));
}

TEST_F(NoInternetTest, AConnectionBackMidCheckReleasesAtTheNextCheck) {
    SetConnected(false);
    OpenNoInternet();
    Popup()->UIContent.okButton->Press();
    // The tap starts the check without a connection. At 1.2 seconds it is still running, and the
    // connection returns between two polls.
    Run(1.2);
    EXPECT_TRUE(LoadingShown());
    SetConnected(true);
    // This reaches 1.6 seconds after the tap. The loading screen must be gone by then, well before
    // the 3 seconds of a full check, so a poll has to fall within these 0.4 seconds.
    Run(0.4);
    EXPECT_FALSE(LoadingShown());
    Run(1.0);  // the hide animation
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(NoInternetTest, NoConnectionForTheWholeCheckKeepsThePopupAlsoWhenTheGameIsPaused) {
    // A time scale of zero is how the game pauses. The check has to last equally long in both
    // rounds, so it can't depend on scaled time.
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        SetConnected(false);
        OpenNoInternet();
        engine::Time::SetTimeScale(timeScale);
        const double seconds = TryAgain();
        // Restored before the expectations, because the assertion below may leave the test and the
        // popup still has to close.
        engine::Time::SetTimeScale(1.0f);
        // Accepts 2.45 to 3.55 seconds, which leaves room for the frame step and the polling
        // interval around the nominal 3.
        EXPECT_NEAR(seconds, 3.0, 0.55);
        Frames(3);
        ASSERT_NE(Popup(), nullptr);
        // Closes the popup so that the next round opens it afresh.
        Popup()->CanvasKeyBack();
        Frames(3);
    }
}

}  // namespace
