/*
 * Builds small UI objects in code and checks what layout components do to the rects and text
 * around them: stacking rows, switching a layout group off after some frames, applying named
 * presets, writing channel messages into a label and re-parenting a rect. A test creates its
 * objects, fills public fields, calls the component or raises a channel event, and reads back
 * rects, text or enabled flags. Where a component acts as soon as it starts, its fields are filled
 * between BeginBuild and EndBuild so that they are in place first. Only the frame delay test steps
 * frames; the other results are expected at once.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/EventChannels/Channels.h"
#include "core/Layout/EditorButtonComponent.h"
#include "core/Layout/PerformanceLayoutHook.h"
#include "core/Layout/RectTransformEvent.h"
#include "core/Layout/UILayout.h"
#include "core/Layout/UpdateFormatTextListener.h"
#include "core/Layout/VerticalSortContent.h"
#include "engine/core/AssetDatabase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class LayoutComponentsTest : public EngineFixture {
protected:
    // With a null parent the rect becomes a root; a returned rect can itself be passed as the
    // parent of another.
    static RectTransform* MakeRect(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->AddComponent<RectTransform>();
    }
};

}  // namespace

// Rows go down from the top padding by height plus spacing: -25, then -25 - 100 - 10 = -135, then
// -135 - 30 - 10 = -175. Spacing is counted once per active row, the last one included, so three
// rows need 260 and the two left without the middle row need 25 + 150 + 25 + 20 = 220.
TEST_F(LayoutComponentsTest, VerticalSortStacksActiveRowsWithSpacingPerRow) {
    struct Case {
        std::string name;
        bool middleRowActive;
        std::vector<float> rowY;  // anchored y of the first and last row
        float contentHeight;
    };
    // Rows 100, 30 (middle) and 50 high, padding (25, 25), spacing 10.
    const Case cases[] = {
        {"all rows", true, {-25.0f, -175.0f}, 25 + 180 + 25 + 30},
        {"a switched-off row leaves no gap", false, {-25.0f, -135.0f}, 220.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* content = MakeRect("content");
        auto* sort = content->gameObject()->AddComponent<core::VerticalSortContent>();
        sort->m_Content = content;
        const float heights[] = {100, 30, 50};
        std::vector<RectTransform*> rows;
        for (float h : heights) {
            RectTransform* row = MakeRect("row", content);
            row->SetSizeDelta({80, h});
            sort->AddChildRect(row);
            rows.push_back(row);
        }
        // The row is switched off after it was registered, so the layout run by SetDirty has to go
        // by the current active state.
        rows[1]->gameObject()->SetActive(c.middleRowActive);
        sort->SetDirty();

        EXPECT_EQ(rows[0]->anchoredPosition(), Vector2(0, c.rowY[0]));
        EXPECT_EQ(rows[2]->anchoredPosition(), Vector2(0, c.rowY[1]));
        // Pivot and both anchors are driven to the top centre, which makes the anchored y the
        // distance of a row's top edge from the top of the content.
        EXPECT_EQ(rows[2]->pivot(), Vector2(0.5f, 1.0f));
        EXPECT_EQ(rows[2]->anchorMin(), Vector2(0.5f, 1.0f));
        EXPECT_EQ(rows[2]->anchorMax(), Vector2(0.5f, 1.0f));
        EXPECT_EQ(content->sizeDelta(), Vector2(0, c.contentHeight));
    }
}

TEST_F(LayoutComponentsTest, VerticalSortDoesNothingWhileInactive) {
    RectTransform* content = MakeRect("content");
    auto* sort = content->gameObject()->AddComponent<core::VerticalSortContent>();
    sort->m_Content = content;
    RectTransform* row = MakeRect("row", content);
    sort->AddChildRect(row);
    // Set after AddChildRect, so that a layout run by the add cannot be mistaken for one run by
    // SetDirty.
    content->SetSizeDelta({7, 7});
    content->gameObject()->SetActive(false);
    sort->SetDirty();
    EXPECT_EQ(content->sizeDelta(), Vector2(7, 7));
}

// UpdateView turns the group on and starts the countdown, and the frame that uses up the delay
// turns it off. With delay 3 the group is on after frames 1 and 2 and off after frame 3; with
// delay 1 it is off after the first frame.
TEST_F(LayoutComponentsTest, LayoutHookSwitchesTheGroupOffAfterItsFrameDelay) {
    struct Case {
        int32_t delay;
        int framesStillOn;  // frames after UpdateView with the group still enabled
    };
    const Case cases[] = {{3, 2}, {1, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        GameObject* go = GameObject::Create("list");
        go->AddComponent<RectTransform>();
        auto* group = go->AddComponent<VerticalLayoutGroup>();
        Engine::BeginBuild();
        auto* hook = go->AddComponent<core::PerformanceLayoutHook>();
        hook->m_FrameDelay = c.delay;
        Engine::EndBuild();
        // Without a delay the group is already off when the build ends, and UpdateView does not
        // turn it back on, so there is no countdown to step through.
        if (c.delay == 0) {
            EXPECT_FALSE(group->enabled());
            hook->UpdateView();
            EXPECT_FALSE(group->enabled());
            continue;
        }
        hook->UpdateView();  // restarts the cycle with the delay in place
        for (int i = 0; i < c.framesStillOn; ++i) {
            Frame();
            EXPECT_TRUE(group->enabled());
        }
        Frame();
        EXPECT_FALSE(group->enabled());
        hook->UpdateView();
        EXPECT_TRUE(group->enabled());
    }
}

// Two presets share the id "wide"; position (3, 3) rather than (1, 1) shows that the later one is
// applied.
TEST_F(LayoutComponentsTest, UILayoutAppliesTheLastPresetWithTheIdLastEntryFirst) {
    RectTransform* panel = MakeRect("panel");
    RectTransform* badge = MakeRect("badge");
    auto* layout = GameObject::Create("screen")->AddComponent<core::UILayout>();
    auto preset = [](std::string id, RectTransform* rect, Vector2 position) {
        core::UILayoutConfig config;
        config.id = std::move(id);
        auto entry = std::make_unique<core::UILayoutConfig::AnchorPosition>();
        entry->transform = rect;
        entry->anchorPosition = position;
        config.rectData.push_back(std::move(entry));
        return config;
    };
    layout->typeLayout.push_back(preset("wide", panel, {1, 1}));
    layout->typeLayout.push_back(preset("tall", panel, {2, 2}));
    layout->typeLayout.push_back(preset("wide", panel, {3, 3}));
    // Two entries on one rect: the first entry runs last and wins.
    auto size = std::make_unique<core::UILayoutConfig::SizeDelta>();
    size->transform = panel;
    size->sizeDelta = {50, 60};
    auto hide = std::make_unique<core::UILayoutConfig::Active>();
    hide->transform = badge;
    hide->active = false;
    auto later = std::make_unique<core::UILayoutConfig::SizeDelta>();
    later->transform = panel;
    later->sizeDelta = {1, 1};
    layout->typeLayout[2].rectData.push_back(std::move(size));
    layout->typeLayout[2].rectData.push_back(std::move(hide));
    // Inserting at index 1 gives the order position, 1x1, 50x60, hide. Run from the back, 50x60 is
    // applied first and 1x1 then overwrites it.
    layout->typeLayout[2].rectData.insert(layout->typeLayout[2].rectData.begin() + 1, std::move(later));

    layout->SetCurrentLayout("wide");
    EXPECT_EQ(layout->CurrentLayout(), "wide");
    EXPECT_EQ(panel->anchoredPosition(), Vector2(3, 3));
    EXPECT_EQ(panel->sizeDelta(), Vector2(1, 1));
    EXPECT_FALSE(badge->gameObject()->activeSelf());

    // Ids are compared with their case, so "Tall" finds no preset and both the current id and the
    // rects stay as they were.
    layout->SetUp("Tall");
    EXPECT_EQ(layout->CurrentLayout(), "wide");
    EXPECT_EQ(panel->anchoredPosition(), Vector2(3, 3));

    layout->SetUp("tall");
    EXPECT_EQ(layout->CurrentLayout(), "tall");
    EXPECT_EQ(panel->anchoredPosition(), Vector2(2, 2));
    EXPECT_EQ(panel->sizeDelta(), Vector2(1, 1));  // the old preset's entries are not undone
}

// The listener has to subscribe to the channel before it runs m_RaisedEvent on enabling; in the
// other order the "7" raised by the bound action would be missed and the label would not read
// "Level 7!".
TEST_F(LayoutComponentsTest, TextListenerFollowsTheChannelOnlyWhileEnabled) {
    auto* channel = AssetDatabase::Create<core::StringEventChannelSO>("LevelName");
    GameObject* go = GameObject::Create("label");
    go->AddComponent<RectTransform>();
    auto* text = go->AddComponent<Text>();
    Engine::BeginBuild();
    auto* listener = go->AddComponent<core::UpdateFormatTextListener>();
    listener->m_Channel = channel;
    listener->m_Text = text;
    listener->m_Format = "Level {0}!";
    // The bound action pushes the current text, which the listener already hears.
    listener->m_RaisedEvent.Add([channel] { channel->RaiseEvent("7"); });
    Engine::EndBuild();
    EXPECT_EQ(text->text(), "Level 7!");

    channel->RaiseEvent("8");
    EXPECT_EQ(text->text(), "Level 8!");
    listener->SetEnabled(false);
    channel->RaiseEvent("9");
    EXPECT_EQ(text->text(), "Level 8!");
    EXPECT_FALSE(channel->GetEventsName().has_value());

    // One value is supplied, so only {0} can be filled. With {1} the raw format is shown and an
    // error logged.
    listener->m_Format = "{1}";
    // Cleared before enabling, so that the bound action does not raise "7" again and the captured
    // log holds only what "10" causes.
    listener->m_RaisedEvent = {};
    listener->SetEnabled(true);
    ScopedLogCapture log;
    channel->RaiseEvent("10");
    EXPECT_EQ(text->text(), "{1}");
    EXPECT_TRUE(log->Contains(LogType::Error, "Invalid format text: {1}"));
}

TEST_F(LayoutComponentsTest, RectTransformEventMovesTheTargetKeepingItsLocalPlacement) {
    RectTransform* first = MakeRect("first");
    RectTransform* second = MakeRect("second");
    // This sets second apart from first, so a move that kept the world position would change the
    // local one and fail the check below.
    second->SetLocalPosition({500, 0, 0});
    RectTransform* target = MakeRect("target", first);
    target->SetLocalPosition({10, 20, 0});
    auto* mover = GameObject::Create("switch")->AddComponent<core::RectTransformEvent>();
    mover->m_Target = target;
    mover->m_Container = {first, second};

    mover->OnChange(1);
    EXPECT_EQ(target->parent(), second);
    EXPECT_EQ(target->localPosition(), Vector3(10, 20, 0));

    ScopedLogCapture log;
    // Two containers make 0 and 1 the valid indexes. Index 2 is one past the end: it is logged and
    // the target keeps its parent.
    mover->OnChange(2);
    EXPECT_EQ(target->parent(), second);
    EXPECT_TRUE(log->Contains(LogType::Error, "RectTransformEvent: no container at index 2"));
    EXPECT_EQ(GameObject::Create("tools")->AddComponent<core::EditorButtonComponent>()->buttonNumber, 1);
}
