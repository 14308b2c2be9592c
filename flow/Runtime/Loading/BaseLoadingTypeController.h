#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Travion {

// A loading screen with one pending completion callback, run when its show or hide has finished
// (as each kind says).
class BaseLoadingTypeController : public engine::Component {
public:
    using Callback = std::function<void()>;

    bool isShow() const { return m_IsShow; }
    bool isEnable() const { return m_IsEnable; }
    bool hasCallback() const { return static_cast<bool>(m_Callback); }

    virtual void OnShow() = 0;
    virtual void OnHide() = 0;
    // Runs the pending callback now, then keeps the new one.
    virtual BaseLoadingTypeController* OnCompleted(Callback onCompleted);
    // The running transition's duration.
    virtual BaseLoadingTypeController* SetTime(float seconds);

    BaseLoadingTypeController* On();
    BaseLoadingTypeController* Off();

    void OnEnable() override { m_IsEnable = true; }
    void OnDisable() override { m_IsEnable = false; }

protected:
    // Runs and clears the pending callback; one stored while it ran stays pending. A failing one is
    // logged and dropped.
    void ExecuteCallback();
    // Runs a callback now, logging a failure with the context.
    static void RunGuarded(const Callback& callback, const char* context);

    bool m_IsShow = false;    // counts as shown; its object follows
    bool m_IsEnable = false;  // its object is enabled
    Callback m_Callback;      // the pending completion
    float m_TimeExecute = 0;  // duration of the running transition
};

}  // namespace Travion
