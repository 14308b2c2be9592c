/*
 * Tests the manager's per-frame work, which is measuring the frame rate, reading the heap and
 * handling shortcuts, and then the touch version with its draggable miniature icon. Time comes
 * from the fixture's frames, so rates and tap delays follow exactly from the frame count and
 * length. Touch tests choose the dashboard type before loading, and call the icon's pointer
 * handlers directly. The icon's place is kept in the preferences as a fraction of the panel, read
 * at start and written when the manager goes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "DashboardFixture.h"
#include "dashboard/Manager/DashboardPrefs.h"
#include "dashboard/View/DevDashboardMainButton.h"
#include "engine/ui/EventData.h"
#include "engine/display/Screen.h"
#include "platform/device/FakeDeviceInfo.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace dashboard;
using engine::KeyCode;

class ManagerTest : public DashboardFixture {};

TEST_F(ManagerTest, TheRateIsMeasuredOnlyOnceIntervalAndFrameCountAreBothPast) {
    Load();
    // Eleven frames in 0.3 s give 11 / 0.3 = 36.67.
    Frames(11, 0.3 / 11);
    EXPECT_NEAR(manager()->FPS(), 36.67f, 0.01f);
    // Ten more frames take 0.5 s, longer than the interval that sufficed above, but the count is
    // one short, so the old rate stays. The eleventh frame completes the measurement: 11 / 0.55 =
    // 20.
    Frames(10, 0.05);
    EXPECT_NEAR(manager()->FPS(), 36.67f, 0.01f) << "0.5 s but only 10 frames";
    Frame(0.05);
    EXPECT_NEAR(manager()->FPS(), 20.0f, 0.01f) << "11 frames in 0.55 s";
    manager()->OpenDashboard();
    // The label is checked only after a frame with the panel open, which writes the rate into it.
    Frame(0.05);
    EXPECT_EQ(view()->FPSText->text(), "<b>20</b><size=45> fps</size>");
}

TEST_F(ManagerTest, HeapInUseIsReadEveryFrameInMegabytes) {
    fakes.device->facts.heapBytes = int64_t{48} << 20;
    Load();
    EXPECT_FLOAT_EQ(manager()->GCTotalMemory(), 48.0f);
}

TEST_F(ManagerTest, F12TogglesThePanel) {
    Load();
    EXPECT_FALSE(manager()->isOpen());
    Press(KeyCode::F12);
    EXPECT_TRUE(manager()->isOpen());
    Press(KeyCode::F12);
    EXPECT_FALSE(manager()->isOpen());
}

TEST_F(ManagerTest, OneShortcutFiresPerFrameAndTheLaterRegistrationWins) {
    Load();
    Open();
    std::vector<std::string> clicks;
    for (const char* id : {"first", "second"}) {
        auto* button = Add<Dashboard_Button>(id);
        // The id is captured by value because each button needs its own; the list is captured by
        // reference so that both write to the same one.
        button->SetAction([&clicks, id] { clicks.emplace_back(id); });
        button->SetKeyCode(KeyCode::F5);
    }
    // Both buttons hold F5. Had both fired, the list would have two entries, and had the earlier
    // one won, it would say "first".
    Press(KeyCode::F5);
    EXPECT_EQ(clicks, std::vector<std::string>{"second"});
}

TEST_F(ManagerTest, ShortcutsWaitWhileAFieldWaitsForReturn) {
    Load();
    Open();
    auto* field = Add<Dashboard_Input>("SetLevel");
    field->SetKeyCode(KeyCode::Alpha1);
    int clicks = 0;
    auto* button = Add<Dashboard_Button>("win");
    button->SetAction([&clicks] { ++clicks; });
    button->SetKeyCode(KeyCode::F3);
    // Focusing the field switches to Input mode, so neither of the next two keys may act: the
    // panel stays open and the button is not clicked.
    Press(KeyCode::Alpha1);
    ASSERT_EQ(DashboardManager::inputMode(), InputMode::Input);
    Press(KeyCode::F12);
    Press(KeyCode::F3);
    EXPECT_TRUE(manager()->isOpen());
    EXPECT_EQ(clicks, 0);
}

TEST_F(ManagerTest, AShortcutListEntryReadsAsObjectKeyAndActivity) {
    Load();
    // With no element added, the front entry is the manager's own F12 toggle. Its text joins
    // object name, key and active state with three underscores.
    const DashboardInput& f12 = DashboardManager::DashboardInputs().front();
    EXPECT_EQ(f12.ToString(), "DevDashboard___F12___True");
}

class TouchManagerTest : public DashboardFixture {
protected:
    void SetUp() override {
        DashboardFixture::SetUp();
        // Must come before Load in the tests, so that the dashboard already starts as the touch
        // version.
        DashboardManager::SetDashboardType(DashboardType::Touch);
    }
    engine::RectTransform* miniature() const {
        return manager()->miniatureView->GetComponent<engine::RectTransform>();
    }
    DevDashboardMainButton* mainButton() const {
        return manager()->miniatureView->GetComponent<DevDashboardMainButton>();
    }
    // Calls the click handler without going through the input source. No time passes in it, so the
    // frames run between taps alone decide whether they count as single or double.
    void Tap() {
        engine::PointerEventData data;
        mainButton()->OnPointerClick(data);
    }
};

TEST_F(TouchManagerTest, TheSafeAreaSetsThePanelAnchorsAndTheScalerMatch) {
    struct Case {
        int width, height;
        engine::Rect safe;
        engine::Vector2 anchorMin, anchorMax;
        float match;
    };
    // The anchors are the edges of the safe area divided by the screen size. In the second case 96
    // / 2400 = 0.04 and (96 + 2208) / 2400 = 0.96; in the third 120 / 2400 = 0.05 and (120 + 2160)
    // / 2400 = 0.95. The scaler matches the width, 0, only on the tall 1080 by 2400 screen, and
    // the height, 1, on the other two.
    const std::vector<Case> cases = {
        {1080, 1920, {0, 0, 1080, 1920}, {0, 0}, {1, 1}, 1.0f},
        {1080, 2400, {0, 96, 1080, 2208}, {0, 0.04f}, {1, 0.96f}, 0.0f},
        {2400, 1080, {120, 0, 2160, 1080}, {0.05f, 0}, {0.95f, 1}, 1.0f},
    };
    for (const Case& c : cases) {
        engine::Engine::Reset(std::make_unique<engine::ManualClock>());
        // The reset starts a fresh engine for each case, so input source, screen and dashboard
        // type are set again, before Load uses them.
        engine::Input::SetSource(input);
        engine::Screen::SetResolution(c.width, c.height);
        engine::Screen::SetSafeArea(c.safe);
        DashboardManager::SetDashboardType(DashboardType::Touch);
        Load();
        Frame();  // the safe area applies a frame after the start
        engine::RectTransform* panel = manager()->view.Get();
        EXPECT_NEAR(panel->anchorMin().x, c.anchorMin.x, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(panel->anchorMin().y, c.anchorMin.y, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(panel->anchorMax().x, c.anchorMax.x, 1e-5f) << c.width << "x" << c.height;
        EXPECT_NEAR(panel->anchorMax().y, c.anchorMax.y, 1e-5f) << c.width << "x" << c.height;
        EXPECT_EQ(manager()->canvasScaler->matchWidthOrHeight(), c.match) << c.width << "x" << c.height;
        EXPECT_TRUE(manager()->miniatureView->activeSelf());
    }
}

TEST_F(TouchManagerTest, TheMiniatureStartsAtItsSavedFractionOfThePanel) {
    // The fractions must be stored before Load, since the icon is placed from them at start.
    platform::PlayerPrefs::SetFloat(DashboardPrefs::kMiniatureX, 0.5f);
    platform::PlayerPrefs::SetFloat(DashboardPrefs::kMiniatureY, 0.25f);
    Load();
    Frame();
    const engine::Vector2 panel = manager()->view->rect().size();
    EXPECT_FLOAT_EQ(miniature()->anchoredPosition().x, panel.x * 0.5f);
    EXPECT_FLOAT_EQ(miniature()->anchoredPosition().y, panel.y * 0.25f);
}

TEST_F(TouchManagerTest, ASingleTapOpensThePanelAfterTheDelayAndADoubleTapHidesTheIcon) {
    Load();
    Frame();
    Tap();
    // Five frames of 0.02 s make 0.1 s, within the time allowed for a second tap. Six more bring
    // it to 0.22 s, when the single tap takes effect.
    Frames(5, 0.02);
    EXPECT_FALSE(manager()->isOpen()) << "0.1 s: a second tap may still come";
    Frames(6, 0.02);
    EXPECT_TRUE(manager()->isOpen());
    EXPECT_FALSE(manager()->miniatureView->activeSelf());
    EXPECT_FLOAT_EQ(mainButton()->iconImage->color().a, 0.54f);

    manager()->CloseDashboard();
    Frame();
    Tap();
    // One frame between the taps keeps them close enough for a double tap. The 20 frames
    // afterwards would let a single tap open the panel, so a closed panel shows that the first tap
    // was dropped as well.
    Frame();
    Tap();
    Frames(20);
    EXPECT_FALSE(manager()->isOpen());
    // A double tap hides the icon by making it fully transparent, unlike opening the panel, which
    // deactivates the miniature.
    EXPECT_FLOAT_EQ(mainButton()->iconImage->color().a, 0.0f);
}

TEST_F(TouchManagerTest, DraggingTheMiniatureFollowsThePointerAndSwallowsTheTap) {
    Load();
    Frame();
    engine::PointerEventData data;
    // The pointer is given in screen pixels and the icon's place in canvas units, which the scaler
    // can make different. Both are compared as fractions: half the width and a quarter of the
    // height.
    data.position = {engine::Screen::width() * 0.5f, engine::Screen::height() * 0.25f};
    mainButton()->OnBeginDrag(data);
    mainButton()->OnDrag(data);
    // Tapped between begin and end of the drag, and given 20 frames to act, so it is truly ignored
    // and not just delayed. The same tap after OnEndDrag opens the panel.
    Tap();
    Frames(20);
    const engine::Vector2 canvas = manager()->GetComponent<engine::RectTransform>()->rect().size();
    EXPECT_FLOAT_EQ(miniature()->anchoredPosition().x, canvas.x * 0.5f);
    EXPECT_FLOAT_EQ(miniature()->anchoredPosition().y, canvas.y * 0.25f);
    EXPECT_FALSE(manager()->isOpen()) << "taps are ignored while dragged";
    mainButton()->OnEndDrag(data);
    Tap();
    Frames(20);
    EXPECT_TRUE(manager()->isOpen());
}

TEST_F(TouchManagerTest, TheMiniaturePlaceIsSavedClampedWhenTheManagerGoes) {
    Load();
    Frame();
    const engine::Vector2 panel = manager()->view->rect().size();
    // Lies outside the panel on both axes: 1.5 of the width is saved as 1, and a negative height
    // as 0.
    miniature()->SetAnchoredPosition({panel.x * 1.5f, -40.0f});
    engine::Engine::SendApplicationQuit();
    EXPECT_FLOAT_EQ(DashboardPrefs::MiniatureX(), 1.0f);
    EXPECT_FLOAT_EQ(DashboardPrefs::MiniatureY(), 0.0f);

    miniature()->SetAnchoredPosition({panel.x * 0.25f, panel.y * 0.75f});
    // Destroying the manager must save the place too, without a quit. The icon is reached through
    // the manager, so it has to be moved beforehand.
    engine::Object::DestroyImmediate(manager());
    EXPECT_FLOAT_EQ(DashboardPrefs::MiniatureX(), 0.25f);
    EXPECT_FLOAT_EQ(DashboardPrefs::MiniatureY(), 0.75f);
}
