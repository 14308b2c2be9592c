/*
 * Drives the UI controls as a user would and checks their values and events. The fixture connects
 * a scripted input source to an event system. Tests queue presses, drags and typing for coming
 * frames, then run those frames so that the input module can deliver them. Direct setter calls are
 * mixed in to cover clamping, notification and layout. The list and canvas group tests use no
 * input and check which rows exist and how group settings reach children.
 */
#include <map>
#include <memory>
#include <set>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

using namespace engine;

// The source is installed before a test queues any input, and the event system and its module
// exist before the first frame. The test keeps its own share of the source so it can go on adding
// events after handing it over.
class ControlsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        source = std::make_shared<ScriptedInputSource>();
        Input::SetSource(source);
        GameObject* es = GameObject::Create("EventSystem");
        system = es->AddComponent<EventSystem>();
        es->AddComponent<StandaloneInputModule>();
        canvas = MakeCanvas();
    }
    // A rect with its lower-left corner at `corner` in canvas pixels.
    RectTransform* Place(const char* name, Transform* parent, Vector2 corner, Vector2 size) {
        // Anchors and pivot all move to the lower left, so the anchored position is the corner
        // itself. With the two anchors on one point, the size does not depend on the parent.
        RectTransform* rt = MakeRect(name, parent, size);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetAnchoredPosition(corner);
        return rt;
    }
    // The number of the frame that the next Frame call runs. Input queued for the current frame
    // would be too late.
    static int64_t Next() { return Time::frameCount() + 1; }

    std::shared_ptr<ScriptedInputSource> source;
    EventSystem* system = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(ControlsTest, SliderClampsRoundsAndFollowsThePointer) {
    RectTransform* rt = Place("Slider", canvas->transform(), {100, 100}, {400, 40});
    rt->gameObject()->AddComponent<Image>();
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    RectTransform* fill = MakeFullRect("Fill", rt);
    slider->SetFillRect(fill);
    slider->SetMinValue(0);
    slider->SetMaxValue(10);
    std::vector<float> values;
    slider->onValueChanged.Add([&](float v) { values.push_back(v); });

    slider->SetValue(12);
    EXPECT_FLOAT_EQ(slider->value(), 10);
    slider->SetWholeNumbers(true);
    // Switching to whole numbers leaves 10 as it is, so this adds just one more entry to the
    // values.
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2);  // half to even
    // Fill follows value over range: 2 of 10 is 0.2.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.2f);
    slider->SetValueWithoutNotify(7);
    // The silent 7 is missing from the list; 10 is the clamped value, not the 12 that was asked
    // for.
    EXPECT_EQ(values, (std::vector<float>{10, 2}));

    source->Press(Next(), {200, 120});  // a quarter along
    Frame();
    // (200 - 100) / 400 is 0.25, so the raw value is 2.5 and rounds to the even 2.
    EXPECT_FLOAT_EQ(slider->value(), 2);
    source->Move(Next(), {400, 120});
    source->Release(Next() + 1, {400, 120});
    Frames(2);
    // At x 400 the share is 0.75, or 7.5, which rounds to the even 8. Both halves together tell
    // this rounding from plain rounding up or down.
    EXPECT_FLOAT_EQ(slider->value(), 8);
}

TEST_F(ControlsTest, ToggleFlipsOnClick) {
    RectTransform* rt = Place("Toggle", canvas->transform(), {100, 100}, {80, 80});
    rt->gameObject()->AddComponent<Image>();
    auto* toggle = rt->gameObject()->AddComponent<Toggle>();
    std::vector<bool> states;
    toggle->onValueChanged.Add([&](bool on) { states.push_back(on); });
    source->Tap(Next(), {140, 140});
    source->Tap(Next() + 2, {140, 140});
    Frames(4);
    // The first click reports false, so a new toggle starts switched on.
    EXPECT_EQ(states, (std::vector<bool>{false, true}));
}

