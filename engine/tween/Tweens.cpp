/*
 * Creates tweens and applies bulk operations by tag or object, all through the single
 * TweenManager. Factories check their functions, build a node, hand its ownership to the manager
 * and return a weak handle. Kill, Complete and IsTweening turn their argument into a filter that
 * the manager runs over its live top-level tweens, so a nested tween is reached through its
 * sequence.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/CustomTween.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

TweenManager::Filter ById(int id) {
    return [id](const TweenNode& node) { return node.HasIntId(id); };
}

TweenManager::Filter ByObject(const Object* object) {
    // Compared by address, in the same form as the keys that Tween::SetId and SetTarget store.
    const void* key = object;
    return [key](const TweenNode& node) { return node.HasObjectId(key) || node.Animates(key); };
}

}  // namespace

void Tweens::Init() {
    TweenManager::Instance();
}

Tween Tweens::Register(std::shared_ptr<TweenNode> node) {
    // Made before the node is moved away. The handle does not own the tween; the manager's
    // reference keeps it alive.
    Tween handle(node);
    TweenManager::Instance().Add(std::move(node));
    return handle;
}

Tween Tweens::Invalid() {
    Debug::LogError("Tweens: a tween needs a getter, a setter or an apply function");
    // The empty handle accepts further chained calls and ignores them.
    return Tween();
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                      float duration) {
    if (!getter || !setter) return Invalid();
    return To<float>([getter] { return getter().a; },
                     [getter, setter](float a) { setter(getter().WithAlpha(a)); }, endAlpha, duration);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) return Invalid();
    // The getter returns the captured start value, so no outside state is read.
    return To<float>([from] { return from; }, std::move(onValue), to, duration);
}

Tween Tweens::Custom(float duration, std::function<void()> start, std::function<void(float)> apply) {
    if (!apply) return Invalid();
    return Register(std::make_shared<CustomTween>(duration, std::move(start), std::move(apply)));
}

Tween Tweens::ToTimeScale(float end, float duration) {
    // The manager advances tweens on scaled time unless they are set unscaled, so chain
    // SetUpdate(true) when starting from time scale 0.
    return To<float>(&Time::timeScale, &Time::SetTimeScale, end, duration);
}

Sequence Tweens::NewSequence() {
    auto node = std::make_shared<SequenceNode>();
    Sequence handle(node);
    // The sequence is registered while still empty, as a top-level tween of its own.
    TweenManager::Instance().Add(std::move(node));
    return handle;
}

int Tweens::Kill(int id, bool complete) {
    return TweenManager::Instance().KillWhere(ById(id), complete);
}

int Tweens::Kill(const Object* targetOrId, bool complete) {
    if (!targetOrId) return 0;
    return TweenManager::Instance().KillWhere(ByObject(targetOrId), complete);
}

int Tweens::KillAll(bool complete) {
    // With complete set, endless tweens are killed where they are, since they have no end to jump
    // to.
    return TweenManager::Instance().KillWhere([](const TweenNode&) { return true; }, complete);
}

int Tweens::Complete(int id, bool withCallbacks) {
    return TweenManager::Instance().CompleteWhere(ById(id), withCallbacks);
}

int Tweens::Complete(const Object* targetOrId, bool withCallbacks) {
    if (!targetOrId) return 0;
    return TweenManager::Instance().CompleteWhere(ByObject(targetOrId), withCallbacks);
}

bool Tweens::IsTweening(int id) {
    // Paused and delayed tweens count too, as the manager tests for live tweens and not for
    // playing ones.
    return TweenManager::Instance().Any(ById(id));
}

bool Tweens::IsTweening(const Object* targetOrId) {
    return targetOrId && TweenManager::Instance().Any(ByObject(targetOrId));
}

int Tweens::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

}  // namespace engine
