/*
 * Shows one short message at a time on a single registered toast. Awake registers the object and
 * switches it off; the static calls set its text, and Play switches it on, runs the rise and
 * fades, and switches it off at the end. A new message finishes the running animation first, so
 * messages replace each other and do not queue. Calls made while no toast is registered only log a
 * warning.
 */
#include "menus/Toast/SimpleNotification.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ResettableState.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

namespace menus {
namespace {

struct ToastInstance {
    SimpleNotification* instance = nullptr;  // the registered toast
};

// Returns the slot by reference, so callers can assign the registered toast as well as read it.
SimpleNotification*& Registered() {
    return engine::ResettableState<ToastInstance>().instance;
}

constexpr float kRise = 0.15f;      // seconds of the rise and of each fade
// The message is fully opaque from 0.15 to 1.5 seconds and gone at 1.65.
constexpr float kHoldUntil = 1.5f;  // when the fade-out starts

}  // namespace

SimpleNotification* SimpleNotification::Instance() {
    return Registered();
}

void SimpleNotification::Show(std::string_view message, std::optional<engine::Vector2> point, float offset) {
    SimpleNotification* toast = Registered();
    if (!toast) {
        engine::Debug::LogWarning("SimpleNotification: no toast to show \"" + std::string(message) + "\"");
        return;
    }
    if (core::LocalizedTextComponent* text = toast->mess_Text.Get()) {
        // An earlier ShowLocalize may have left its key on the text, so the entry is cleared
        // before the literal message is set.
        text->SetTableEntryReference({});
        text->SetText(message);
    }
    toast->Play(point.value_or(DefaultPivot), offset);
}

void SimpleNotification::ShowLocalize(std::string_view entryKey, std::optional<engine::Vector2> point,
                                      float offset) {
    SimpleNotification* toast = Registered();
    if (!toast) {
        engine::Debug::LogWarning("SimpleNotification: no toast to show \"" + std::string(entryKey) + "\"");
        return;
    }
    if (core::LocalizedTextComponent* text = toast->mess_Text.Get()) {
        text->SetTableEntryReference(std::string(entryKey));
        text->RefreshString();
    }
    toast->Play(point.value_or(DefaultPivot), offset);
}

void SimpleNotification::Show(std::string_view message, float offset) {
    Show(message, DefaultPivot, offset);
}

void SimpleNotification::Awake() {
    Registered() = this;
    state::SimpleNotificationHook::Install(this);
    gameObject()->SetActive(false);
}

void SimpleNotification::OnDestroy() {
    if (_currentAnimation.IsActive()) _currentAnimation.Complete(true);
    state::SimpleNotificationHook::Uninstall(this);
    // A newer toast may have taken the slot in its own Awake; the comparison keeps this one from
    // unregistering it.
    if (Registered() == this) Registered() = nullptr;
}

void SimpleNotification::Play(engine::Vector2 point, float offset) {
    // The completion handler switches the object off and clears _currentAnimation, so the old run
    // has to end before the object is switched on for the new message.
    if (_currentAnimation.IsActive()) _currentAnimation.Complete(true);
    gameObject()->SetActive(true);
    core::LocalizedTextComponent* text = mess_Text.Get();
    engine::Text* label = text ? text->Target() : nullptr;
    // Alpha starts at 0 so that the fade-in begins from an invisible label.
    if (label) label->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::RectTransform* rect = mess_Rect.Get();
    if (rect) {
        // The last run left the rect at its offset; the reset makes each rise start from 0. Both
        // anchors then take the same point, a fraction of the parent, so {0.5, 0.5} is its centre.
        rect->SetAnchoredPosition({0.0f, 0.0f});
        rect->SetAnchorMin(point);
        rect->SetAnchorMax(point);
    }
    engine::Sequence sequence = engine::Tweens::NewSequence();
    if (rect)
        sequence.Insert(0.0f, engine::TweenAnchorPosY(rect, offset, kRise).SetEase(engine::Ease::OutBack));
    if (label) {
        sequence.Insert(0.0f, engine::TweenFade(label, 1.0f, kRise).SetEase(engine::Ease::InSine));
        sequence.Insert(kHoldUntil, engine::TweenFade(label, 0.0f, kRise).SetEase(engine::Ease::InQuad));
    }
    const engine::Ref<SimpleNotification> self(this);
    sequence.OnComplete([self] {
        if (SimpleNotification* toast = self.Get()) {
            toast->_currentAnimation = {};
            toast->gameObject()->SetActive(false);
        }
    });
    _currentAnimation = sequence;
}

}  // namespace menus
