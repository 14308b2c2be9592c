#include "flow/ElementScripts/PopupStartKnockOutElement.h"

#include "engine/core/ResettableState.h"

namespace Travion {
namespace {

struct KnockOutPopupState {
    bool check = true;  // whether the home menu checks for the popup
};

bool& CheckFlag() {
    return engine::ResettableState<KnockOutPopupState>().check;
}

}  // namespace

bool PopupStartKnockOutElement::CheckShowPopup() {
    return CheckFlag();
}
void PopupStartKnockOutElement::SetCheckShowPopup(bool value) {
    CheckFlag() = value;
}

}  // namespace Travion
