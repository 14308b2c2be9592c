/*
 * Checks which state a control shows for its pointer flags, its interactable setting, the canvas
 * groups above it and its being enabled. Helpers send pointer events straight to the control, and
 * a recording animation keeps the resulting calls in order. Tests compare the last call, or the
 * number of calls where nothing should happen. Calls arrive during the change itself, so no test
 * has to advance a frame.
 */
#include <gtest/gtest.h>

#include "RecordingAnimation.h"
#include "core/UISelectable/UISelectable.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineFixture.h"

using namespace engine;
using core::UISelectable;
using State = UISelectable::SelectionState;

class UISelectableTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The control gets a parent so that tests can put a canvas group above it or deactivate it
        // from above.
        root = GameObject::Create("Panel");
        root->AddComponent<RectTransform>();
        object = GameObject::Create("Control", root->transform());
        object->AddComponent<RectTransform>();
        // Added before the control, which takes the image on its own object as its graphic.
        image = object->AddComponent<Image>();
        control = object->AddComponent<UISelectable>();
        animation = object->AddComponent<RecordingAnimation>();
        control->SetAnimation(animation);
    }
    static PointerEventData Pointer(InputButton button = InputButton::Left) {
        PointerEventData data;
        data.button = button;
        return data;
    }
    void Down(InputButton button = InputButton::Left) {
        PointerEventData data = Pointer(button);
        control->OnPointerDown(data);
    }
    void Up() {
        PointerEventData data = Pointer();
        control->OnPointerUp(data);
    }
    void Enter() {
        PointerEventData data = Pointer();
        control->OnPointerEnter(data);
    }
    void Exit() {
        PointerEventData data = Pointer();
        control->OnPointerExit(data);
    }

    GameObject* root = nullptr;
    GameObject* object = nullptr;
    Image* image = nullptr;
    UISelectable* control = nullptr;
    RecordingAnimation* animation = nullptr;
};

TEST_F(UISelectableTest, TakesItsOwnGraphicAndShowsPointerStates) {
    EXPECT_EQ(control->image(), image);
    Enter();
    EXPECT_EQ(animation->Last(), "Highlighted");
    EXPECT_TRUE(control->IsHighlighted());
    Down();
    EXPECT_EQ(animation->Last(), "Pressed");
    EXPECT_TRUE(control->IsPressed());
    // Pressed outranks Highlighted while both flags are set. Releasing clears only one of them,
    // and the control falls back to Highlighted because the pointer is still inside.
    Up();
    EXPECT_EQ(animation->Last(), "Highlighted");
    Exit();
    EXPECT_EQ(animation->Last(), "Normal");
    control->DoStateTransition(State::Selected, false);
    EXPECT_EQ(animation->Last(), "Normal");  // Selected calls nothing
}

TEST_F(UISelectableTest, SwitchingInteractableOffWhileHeldShowsDisabledAndOnAgainShowsTheFlags) {
    Enter();
    Down();
    // Disabled outranks both pointer flags, but the flags are kept underneath.
    control->SetInteractable(false);
    EXPECT_EQ(animation->Last(), "Disabled");
    EXPECT_EQ(control->currentSelectionState(), State::Disabled);

    const size_t before = animation->calls.size();
    // The release must still be recorded while disabled; otherwise the control would come back as
    // Pressed.
    Up();
    EXPECT_EQ(animation->calls.size(), before);  // only the flag changes
    EXPECT_FALSE(control->isPointerDown());

    control->SetInteractable(true);
    EXPECT_EQ(animation->Last(), "Highlighted");  // the pointer is still inside
    Down();
    // The button is held across off and on this time, so the kept flag brings back Pressed.
    control->SetInteractable(false);
    control->SetInteractable(true);
    EXPECT_EQ(animation->Last(), "Pressed");
    Up();
    Exit();
    // With both flags cleared, the same off and on ends at Normal.
    control->SetInteractable(false);
    control->SetInteractable(true);
    EXPECT_EQ(animation->Last(), "Normal");
}

TEST_F(UISelectableTest, SettingTheSameInteractableValueDoesNotCallTheAnimation) {
    // The control is interactable from the start, so setting true again is no change and must add
    // no call.
    const size_t before = animation->calls.size();
    control->SetInteractable(true);
    EXPECT_EQ(animation->calls.size(), before);
}

TEST_F(UISelectableTest, CanvasGroupsAboveDecideUntilOneIgnoresItsParents) {
    auto* outer = root->AddComponent<CanvasGroup>();
    // The group disables the control at once, although the control's own setting is still true.
    outer->SetInteractable(false);
    EXPECT_EQ(animation->Last(), "Disabled");
    EXPECT_FALSE(control->IsInteractable());

    auto* inner = object->AddComponent<CanvasGroup>();
    inner->SetIgnoreParentGroups(true);
    EXPECT_TRUE(control->IsInteractable());  // the walk ends at the inner group
    EXPECT_EQ(animation->Last(), "Normal");

    // Ignoring the parents does not exempt the control from the inner group's own setting.
    inner->SetInteractable(false);
    EXPECT_EQ(animation->Last(), "Disabled");
}

TEST_F(UISelectableTest, ChangeWhileInactiveIsDroppedAndTheNextEnableTellsTheState) {
    root->SetActive(false);
    // Counted after the deactivation, so a call made by that step does not blur the check that the
    // change itself makes none.
    const size_t before = animation->calls.size();
    control->SetInteractable(false);
    EXPECT_EQ(animation->calls.size(), before);
    root->SetActive(true);
    EXPECT_EQ(animation->Last(), "Disabled");
}

TEST_F(UISelectableTest, RightButtonDoesNotPressButAnyPointerHovers) {
    Down(InputButton::Right);
    EXPECT_FALSE(control->isPointerDown());
    EXPECT_NE(animation->Last(), "Pressed");
    Enter();
    EXPECT_TRUE(control->isPointerInside());
    Exit();
    EXPECT_FALSE(control->isPointerInside());
}

TEST_F(UISelectableTest, DisableClearsFlagsSoReEnableShowsNormal) {
    Enter();
    Down();
    control->SetEnabled(false);
    // Clear is the last call, so disabling shows no other state after it.
    EXPECT_EQ(animation->Last(), "Clear");
    EXPECT_FALSE(control->isPointerInside());
    EXPECT_FALSE(control->isPointerDown());
    // Had the flags survived, the control would come back as Pressed, with no pointer event to
    // release it.
    control->SetEnabled(true);
    EXPECT_EQ(animation->Last(), "Normal");
}

TEST_F(UISelectableTest, EnableStepRunsOnceWithoutADisableBetween) {
    const size_t before = animation->calls.size();
    // Setup has already enabled the control, so this second call finds nothing to do and must not
    // show the state again.
    control->OnEnable();
    EXPECT_EQ(animation->calls.size(), before);
}

TEST_F(UISelectableTest, WithoutAnimationInputIsStillTracked) {
    // State is worked out from the flags and not from the animation, so the control still answers
    // correctly with none attached.
    control->SetAnimation(nullptr);
    Enter();
    Down();
    EXPECT_TRUE(control->IsPressed());
}
