/*
 * Turns the item list into one sequence tagged with the component's id, by which Stop finds and
 * kills it.
 */
#include "core/Motion/MotionContainer.h"

#include "engine/tween/Tweens.h"

namespace core {

void MotionContainer::Awake() {
    m_InstanceId = GetInstanceID();
}

void MotionContainer::OnEnable() {
    if (AutoPlay) Execute();
}

void MotionContainer::OnDisable() {
    Stop();
}

void MotionContainer::Stop() {
    engine::Tweens::Kill(m_InstanceId);
}

engine::Sequence MotionContainer::Execute() {
    Stop();
    engine::Sequence sequence = engine::Tweens::NewSequence();
    for (const std::shared_ptr<MotionBase>& item : Motion) {
        if (!item || !item->active) continue;
        const float at = item->timeStart * TimeScale;
        if (item->isCallback) {
            // The captured pointer keeps the item alive for the callback, and the copied scale
            // keeps later TimeScale changes out of this run.
            sequence.InsertCallback(at, [item, scale = TimeScale] { item->Execute(scale); });
            continue;
        }
        const engine::Tween tween = item->Execute(TimeScale);
        // Items that return no tween take no place in the sequence.
        if (tween.IsActive()) sequence.Insert(at, tween);
    }
    sequence.SetUpdate(IgnoreTimeScale);
    if (Loop != 0) sequence.SetLoops(Loop);
    sequence.SetId(m_InstanceId);
    return sequence;
}

}  // namespace core