TEST_F(ControlsTest, InputFieldTypesFiltersLimitsAndEndsEdits) {
    RectTransform* rt = Place("Field", canvas->transform(), {100, 100}, {400, 80});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    RectTransform* label = MakeFullRect("Label", rt);
    auto* text = label->gameObject()->AddComponent<Text>();
    field->SetTextComponent(text);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    field->SetCharacterLimit(4);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.Add([&](const std::string& s) { changes.push_back(s); });
    field->onEndEdit.Add([&](const std::string& s) { ends.push_back(s); });

    source->Tap(Next(), {150, 140});
    // Typing starts two frames after the tap, when the field has focus. The letter is filtered out
    // and the limit of 4 drops the last digit, which leaves "-123".
    source->Type(Next() + 2, "-12a34");
    // The field is full, so the 5 is dropped. The two backspaces then leave "-1" and the 9 makes
    // "-19".
    source->Type(Next() + 3, "5\b\b9");
    Frames(4);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "-19");
    EXPECT_EQ(text->text(), "-19");
    // One change is reported for each frame of typing, not one for each character.
    EXPECT_EQ(changes, (std::vector<std::string>{"-123", "-19"}));

    // Losing the selection ends the edit and reports the final text.
    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-19"}));

    field->SetContentType(InputField::ContentType::Password);
    field->SetText("abc");
    // The label shows the mask, while the field keeps the real text.
    EXPECT_EQ(text->text(), "***");
    field->Select();
    field->SetOnFocusSelectAll(true);
    // The option is set after the field was selected, so it is focused once more to make the
    // option count.
    field->DeactivateInputField();
    field->ActivateInputField();
    source->Type(Next(), "xy\n");
    Frame();
    // The old "abc" was selected whole and is replaced. Appending under the limit of 4 would have
    // given "abcx". The newline ends the edit and is not stored.
    EXPECT_EQ(field->text(), "xy");
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.back(), "xy");
}

TEST_F(ControlsTest, ScrollRectDragsClampsAndReportsNormalisedPosition) {
    RectTransform* view = Place("Scroll", canvas->transform(), {0, 0}, {500, 1000});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {500, 3000});
    // Stretched across the top edge with the pivot at the top: y 0 shows the top of the content,
    // and y grows as it moves up. The size is set after the anchors because a width of 0 now means
    // as wide as the view.
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 3000});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);

    scroll->SetVerticalNormalizedPosition(0);
    // Content of 3000 in a view of 1000 leaves 2000 to scroll. Position 1 is the top and 0 the
    // bottom, hence 2000 here and 1000 for a half.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 2000);
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 1000);

    source->Drag(Next(), {250, 300}, {250, 700}, 4);
    Frames(5);
    // The drag begins past the threshold, at 400: the content follows from there (300 up), and
    // inertia adds one frame of motion after the release.
    EXPECT_GE(content->anchoredPosition().y, 1300);
    EXPECT_LT(content->anchoredPosition().y, 1350);
    EXPECT_GT(scroll->velocity().y, 0);
    // Long enough for the inertia to die out completely; clamping keeps the content within its
    // 2000.
    Frames(300);
    EXPECT_LE(content->anchoredPosition().y, 2000.01f);
    EXPECT_GT(content->anchoredPosition().y, 1300);  // inertia carried it on
    EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
}

