/*
 * Supplies the callback handling and chaining calls shared by loading screens. On() and Off()
 * delegate to the subclass, and a subclass calls ExecuteCallback() when its transition ends.
 */
#include "flow/Runtime/Loading/BaseLoadingTypeController.h"

#include <exception>

#include "flow/Runtime/Internal/ErrorHandle.h"

namespace Travion {

BaseLoadingTypeController* BaseLoadingTypeController::OnCompleted(Callback onCompleted) {
    // A callback still pending runs before it is replaced, so it is not lost.
    ExecuteCallback();
    m_Callback = std::move(onCompleted);
    return this;
}

BaseLoadingTypeController* BaseLoadingTypeController::SetTime(float seconds) {
    m_TimeExecute = seconds;
    return this;
}

BaseLoadingTypeController* BaseLoadingTypeController::On() {
    OnShow();
    return this;
}

BaseLoadingTypeController* BaseLoadingTypeController::Off() {
    OnHide();
    return this;
}

void BaseLoadingTypeController::ExecuteCallback() {
    if (!m_Callback) return;
    // The callback is moved out and the member cleared before the call, so a callback that calls
    // OnCompleted() can store a new one without it being run or wiped here.
    const Callback running = std::move(m_Callback);
    m_Callback = nullptr;
    RunGuarded(running, "Execute Callback");
}

void BaseLoadingTypeController::RunGuarded(const Callback& callback, const char* context) {
    try {
        callback();
    } catch (const std::exception& e) {
        ErrorHandle::LogException(e, context);
    }
}

}  // namespace Travion
