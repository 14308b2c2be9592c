#include "flow/ElementScripts/PopupStartKnockOutElement.h"

#include "engine/core/Engine.h"

namespace Travion {
namespace {

bool& CheckFlag() {
    static bool check = true;
    static const bool hooked = (engine::Engine::AddResetHook([] { check = true; }), true);
    (void)hooked;
    return check;
}

}  // namespace

bool PopupStartKnockOutElement::CheckShowPopup() {
    return CheckFlag();
}
void PopupStartKnockOutElement::SetCheckShowPopup(bool value) {
    CheckFlag() = value;
}

}  // namespace Travion
