/*
 * Keeps one message label across scene loads and hides it by coroutine one second after a text is
 * shown. Instance() answers none until an Awake has claimed the slot.
 */
#include "core/Extensions/IOSControl.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace core {

void IOSControl::Awake() {
    if (s_Instance && s_Instance.Get() != this) {
        engine::Object::Destroy(this);
        // Leaving here keeps a duplicate from taking over the instance or making its object
        // persistent.
        return;
    }
    s_Instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void IOSControl::ShowMessage(const std::string& msg) {
    if (!textNoti) return;
    textNoti->gameObject()->SetActive(true);
    textNoti->SetText(msg);
    StartCoroutine(IEHideAfter(1.0f));
}

void IOSControl::Hide() {
    if (textNoti) textNoti->gameObject()->SetActive(false);
}

engine::Routine IOSControl::IEHideAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    Hide();
}

}  // namespace core