TEST_F(ControlsTest, RecyclingListBuildsOnlyVisibleRowsAndFillsThemByIndex) {
    RectTransform* view = Place("List", canvas->transform(), {0, 0}, {500, 1000});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = MakeRect("Content", view, {500, 10});
    scroll->SetContent(content);
    scroll->SetMovementType(ScrollRect::MovementType::Clamped);
    auto* list = view->gameObject()->AddComponent<RecyclingListView>();
    // Template, sizes, scroll rect and callback are in place before the row count is set, as the
    // checks below expect built and filled rows without a frame in between.
    list->SetRowTemplate(Prefab{"Row", [](GameObject& go) { go.AddComponent<RectTransform>(); }});
    list->SetRowHeight(100);
    list->SetSpacing(10);
    list->SetScrollRect(scroll);
    std::map<const GameObject*, int> shown;
    list->SetRowCallback([&](GameObject& row, int index) { shown[&row] = index; });
    list->SetRowCount(500);

    // Each row takes 110 with its spacing, but the last one has no gap after it: 54990 in all.
    EXPECT_FLOAT_EQ(content->rect().height, 500 * 110 - 10);
    int rows = 0;
    list->ForEachRow([&](GameObject&, int) { ++rows; });
    EXPECT_EQ(rows, 11);  // ceil(1000 / 110) + 1
    list->ForEachRow([&](GameObject& row, int index) {
        // Rows are reused, so the callback overwrites an object's entry. Equality means it ran
        // again for the index the row has now.
        EXPECT_EQ(shown[&row], index);
        EXPECT_FLOAT_EQ(dynamic_cast<RectTransform*>(row.transform())->anchoredPosition().y, -110.0f * index);
    });

    // Scrolling by other means is picked up after the frame's updates.
    content->SetAnchoredPosition({0, 1100});
    Frame();
    // 1100 / 110 puts row 10 at the top.
    EXPECT_EQ(list->firstVisibleRow(), 10);
    list->ForEachRow([&](GameObject& row, int index) { EXPECT_EQ(shown[&row], index); });

    list->ScrollToRow(250);
    EXPECT_EQ(list->firstVisibleRow(), 250);
    std::set<int> indices;
    list->ForEachRow([&](GameObject&, int index) { indices.insert(index); });
    EXPECT_EQ(*indices.begin(), 250);
    // The same eleven rows now stand for 250 to 260.
    EXPECT_EQ(*indices.rbegin(), 260);

    list->ScrollToRow(499);  // clamped to the end of the content
    int last = -1;
    list->ForEachRow([&](GameObject& row, int index) {
        // The offset stops at 54990 - 1000 = 53990, which is within row 490. Eleven rows from
        // there would pass the last index, so only active rows are counted.
        if (row.activeSelf()) last = std::max(last, index);
    });
    EXPECT_EQ(last, 499);

    list->SetRowCount(3);
    int active = 0;
    // Three rows do not fill the view. The spare ones stay in the pool switched off and must not
    // be counted.
    list->ForEachRow([&](GameObject& row, int index) { active += row.activeSelf() && index >= 0 ? 1 : 0; });
    EXPECT_EQ(active, 3);
}

namespace {
// Counts the group notifications that reach its object. It sits on a child, so each count shows a
// change passed down from the parent's group.
class GroupWatcher : public Component {
public:
    void OnCanvasGroupChanged() override { ++changes; }
    int changes = 0;
};
}  // namespace

TEST_F(ControlsTest, CanvasGroupChangesReachTheSubtree) {
    RectTransform* panel = MakeFullRect("Panel", canvas->transform());
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    RectTransform* child = MakeRect("Child", panel);
    auto* watcher = child->gameObject()->AddComponent<GroupWatcher>();
    auto* image = child->gameObject()->AddComponent<Image>();
    group->SetAlpha(0.5f);
    group->SetAlpha(0.5f);
    group->SetInteractable(false);
    // Three setter calls give two notifications, because setting the same alpha again changes
    // nothing.
    EXPECT_EQ(watcher->changes, 2);
    image->SetColor(Color(1, 1, 1, 0.5f));
    // The image's own 0.5 times the group's 0.5.
    EXPECT_FLOAT_EQ(image->inheritedAlpha(), 0.25f);

    RectTransform* inner = MakeFullRect("Inner", child);
    auto* innerGroup = inner->gameObject()->AddComponent<CanvasGroup>();
    // The inner group allows interaction itself, but the outer one does not, and one refusal on
    // the way up is enough.
    EXPECT_FALSE(CanvasGroup::AllowsInteraction(inner->gameObject()));
    innerGroup->SetIgnoreParentGroups(true);
    EXPECT_TRUE(CanvasGroup::AllowsInteraction(inner->gameObject()));
    // With its parents ignored, the inner group's own alpha of 1 counts alone, not the outer 0.5.
    EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(inner->gameObject()), 1.0f);
}
